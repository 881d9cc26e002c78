#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Folder;

// What a request ends with. ok is true for a completed transfer with a 2xx status (and,
// for a download, the file in place); status is 0 when no reply came at all.
struct HttpResult {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using HttpCallback = std::function<void(const HttpResult&)>;

struct HttpTimeouts {
    long connectMs = 10'000;
    long totalMs = 30'000;
};

// The HTTP client. Requests run inside libcurl's multi interface, driven by poll() from
// the event thread once per frame (never blocking: every poll is a zero-timeout step), so
// callbacks always run on the event thread, from poll(). TLS certificates and host names
// are verified; redirects are followed within http and https.
class Http {
  public:
    // Replies that are not downloads are read into memory: a longer one (counted after
    // decompression) fails.
    static constexpr std::uint64_t kMaxReplyBytes = 64 * 1024;

    // Downloads land in the given folder (the documents folder).
    explicit Http(const Folder& downloads, HttpTimeouts timeouts = {});
    ~Http();  // drops running requests without calling their callbacks
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    void setTimeouts(HttpTimeouts timeouts) { timeouts_ = timeouts; }

    void get(const std::string& url, const HttpHeaders& headers, HttpCallback callback);
    void post(const std::string& url, const HttpHeaders& headers, std::string body,
              HttpCallback callback);
    // Writes the reply body to destName in the downloads folder, under a temporary name
    // until it is complete, so a broken or oversized download never leaves a half file
    // under destName (an old file there stays). The result's body is empty.
    void download(const std::string& url, const std::string& destName, std::uint64_t maxBytes,
                  HttpCallback callback);

    // Advances the transfers and delivers finished ones to their callbacks.
    void poll();
    // Drops every running request at once; their callbacks are never called.
    void cancelAll();
    // Requests started and not yet delivered.
    std::size_t pending() const { return transfers_.size() + failedEarly_.size(); }

    struct Transfer;  // one request in flight (public only for libcurl's callbacks)

  private:
    std::unique_ptr<Transfer> makeTransfer(const std::string& url, const HttpHeaders& headers,
                                           HttpCallback callback);
    void start(std::unique_ptr<Transfer> t);
    void failLater(std::unique_ptr<Transfer> t, const std::string& error);
    HttpResult finish(Transfer& t, int code);

    const Folder& downloads_;
    HttpTimeouts timeouts_;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::unique_ptr<Transfer>> failedEarly_;
    unsigned generation_ = 0;  // bumped by cancelAll, so a batch being delivered stops
    // Cleared by the destructor: a callback may destroy the client inside poll().
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng
