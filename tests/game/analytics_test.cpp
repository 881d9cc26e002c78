/*
 * Runs the game's analytics client against a real HTTP server on the loopback address and checks
 * what is sent, what is printed and when nothing is sent. The server answers on its own thread, so
 * the mutex guards the recorded requests and the reply text it shares with the test. Each test
 * calls configure with an address, logs events and then polls the HTTP client until the replies
 * show up as console lines. The globals in GB point at the fixture's members, so they are set up
 * afresh and dropped again around every test.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/io/Folder.h"
#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "game/globals.h"
#include "memory_documents.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

struct Received {
    std::string path, authorization, contentType, body;
};

class Analytics : public ::testing::Test {
  protected:
    void SetUp() override {
        // Runs on a thread of the server, not on the test's, hence the lock around both received
        // and reply.
        server.Post("/api/analytics/", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            received.push_back({req.path, req.get_header_value("Authorization"),
                                req.get_header_value("Content-Type"), req.body});
            res.set_content(reply, "application/json");
        });
        // One request per connection, so no idle connection is kept open for a further request.
        server.set_keep_alive_max_count(1);
        // The system picks a free port, so parallel runs do not collide. Binding happens before
        // the thread starts, which makes port valid for configure; the loop below then waits until
        // the server really accepts.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

        // Reset comes first because it would wipe the pointers assigned after it.
        GB.reset();
        GB.documents = docs;
        GB.http = &http;
        GB.platform = &platform;
        GB.console = [this](const std::string& l) { console.push_back(l); };
        GB.GD.load("en");
    }
    void TearDown() override {
        // GB holds raw pointers to http and platform, which are destroyed with the fixture, so it
        // lets go of them first. The server must stop before the join, since listen_after_bind
        // returns only then, and a std::thread destroyed while still joinable ends the program.
        GB.reset();
        server.stop();
        thread.join();
    }
    // The build values are set before GB.nw.load() runs, so whatever it takes from them is already
    // the new address. Tests may call this repeatedly to change the address.
    void configure(const std::string& url) {
        GB.build.analytics_url = url;
        GB.build.analytics_user = "com.example.paint";
        GB.build.analytics_password = "0123456789abcdefghijklmnopqrstuv";
        GB.nw.load();
    }
    // Polls the client until n replies reached the console, or a few seconds passed.
    void waitForReplies(std::size_t n) {
        // The deadline keeps a lost reply from hanging the run; the checks after the call then
        // fail on the missing line instead.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (console.size() < n && std::chrono::steady_clock::now() < until) {
            http.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<Received> received;
    std::string reply = "{\"status\":\"ok\"}";

    // Members are built in the order they are declared: dir supplies the path for folder, and
    // folder must exist before http is built from it.
    TempDir dir;
    eng::Folder folder{dir.path(), eng::Folder::Subfolders::Refused};
    eng::Http http{folder};
    eng::Platform platform{[](const char*) -> const char* { return nullptr; }};
    std::shared_ptr<MemoryDocuments> docs = std::make_shared<MemoryDocuments>();
    std::vector<std::string> console;
};

TEST_F(Analytics, PostsTheEventWithCredentialsAndPrintsTheReply) {
    configure("http://127.0.0.1:" + std::to_string(port) + "/");
    GB.analytics.logEvent("mainscreen", {{"content_type", ""}});
    GB.analytics.logEvent("color_l01");
    waitForReplies(2);

    // Held to the end of the test, because received is filled from the server's thread.
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(received.size(), 2u);
    // Two connections: the server may take them in either order.
    std::sort(received.begin(), received.end(),
              [](const Received& a, const Received& b) { return a.body > b.body; });
    // The sort is descending, and "mainscreen" sorts after "color_l01" where the bodies first
    // differ, so the first event logged is at index 0 whichever connection was served first.
    const Received& r = received[0];
    EXPECT_EQ(r.path, "/api/analytics/");
    // base64("com.example.paint:0123456789abcdefghijklmnopqrstuv")
    EXPECT_EQ(r.authorization,
              "Basic Y29tLmV4YW1wbGUucGFpbnQ6MDEyMzQ1Njc4OWFiY2RlZmdoaWprbG1ub3BxcnN0dXY=");
    EXPECT_EQ(r.contentType, "application/json");
    // Exactly the five keys; the parameter record never goes out.
    EXPECT_EQ(json::parse(r.body), json({{"user_id", "00000000-0000-0000-0000-000000000000"},
                                         {"name_event", "mainscreen"},
                                         {"session_number", 1},
                                         {"os", "IOS"},
                                         {"app_name", "Zolvy Paint Free"}}));
    EXPECT_EQ(json::parse(received[1].body)["name_event"], "color_l01");
    // The reply is written even while debug is false; the credentials never are.
    EXPECT_EQ(console, (std::vector<std::string>{"{\"status\":\"ok\"}", "{\"status\":\"ok\"}"}));
}

TEST_F(Analytics, RepliesArePrintedEscapedAndLongOnesAreDropped) {
    configure("http://127.0.0.1:" + std::to_string(port) + "/");
    // Control characters become visible escapes, so a reply cannot drive a terminal or fake a
    // second line, and a backslash is doubled to keep it apart from those escapes. In the second
    // row the two bytes of é are valid UTF-8 and stay, C2 9B is the control character U+009B, and
    // FF is not valid UTF-8 and is printed as a byte. The last reply is one byte over the limit
    // and still yields one line, an empty one.
    const std::pair<std::string, std::string> cases[] = {
        {"\x1b]2;owned\x07\x1b[2Jok\r\nFAKE LINE\\",
         "\\x1B]2;owned\\x07\\x1B[2Jok\\r\\nFAKE LINE\\\\"},
        {"caf\xc3\xa9 \xc2\x9b \xff", "caf\xc3\xa9 \\u009B \\xFF"},
        {std::string(eng::Http::kMaxReplyBytes + 1, 'x'), ""},  // too long: failed, nothing kept
    };
    for (const auto& [sent, printed] : cases) {
        {
            // The inner block releases the lock before the event is logged; held any longer, it
            // would block the handler, which needs it to answer.
            std::lock_guard<std::mutex> lock(mutex);
            reply = sent;
        }
        console.clear();
        GB.analytics.logEvent("mainscreen");
        waitForReplies(1);
        EXPECT_EQ(console, std::vector<std::string>{printed}) << printed;
    }
}

TEST_F(Analytics, NoAddressSendsNothing) {
    configure("");
    GB.analytics.logEvent("mainscreen");
    // Checked straight after logEvent without a poll, so a request that had been queued would
    // still be counted.
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(Analytics, CredentialsGoOnlyOverHttpsOrToThisMachine) {
    const std::pair<std::string, bool> cases[] = {
        {"https://127.0.0.1:" + std::to_string(port), true},
        {"HTTPS://127.0.0.1:" + std::to_string(port) + "/", true},
        {"http://127.0.0.1:" + std::to_string(port), true},
        {"http://localhost:" + std::to_string(port) + "/", true},
        {"http://stats.example.invalid", false},
        {"http://127.0.0.1.example.invalid", false},
        {"http://localhost.example.invalid/", false},
        {"ftp://stats.example.invalid", false},
        {"stats.example.invalid", false},
    };
    for (const auto& [url, sends] : cases) {
        configure(url);
        GB.analytics.logEvent("mainscreen");
        EXPECT_EQ(http.pending() > 0, sends) << url;
        // Waits for one line more than the console already holds, so the request is finished
        // before the next row reads pending(). Where nothing was sent the target is already met
        // and it returns at once.
        waitForReplies(console.size() + (sends ? 1 : 0));
        console.clear();
    }
}

TEST_F(Analytics, UnreachableServiceChangesNothing) {
    // A port held by a socket that never listens: every connection is refused.
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so bind picks a free one and getsockname reads it back. Keeping the
    // socket open stops another process from taking that port during the test.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
    configure("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)));
    // Copies taken before the event, so the checks below catch a change to the settings as well as
    // a write to the documents.
    json before = GB.GD.settings;
    int writes = docs->writes;
    GB.analytics.logEvent("mainscreen");
    waitForReplies(1);
    EXPECT_EQ(http.pending(), 0u);
    EXPECT_EQ(GB.GD.settings, before);
    EXPECT_EQ(docs->writes, writes);
    // The authorization header starts with "Basic", so no console line about the failure may
    // contain it.
    for (const auto& l : console) EXPECT_EQ(l.find("Basic"), std::string::npos);
    ::close(sock);
}

}  // namespace
