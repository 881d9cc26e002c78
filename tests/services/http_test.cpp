/*
 * Runs the Http client end to end against small web servers inside the test process, on the
 * loopback address. Most tests share a fixture whose server thread answers fixed paths, each
 * standing for one kind of reply, while the test thread starts requests and polls the client.
 * Callbacks fire only from poll(), so a test has to poll before it can look at a result. Downloads
 * land in a temporary directory whose listing shows whether partial files stayed behind. The TLS
 * test builds its own server and certificate.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/io/Folder.h"
#include "engine/net/Http.h"
#include "engine/net/Json.h"
#include "engine/net/Query.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

using eng::Folder;
using eng::Http;
using eng::HttpResult;
using eng::HttpTimeouts;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string gzipped(const std::string& data) {
    z_stream z{};
    // Adding 16 to the 15 window bits makes zlib write a gzip header and trailer instead of its
    // own.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so one deflate call with Z_FINISH has room to
    // finish; the string is cut to total_out afterwards.
    std::string out(deflateBound(&z, data.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Repeats the alphabet, so lost or swapped data changes the content: the 10,000-byte part that
// starts at offset 10,000 begins with 'q', not 'a'.
std::string pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
    return s;
}

// A port on 127.0.0.1 that nothing listens on.
int closedPort() {
    // Port 0 in the zeroed address lets the kernel pick a free port, getsockname reads back which
    // one, and closing the socket leaves that number without a listener.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Handlers run on the server's threads and the client on the test's, so the gate they share has
// its own mutex.
class HttpAgainstLocalServer : public testing::Test {
  protected:
    void SetUp() override {
        server.Get("/icons/get.php", [](const httplib::Request& req, httplib::Response& res) {
            // The target is the path and query as they arrived, still percent-encoded, so a test
            // can compare exactly what was sent.
            res.set_content(nlohmann::json{{"target", req.target}}.dump(), "application/json");
        });
        server.Post("/api/analytics/", [](const httplib::Request& req, httplib::Response& res) {
            nlohmann::json echo = {{"authorization", req.get_header_value("Authorization")},
                                   {"contentType", req.get_header_value("Content-Type")},
                                   {"body", req.body}};
            res.set_content(echo.dump(), "application/json");
        });
        server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("the service is down", "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(gateMutex);
            // Waiting gives up the mutex, so TearDown can set the flag meanwhile; the 10 seconds
            // are only an upper bound.
            gate.wait_for(lock, std::chrono::seconds(10), [this] { return released; });
            res.set_content("too late", "text/plain");
        });
        server.Get("/file", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(pattern(100'000), "image/png");
        });
        server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("image/png", [](size_t offset,
                                                             httplib::DataSink& sink) {
                // A chunked reply announces no total size. The provider is called with the offset
                // reached so far: 0, 10,000 and on to 90,000, then at 100,000 it ends the stream.
                static const std::string all = pattern(100'000);
                if (offset >= all.size()) {
                    sink.done();
                } else {
                    sink.write(all.data() + offset, std::min<size_t>(10'000, all.size() - offset));
                }
                return true;
            });
        });
        // Promises 100 000 bytes, sends 10 000, then drops the connection.
        server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(100'000, "image/png",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;
                                         std::string part = pattern(10'000);
                                         sink.write(part.data(), part.size());
                                         return true;
                                     });
        });
        server.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/icons/get.php?from=redirect");
        });
        // A small reply that inflates to far more than any reply may be.
        server.Get("/bomb", [](const httplib::Request&, httplib::Response& res) {
            // 16 << 20 is 16,777,216 bytes. Deflate packs such a run about a thousand to one, so
            // the reply is below the cap on the wire and above it only once inflated.
            static const std::string bomb = gzipped(std::string(16 << 20, '['));
            res.set_header("Content-Encoding", "gzip");
            res.set_content(bomb, "application/octet-stream");
        });
        server.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(pattern(Http::kMaxReplyBytes), "application/octet-stream");
        });
        // One request per connection, so that stopping the server never waits for an idle
        // kept-alive connection of the client.
        server.set_keep_alive_max_count(1);
        // Binding before the thread starts makes the port known here, so url() works as soon as
        // SetUp returns.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serverThread = std::thread([this] { server.listen_after_bind(); });
        // stop() is lost on a server that has not started its loop yet.
        for (int i = 0; i < 5000 && !server.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(server.is_running());
    }

    void TearDown() override {
        {
            // The flag changes under the mutex so that a handler about to wait cannot miss it. The
            // handler must be let go before stop() and join(), or they could last until its 10
            // seconds ran out.
            std::lock_guard lock(gateMutex);
            released = true;
        }
        gate.notify_all();
        server.stop();
        serverThread.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // Polls as the game loop would, until every request is delivered (bounded, so a
    // broken client fails the test instead of hanging it).
    void runUntilDone() {
        for (int i = 0; i < 4000 && http.pending() > 0; ++i) {
            http.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed ASSERT leaves only this helper, not the calling test, so fetch() and download()
        // go on and need a fallback result.
        ASSERT_EQ(http.pending(), 0u) << "requests still running";
    }

    HttpResult fetch(const std::string& path) {
        std::optional<HttpResult> got;
        http.get(url(path), {}, [&](const HttpResult& r) { got = r; });
        runUntilDone();
        // Status -1 tells a callback that never ran from a refused connection, which reports 0.
        return got.value_or(HttpResult{false, -1, "", "no callback"});
    }

    HttpResult download(const std::string& path, const std::string& name, std::uint64_t max) {
        std::optional<HttpResult> got;
        http.download(url(path), name, max, [&](const HttpResult& r) { got = r; });
        runUntilDone();
        return got.value_or(HttpResult{false, -1, "", "no callback"});
    }

    // Order matters: the folder needs the directory's path and the client needs the folder.
    // Members are destroyed in reverse, so the client goes first and the directory last of the
    // three.
    TempDir dir;
    Folder docs{dir.path(), Folder::Subfolders::Refused};
    Http http{docs, HttpTimeouts{2'000, 5'000}};
    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    std::mutex gateMutex;
    std::condition_variable gate;
    bool released = false;
};

}  // namespace

TEST_F(HttpAgainstLocalServer, GetWithAQueryKeepsOrderAndEncodes) {
    // The pairs must keep the order given, with "a b&c" last. Its space becomes %20 and its
    // ampersand %26, which would otherwise split the pair; é goes out as its two UTF-8 bytes,
    // %C3%A9.
    std::string address = eng::withQuery(
        url("/icons/get.php"),
        {{"game", "paint"}, {"store", "none"}, {"time", "1700000000"}, {"a b&c", "é/?="}});
    bool called = false;
    HttpResult result;
    http.get(address, {}, [&](const HttpResult& r) {
        called = true;
        result = r;
    });
    EXPECT_FALSE(called);  // replies come only from poll()
    runUntilDone();
    ASSERT_TRUE(called);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.status, 200);
    auto reply = eng::parseJson(result.body);
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["target"],
              "/icons/get.php?game=paint&store=none&time=1700000000&a%20b%26c=%C3%A9%2F%3F%3D");
}

TEST_F(HttpAgainstLocalServer, PostSendsHeadersAndJsonBody) {
    nlohmann::json event = {{"name_event", "mainscreen"}, {"session_number", 1}};
    std::optional<HttpResult> got;
    http.post(url("/api/analytics/"),
              {{"Authorization", "Basic dXNlcjpwYXNz"}, {"Content-Type", "application/json"}},
              event.dump(), [&](const HttpResult& r) { got = r; });
    runUntilDone();
    ASSERT_TRUE(got && got->ok) << (got ? got->error : "no reply");
    auto echo = eng::parseJson(got->body);
    ASSERT_TRUE(echo);
    EXPECT_EQ((*echo)["authorization"], "Basic dXNlcjpwYXNz");
    EXPECT_EQ((*echo)["contentType"], "application/json");
    // The event comes back as a string inside the echoed JSON, so it needs a second parse before
    // it can be compared by value.
    EXPECT_EQ(eng::parseJson((*echo)["body"].get<std::string>()), event);
}

TEST_F(HttpAgainstLocalServer, FailuresReachTheCallerAsFailedResults) {
    // An HTTP error is not ok, yet its status and body still reach the caller.
    HttpResult serverError = fetch("/fail");
    EXPECT_FALSE(serverError.ok);
    EXPECT_EQ(serverError.status, 500);
    EXPECT_EQ(serverError.body, "the service is down");
    EXPECT_THAT(serverError.error, HasSubstr("500"));

    std::optional<HttpResult> refused;
    http.get("http://127.0.0.1:" + std::to_string(closedPort()) + "/", {},
             [&](const HttpResult& r) { refused = r; });
    // TLS to a server that speaks plain HTTP: the handshake fails.
    std::optional<HttpResult> tls;
    http.get("https://127.0.0.1:" + std::to_string(port) + "/file", {},
             [&](const HttpResult& r) { tls = r; });
    // Both requests are pending together and one loop delivers both, in whichever order they fail.
    runUntilDone();
    ASSERT_TRUE(refused && tls);
    EXPECT_FALSE(refused->ok);
    EXPECT_EQ(refused->status, 0);
    EXPECT_FALSE(refused->error.empty());
    EXPECT_FALSE(tls->ok);
    EXPECT_FALSE(tls->error.empty());
}

TEST_F(HttpAgainstLocalServer, ASlowServerTimesOut) {
    // Only the second limit shrinks, from 5,000 to 300. The server takes the connection and then
    // stays silent behind its gate, so this limit has to end the request.
    http.setTimeouts({2'000, 300});
    HttpResult slow = fetch("/slow");
    EXPECT_FALSE(slow.ok);
    EXPECT_THAT(slow.error, HasSubstr("timed out"));
}

TEST_F(HttpAgainstLocalServer, RedirectsAreFollowed) {
    HttpResult r = fetch("/redirect");
    ASSERT_TRUE(r.ok) << r.error;
    // The echoed target is that of the second request, query included, which shows that the client
    // went there itself.
    EXPECT_EQ(eng::parseJson(r.body), nlohmann::json({{"target", "/icons/get.php?from=redirect"}}));
}

TEST_F(HttpAgainstLocalServer, RepliesThatAreNotDownloadsAreCapped) {
    HttpResult exact = fetch("/exact");
    EXPECT_TRUE(exact.ok) << exact.error;
    EXPECT_EQ(exact.body.size(), Http::kMaxReplyBytes);
    // Three ways past the cap: /file announces 100,000 bytes, /chunked outgrows 65,536
    // unannounced, and /bomb is small until unpacked. The body must come back empty, not cut off
    // at the limit.
    for (const char* path : {"/file", "/chunked", "/bomb"}) {
        HttpResult r = fetch(path);
        EXPECT_FALSE(r.ok) << path;
        EXPECT_THAT(r.error, HasSubstr("the reply is larger than 65536 bytes")) << path;
        EXPECT_TRUE(r.body.empty()) << path;
    }
}

TEST_F(HttpAgainstLocalServer, DownloadLandsUnderItsNameWhenComplete) {
    for (const char* path : {"/file", "/chunked"}) {
        // Both rounds use one name, so the second also has to replace an existing file. 100,000
        // bytes is over the cap for plain gets: a download obeys its own max instead.
        HttpResult r = download(path, "moregames_banner.jpg", 1'000'000);
        ASSERT_TRUE(r.ok) << path << ": " << r.error;
        EXPECT_TRUE(docs.read("moregames_banner.jpg") == pattern(100'000)) << path;
        EXPECT_THAT(dir.entries(), ElementsAre("moregames_banner.jpg")) << path;
    }
}

TEST_F(HttpAgainstLocalServer, BrokenOrRefusedDownloadsLeaveNoHalfFile) {
    // With a file already in place, a failed download has to leave the old content untouched, not
    // merely avoid creating a new file.
    ASSERT_TRUE(docs.write("moregames_banner.jpg", "old banner"));
    struct Case {
        const char* path;
        std::uint64_t max;
        const char* error;
    };
    // With max at 50,000 the chunked reply crosses the limit in its sixth part, after five have
    // arrived in full. The /fail case makes sure that an error page is not saved as the banner.
    const Case cases[] = {
        {"/broken", 1'000'000, ""},
        {"/file", 50'000, "larger"},     // announced size too large
        {"/chunked", 50'000, "larger"},  // grows too large on the way
        {"/fail", 1'000'000, "500"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        HttpResult r = download(c.path, "moregames_banner.jpg", c.max);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_THAT(r.error, HasSubstr(c.error)) << c.path;
        EXPECT_EQ(docs.read("moregames_banner.jpg"), "old banner") << c.path;
        EXPECT_THAT(dir.entries(), ElementsAre("moregames_banner.jpg")) << c.path;
    }
}

TEST_F(HttpAgainstLocalServer, BadRequestsFailFromPollNotFromTheCall) {
    testing::internal::CaptureStderr();
    int calls = 0;
    HttpResult badName, badHeader;
    // A name that climbs out of the folder and a header value with a line break, which would begin
    // a header line of its own, must both fail. They still count as pending and report through
    // poll(), so callers have one path for errors.
    http.download(url("/file"), "../escape.png", 1'000'000, [&](const HttpResult& r) {
        ++calls;
        badName = r;
    });
    http.get(url("/file"), {{"X-Evil", "a\r\nHost: elsewhere"}}, [&](const HttpResult& r) {
        ++calls;
        badHeader = r;
    });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(http.pending(), 2u);
    runUntilDone();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(badName.ok);
    EXPECT_FALSE(badHeader.ok);
    EXPECT_THAT(dir.entries(), ElementsAre());
    // The name would land beside the temporary directory, where dir.entries() does not look.
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape.png"));
}

TEST_F(HttpAgainstLocalServer, CancelAllDropsRunningRequestsAtOnce) {
    int calls = 0;
    http.get(url("/slow"), {}, [&](const HttpResult&) { ++calls; });
    http.download(url("/broken"), "x.png", 1'000'000, [&](const HttpResult&) { ++calls; });
    http.poll();
    http.cancelAll();
    EXPECT_EQ(http.pending(), 0u);
    // Further polls would deliver any result held back; a cancelled request gets no callback, not
    // even a failed one.
    for (int i = 0; i < 10; ++i) http.poll();
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(dir.entries(), ElementsAre());  // the half download went with it

    // The client still works afterwards, also when a callback starts the next request.
    std::optional<HttpResult> second;
    // This reply is over the cap and fails, but its callback still runs and starts the next
    // request from inside poll(). That one must count as pending by the time poll() returns, or
    // runUntilDone() would stop early.
    http.get(url("/file"), {}, [&](const HttpResult&) {
        http.get(url("/fail"), {}, [&](const HttpResult& r) { second = r; });
    });
    runUntilDone();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 500);
}

TEST_F(HttpAgainstLocalServer, DestroyingTheClientDropsItsRequests) {
    // Declared outside the block, so a callback fired by the client's destructor would still be
    // counted.
    int calls = 0;
    {
        Http shortLived(docs);
        shortLived.get(url("/slow"), {}, [&](const HttpResult&) { ++calls; });
        shortLived.download(url("/broken"), "y.png", 1'000'000,
                            [&](const HttpResult&) { ++calls; });
        shortLived.poll();
    }
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(dir.entries(), ElementsAre());
}

// A callback that destroys its client stops the batch being delivered and leaves nothing
// behind that still points at the client (ASan reports any use after free).
TEST_F(HttpAgainstLocalServer, ACallbackMayDestroyItsClient) {
    testing::internal::CaptureStderr();
    int calls = 0;
    auto client = std::make_unique<Http>(docs);
    client->get(url("/slow"), {}, [&](const HttpResult&) { ++calls; });
    for (const char* name : {"../a.png", "../b.png", "../c.png"}) {
        // These names fail without the network, so all three results are due in the single poll()
        // below. The first callback destroys the client whose poll() is still on the stack, and
        // the other two must then be dropped: calls ends at 1, not 3.
        client->download(url("/file"), name, 1'000, [&](const HttpResult&) {
            ++calls;
            client.reset();
        });
    }
    client->poll();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(client, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(dir.entries(), ElementsAre());
}

TEST(HttpTls, ACertificateNobodyVouchesForIsRefused) {
    TempDir dir;
    std::string cert = (dir.path() / "cert.pem").string(), key = (dir.path() / "key.pem").string();
    if (!runQuietly({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                     "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key, "-out", cert,
                     "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                     "subjectAltName=IP:127.0.0.1"})) {
        GTEST_SKIP() << "openssl could not make a test certificate";
    }
    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("should not be read", "text/plain");
    });
    server.set_keep_alive_max_count(1);
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread serverThread([&] { server.listen_after_bind(); });
    for (int i = 0; i < 5000 && !server.is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    Folder docs(dir.path(), Folder::Subfolders::Refused);
    Http http(docs, HttpTimeouts{2'000, 5'000});
    std::optional<HttpResult> got;
    http.get("https://127.0.0.1:" + std::to_string(port) + "/", {},
             [&](const HttpResult& r) { got = r; });
    for (int i = 0; i < 4000 && http.pending() > 0; ++i) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Stop and join come before the assertions: a failed ASSERT returns from the test, and
    // destroying a thread that is still joinable ends the whole program.
    server.stop();
    serverThread.join();

    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok);
    EXPECT_TRUE(got->body.empty());
    EXPECT_THAT(got->error, HasSubstr("certificate"));
}
