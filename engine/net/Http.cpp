/*
 * Runs HTTP requests on a libcurl multi handle without blocking. get, post and download build a
 * Transfer through makeTransfer and pass it to start, which sets up an easy handle and stores the
 * Transfer in transfers_; a request that cannot start goes to failedEarly_ by way of failLater.
 * poll collects both kinds into a local batch, with finish turning a completed transfer into an
 * HttpResult, and only then runs the callbacks. So a callback never runs inside get, post or
 * download, and early failures arrive the same way as network ones.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/io/AtomicFile.h"
#include "engine/io/Folder.h"
#include "engine/log/Log.h"

namespace eng {

// Owns what libcurl points to during a request: the post body, the error buffer, the header list
// and, as the user pointer of onData, the object itself. It must keep its address while the
// request runs, so transfers_ holds it by unique_ptr and may grow freely.
struct Http::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    bool post = false;
    std::string postBody;
    std::string response;
    std::unique_ptr<AtomicFile> file;
    std::uint64_t maxBytes = 0;
    std::uint64_t received = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    HttpCallback callback;
    HttpResult early;  // the result of a request that could not even start
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

CURLM* asMulti(void* p) {
    return static_cast<CURLM*>(p);
}

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Http::Transfer*>(user);
    size_t n = size * count;
    // Tested before the chunk is stored, so no more than maxBytes bytes are kept. With a limit of
    // 65536 and 60000 bytes received, a chunk of 6000 stops the transfer.
    if (t->received + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // makes libcurl stop the transfer
    }
    if (t->file) {
        if (!t->file->append(std::string_view(data, n))) {
            t->writeFailed = true;
            return 0;
        }
    } else {
        t->response.append(data, n);
    }
    t->received += n;
    return n;
}

bool hasLineBreak(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

Http::Http(const Folder& downloads, HttpTimeouts timeouts)
    : downloads_(downloads), timeouts_(timeouts) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    if (!multi_) logError("http: cannot start the HTTP client; every request will fail");
}

Http::~Http() {
    *alive_ = false;
    // The easy handles have to leave the multi handle and be freed before curl_multi_cleanup runs.
    cancelAll();
    if (multi_) curl_multi_cleanup(asMulti(multi_));
    curl_global_cleanup();
}

std::unique_ptr<Http::Transfer> Http::makeTransfer(const std::string& url,
                                                   const HttpHeaders& headers,
                                                   HttpCallback callback) {
    auto t = std::make_unique<Transfer>();
    t->url = url;
    t->maxBytes = kMaxReplyBytes;
    t->callback = std::move(callback);
    for (const auto& [name, value] : headers) {
        // A CR or LF would end the header line early and turn the remainder into another header.
        if (name.empty() || hasLineBreak(name) || hasLineBreak(value)) {
            failLater(std::move(t), "refused header \"" + name + "\"");
            return nullptr;
        }
        // "Name;" is libcurl's way of sending a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        t->headers = curl_slist_append(t->headers, line.c_str());
    }
    return t;
}

void Http::get(const std::string& url, const HttpHeaders& headers, HttpCallback callback) {
    if (auto t = makeTransfer(url, headers, std::move(callback))) start(std::move(t));
}

void Http::post(const std::string& url, const HttpHeaders& headers, std::string body,
                HttpCallback callback) {
    auto t = makeTransfer(url, headers, std::move(callback));
    // makeTransfer has already queued the failure, so poll will still deliver it to the callback.
    if (!t) return;
    t->post = true;
    t->postBody = std::move(body);
    start(std::move(t));
}

void Http::download(const std::string& url, const std::string& destName, std::uint64_t maxBytes,
                    HttpCallback callback) {
    auto t = makeTransfer(url, {}, std::move(callback));
    t->maxBytes = maxBytes;
    auto path = downloads_.resolve(destName);
    if (!path) {
        failLater(std::move(t), "refused file name \"" + destName + "\"");
        return;
    }
    // The file is opened before the request starts, so a failure here costs no network traffic.
    t->file = std::make_unique<AtomicFile>(*path);
    if (!t->file->isOpen()) {
        failLater(std::move(t), "cannot create a file for " + destName);
        return;
    }
    start(std::move(t));
}

void Http::start(std::unique_ptr<Transfer> t) {
    if (!multi_) {
        failLater(std::move(t), "the HTTP client is not running");
        return;
    }
    t->easy = curl_easy_init();
    if (!t->easy) {
        failLater(std::move(t), "cannot create a request");
        return;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // Keeps libcurl from using signals, which act on the whole process, for its timeouts.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeouts_.connectMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeouts_.totalMs);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "zolvy-paint/" ZOLVY_VERSION);
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    if (t->post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // libcurl does not copy this buffer and reads from postBody until the transfer ends. The
        // explicit size below lets the body contain NUL bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(t->postBody.size()));
    }
    // Refuses early when the server announces a larger body; onData checks the rest.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
    // On failure the easy handle never joined the multi handle, so the Transfer can be queued and
    // later destroyed without removing it.
    if (curl_multi_add_handle(asMulti(multi_), e) != CURLM_OK) {
        failLater(std::move(t), "cannot start the request");
        return;
    }
    transfers_.push_back(std::move(t));
}

void Http::failLater(std::unique_ptr<Transfer> t, const std::string& error) {
    logError(std::string("http: ") + error + " (" + t->url + ")");
    t->early.ok = false;
    t->early.error = error;
    failedEarly_.push_back(std::move(t));
}

HttpResult Http::finish(Transfer& t, int code) {
    HttpResult r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // When onData returns 0, libcurl reports just a write error, so the two flags are tested
    // before the general code to give the real cause.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = std::string(t.file ? "the download" : "the reply") + " is larger than " +
                  std::to_string(t.maxBytes) + " bytes";
    } else if (t.writeFailed) {
        r.error = "cannot write the downloaded file";
    } else if (code != CURLE_OK) {
        r.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(CURLcode(code));
    } else if (r.status < 200 || r.status > 299) {
        r.error = "HTTP status " + std::to_string(r.status);
        // A reply such as a 404 keeps its body for the caller while ok stays false. For a download
        // that text went to the temporary file, which is dropped below since commit is reached
        // only with a 2xx status.
        if (!t.file) r.body = std::move(t.response);
    } else if (t.file && !t.file->commit()) {
        r.error = "cannot store the downloaded file";
    } else {
        r.ok = true;
        r.body = std::move(t.response);
    }
    if (t.file) t.file.reset();  // drops the temporary file unless it was committed
    return r;
}

void Http::poll() {
    // Only the callbacks outlive this step: the transfers (and their libcurl handles) go now,
    // while the client surely still exists.
    std::vector<std::pair<HttpCallback, HttpResult>> done;
    for (auto& t : failedEarly_) {
        done.emplace_back(std::move(t->callback), std::move(t->early));
    }
    failedEarly_.clear();

    if (multi_ && !transfers_.empty()) {
        int running = 0;
        curl_multi_perform(asMulti(multi_), &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(asMulti(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // Read before the handle is removed, because msg is no longer valid after
            // curl_multi_remove_handle.
            int code = msg->data.result;
            curl_multi_remove_handle(asMulti(multi_), easy);
            auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                   [&](const auto& t) { return t->easy == easy; });
            if (it == transfers_.end()) continue;
            // Moved out before the erase, so the Transfer lives to the end of this pass and its
            // easy handle, already detached, is freed there.
            std::unique_ptr<Transfer> t = std::move(*it);
            transfers_.erase(it);
            HttpResult r = finish(*t, code);
            done.emplace_back(std::move(t->callback), std::move(r));
        }
    }

    // Callbacks may start new requests, cancel everything or destroy the client; a cancel or
    // the destruction also stops this batch.
    std::shared_ptr<bool> alive = alive_;
    unsigned generation = generation_;
    for (auto& [callback, r] : done) {
        // The flag is tested first: once the client is gone generation_ must not be read, while
        // the local shared_ptr keeps the flag itself readable. If the first of three callbacks
        // cancels, generation_ goes from 0 to 1 and the other two results are dropped.
        if (!*alive || generation_ != generation) break;
        if (callback) callback(r);
    }
}

void Http::cancelAll() {
    // Raised even when both lists are empty, because poll may be holding results that have already
    // left them.
    ++generation_;
    for (auto& t : transfers_) {
        if (multi_ && t->easy) curl_multi_remove_handle(asMulti(multi_), t->easy);
    }
    transfers_.clear();
    failedEarly_.clear();
}

}  // namespace eng
