/*
 * Runs the game's list download and its file cache against an HTTP server on the local machine. A
 * test sets the reply with serve, runs one or more starts, and then compares the requests the
 * server recorded, the files in a temporary documents folder and the list kept in settings.json.
 * Memory is reset at each start, so what one start passes to the next lies in that folder, and the
 * order of starts matters: the first fetches the images, the second puts the new main icon into
 * use. The server answers on other threads, so the reply and the recorded requests are shared
 * under one mutex.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "engine/headless/Harness.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "game/framework/serviceaddress.h"
#include "game/globals.h"
#include "game/menus/moregames.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

namespace fs = std::filesystem;

// The harness clock starts here, so the time in the query, and the stamp stored for a list that
// has none, can be compared exactly.
constexpr std::int64_t kNow = 1'800'000'000;

// The maker's service on 127.0.0.1: the list at /icons/get.php, images under /img/, and a
// download that breaks off halfway at /broken.
class MoreGames : public ::testing::Test {
  protected:
    void SetUp() override {
        server.Get("/icons/get.php", [this](const httplib::Request& req, httplib::Response& res) {
            // Handlers run on the server's threads while the test thread changes the reply and
            // reads what was recorded.
            std::lock_guard lock(mutex);
            queries.push_back(req.target);
            res.status = status;
            res.set_content(reply, "application/json");
        });
        server.Get(R"(/img/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            downloads.push_back(req.matches[1]);
            res.set_content("image " + std::string(req.matches[1]), "image/png");
        });
        server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            // Announces 100,000 bytes, writes 7 and gives up on the next call, so the client sees
            // a body that ends too early.
            res.set_content_provider(100'000, "image/png",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;
                                         sink.write("partial", 7);
                                         return true;
                                     });
        });
        // Closes a connection after one request, so no idle one is kept open between starts.
        server.set_keep_alive_max_count(1);
        // The system picks a free port, so test runs side by side do not collide. A failed bind
        // gives a negative number, which the next line catches.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // The port is already bound, and the loop below waits until the server runs, so the first
        // start of a test cannot come too early.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        harness.clock().setEpochStart(kNow);
    }
    void TearDown() override {
        // GB points at members of this fixture, so it is cleared before they are destroyed.
        GB.reset();
        // Makes listen_after_bind return; without it the join would wait forever.
        server.stop();
        thread.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // A full list: the main icon, the banner and two games, the second without a caption.
    json fullList(json updated = 7) {
        json l = {
            {"main", {{"img", url("/img/main")}, {"img2x", url("/img/main2x")}}},
            {"banner",
             {{"img", url("/img/banner")},
              {"img2x", url("/img/banner2x")},
              {"link", "https://example.invalid"}}},
            {"icons", json::array({{{"img", url("/img/ico1")},
                                    {"img2x", url("/img/ico1x2")},
                                    {"txt", url("/img/txt1")},
                                    {"txt2x", url("/img/txt1x2")},
                                    {"txt_w", 80},
                                    {"txt_h", 20},
                                    {"link", "https://example.invalid/1"}},
                                   {{"img", url("/img/ico2")}, {"img2x", url("/img/ico2x2")}}})}};
        // A null argument leaves the key out altogether, which gives the list without a stamp.
        if (!updated.is_null()) l["updated"] = updated;
        return l;
    }
    void serve(const json& body, int code = 200) { serve(body.dump(), code); }
    void serve(const std::string& body, int code = 200) {
        std::lock_guard lock(mutex);
        reply = body;
        status = code;
    }

    // One start of the game as far as the list goes, until every request is done; the
    // service is the local one unless another address (or none) is given.
    void start(std::optional<std::string> service = std::nullopt,
               const std::function<void()>& afterPoll = {}) {
        // Drops what the last start held in memory, so this one knows only what is on disk, as a
        // new process would.
        GB.reset();
        GB.engine = &harness.engine();
        GB.files = &files;
        GB.http = &http;
        GB.platform = &platform;
        GB.documents = std::make_shared<FolderDocuments>(files.documents());
        GB.build.moregames_url = service ? *service : url("/");
        // The settings hold the stored list, which init checks against the files, so they are
        // loaded first.
        GB.GD.load("en");
        GB.moregames = moregames::init();
        // Requests advance only while they are polled here. An arriving list adds its image
        // requests before the count falls to zero, so one loop covers both. After 4000 rounds of
        // at least a millisecond it gives up, and the assertion below fails instead of the test
        // hanging.
        for (int i = 0; i < 4000 && http.pending() > 0; ++i) {
            http.poll();
            if (afterPoll) afterPoll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(http.pending(), 0u);
    }
    // Sorted because parallel requests may arrive in any order, and emptied so that the next call
    // reports only what came later.
    std::vector<std::string> takeDownloads() {
        std::lock_guard lock(mutex);
        auto d = downloads;
        downloads.clear();
        std::sort(d.begin(), d.end());
        return d;
    }
    std::set<std::string> filesInDocs() {
        std::set<std::string> out;
        // Saving the settings puts this file beside the cached images; leaving it out lets the
        // tests compare the images alone.
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename() != "settings.json") out.insert(e.path().filename().string());
        return out;
    }
    std::string fileText(const std::string& name) {
        std::ifstream f(dir.path() / name);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Reads the file and not GB, so it shows what was really saved. A file without the key gives
    // null.
    json storedList() {
        std::ifstream f(dir.path() / "settings.json");
        return json::parse(f).value("moregames", json());
    }
    // Two starts against the full list: everything cached and the icon in use.
    void cacheEverything() {
        // The first start leaves the main icon under its waiting name, so the check can pass only
        // in the second. The recorded downloads are then thrown away, and a test sees only its
        // own.
        serve(fullList());
        start();
        start();
        takeDownloads();
        ASSERT_TRUE(GB.moregames.all_ok);
    }

    eng::Harness harness;
    TempDir dir;
    TempDir resDir;
    // Declaration order matters: files needs both folders to exist, and http takes its documents
    // path from files.
    eng::Files files{resDir.path(), dir.path()};
    eng::Http http{files.documents(), eng::HttpTimeouts{2'000, 5'000}};
    eng::Platform platform{[](const char*) -> const char* { return nullptr; }};

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::string reply = "{}";
    int status = 200;
    std::vector<std::string> queries, downloads;
};

// The last parts of the image addresses in fullList, in the sorted order that takeDownloads
// returns.
const std::vector<std::string> kEverything = {"banner", "banner2x", "ico1",   "ico1x2", "ico2",
                                              "ico2x2", "main",     "main2x", "txt1",   "txt1x2"};

// The same list is served to both starts. In the second one its stamp, 7, equals the stored stamp,
// so nothing is fetched again, and the waiting icon is renamed before the check looks for it.
TEST_F(MoreGames, FirstStartStoresTheListAndDownloadsEverythingTheSecondPromotesTheIcon) {
    serve(fullList());
    start();
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0], "/icons/get.php?game=paint&store=none&time=" + std::to_string(kNow));
    EXPECT_EQ(storedList(), fullList());
    EXPECT_EQ(takeDownloads(), kEverything);
    // The main icon waits for the next start; the rest is in place at once.
    EXPECT_EQ(filesInDocs(),
              (std::set<std::string>{"moregames_main_ico_new.png", "moregames_main_ico_new@2x.png",
                                     "moregames_banner.jpg", "moregames_banner@2x.jpg",
                                     "moregames_ico_1.png", "moregames_ico_1@2x.png",
                                     "moregames_txt_1.png", "moregames_txt_1@2x.png",
                                     "moregames_ico_2.png", "moregames_ico_2@2x.png"}));
    EXPECT_FALSE(GB.moregames.all_ok);  // checked before the reply came

    start();
    EXPECT_TRUE(GB.moregames.all_ok);
    EXPECT_TRUE(takeDownloads().empty());
    EXPECT_EQ(fileText("moregames_main_ico.png"), "image main");
    EXPECT_EQ(fileText("moregames_main_ico@2x.png"), "image main2x");
    EXPECT_FALSE(fs::exists(dir.path() / "moregames_main_ico_new.png"));
    EXPECT_EQ(storedList()["updated"], 7);
}

// Every case begins with a full cache stamped 7. A stamp counts as new when it differs in any way:
// 3 is lower and "7" is a string, yet both bring the images again. A reply that fails or cannot be
// used leaves the stored list and the files alone.
TEST_F(MoreGames, WhatTheNextReplyDoesToACompleteCache) {
    struct Case {
        const char* what;
        std::string body;
        int status;
        bool downloads;
        json updated;  // stored afterwards
    };
    // The padded body is over 70,000 bytes long. The nested one holds 63 arrays inside its object,
    // 64 levels in all.
    const Case cases[] = {
        {"the same stamp", fullList().dump(), 200, false, 7},
        {"a changed stamp", fullList(8).dump(), 200, true, 8},
        {"a lower stamp", fullList(3).dump(), 200, true, 3},
        {"a stamp of another type", fullList("7").dump(), 200, true, "7"},
        {"no stamp: the time", fullList(nullptr).dump(), 200, true, kNow},
        {"a failed request", fullList(9).dump(), 500, false, 7},
        {"a list, not an object", "[1, 2]", 200, false, 7},
        {"not JSON", "<html>busy</html>", 200, false, 7},
        {"an empty body", "", 200, false, 7},
        {"a body past the cap", json{{"updated", 9}, {"pad", std::string(70'000, 'x')}}.dump(), 200,
         false, 7},
        // Readable, but one level too deep for the settings record that would hold it.
        {"a body nested as deep as a reply may be",
         R"({"updated": 9, "x": )" + std::string(63, '[') + std::string(63, ']') + "}", 200, false,
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty folder for each case; otherwise the stamp stored by the case before would
        // decide what counts as new.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        cacheEverything();
        serve(c.body, c.status);
        start();
        // cacheEverything emptied the record, so whatever is in it now was caused by this reply.
        EXPECT_EQ(!takeDownloads().empty(), c.downloads);
        EXPECT_EQ(storedList()["updated"], c.updated);
        // Whatever came, the progress of this run can still be saved.
        EXPECT_TRUE(GB.GD.save());
        if (!c.downloads) {
            EXPECT_EQ(storedList(), fullList());
        }
    }
}

// The check works from the stored list and the names in the folder. Here both are written by hand,
// so a single start is enough to see its verdict.
TEST_F(MoreGames, TheCacheCheckNeedsTheBaseFilesTheListNames) {
    struct Case {
        const char* what;
        json list;
        std::vector<std::string> files;
        bool ok;
    };
    // These two are needed even when the list has no icon entries.
    const std::vector<std::string> base = {"moregames_main_ico.png", "moregames_banner.jpg"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.end(), base.begin(), base.end());
        return more;
    };
    // Icons may be an object or an array. An object's key goes into the file name, so entry g
    // needs moregames_ico_g.png; an array's entries are numbered from 1, so the first needs
    // moregames_ico_1.png.
    const Case cases[] = {
        {"icons empty", {{"updated", 1}, {"icons", json::object()}}, base, true},
        {"icons absent", {{"updated", 1}}, base, false},
        {"a stored list that is no object", 5, base, false},
        {"no main icon",
         {{"updated", 1}, {"icons", json::array()}},
         {"moregames_banner.jpg"},
         false},
        {"no banner",
         {{"updated", 1}, {"icons", json::array()}},
         {"moregames_main_ico.png"},
         false},
        {"an entry without txt needs no caption",
         {{"updated", 1}, {"icons", {{"g", {{"img", "x"}}}}}},
         with({"moregames_ico_g.png"}),
         true},
        {"an entry with txt needs its caption",
         {{"updated", 1}, {"icons", {{"g", {{"img", "x"}, {"txt", "y"}}}}}},
         with({"moregames_ico_g.png"}),
         false},
        {"a list's entries are 1, 2, ...",
         {{"updated", 1}, {"icons", json::array({{{"img", "x"}}, {{"img", "y"}}})}},
         with({"moregames_ico_1.png", "moregames_ico_2.png"}),
         true},
        {"the double-resolution files play no part",
         {{"updated", 1}, {"icons", {{"g", {{"img", "x"}, {"txt", "y"}}}}}},
         {"moregames_main_ico.png", "moregames_banner.jpg", "moregames_ico_g.png",
          "moregames_txt_g.png"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        // One letter will do as content, because the check asks only whether the file is there.
        for (const auto& f : c.files) std::ofstream(dir.path() / f) << "x";
        std::ofstream(dir.path() / "settings.json") << json{{"moregames", c.list}}.dump();
        start("");  // no list arrives: only the start's own check
        EXPECT_EQ(GB.moregames.all_ok, c.ok);
        // A failed check forgets the stamp, so that the next reply counts as new.
        EXPECT_EQ(storedList().contains("updated"), c.ok);
    }
}

// Losing the double-size banner goes unnoticed, since only base files are checked. Losing the base
// banner fails the check, which forgets the stamp; the same list with stamp 7 then counts as new,
// and all ten images are fetched, not just the lost one.
TEST_F(MoreGames, OnlyAMissingBaseFileBringsTheListBack) {
    cacheEverything();
    fs::remove(dir.path() / "moregames_banner@2x.jpg");
    start();
    EXPECT_TRUE(takeDownloads().empty());
    fs::remove(dir.path() / "moregames_banner.jpg");
    start();
    EXPECT_EQ(takeDownloads(), kEverything);
    EXPECT_TRUE(fs::exists(dir.path() / "moregames_banner.jpg"));
}

// The two sizes are moved independently: a waiting double-size icon is put into use even when no
// base icon waits, and the base icon then stays as it was.
TEST_F(MoreGames, AWaitingIconReplacesTheOneInUseAtStart) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::map<std::string, std::string> after;
    };
    const Case cases[] = {
        {"over an icon in use",
         {"moregames_main_ico.png", "moregames_main_ico_new.png"},
         {{"moregames_main_ico.png", "moregames_main_ico_new.png"}}},
        {"with no icon in use",
         {"moregames_main_ico_new.png"},
         {{"moregames_main_ico.png", "moregames_main_ico_new.png"}}},
        {"the double size alone",
         {"moregames_main_ico.png", "moregames_main_ico_new@2x.png"},
         {{"moregames_main_ico.png", "moregames_main_ico.png"},
          {"moregames_main_ico@2x.png", "moregames_main_ico_new@2x.png"}}},
        {"nothing waiting",
         {"moregames_main_ico.png"},
         {{"moregames_main_ico.png", "moregames_main_ico.png"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        // Each file contains its own name, so its content afterwards tells which file it was
        // renamed from.
        for (const auto& f : c.before) std::ofstream(dir.path() / f) << f;
        // With an empty service no list arrives, so any change in the folder comes from the start
        // itself.
        start("");
        std::set<std::string> names;
        for (const auto& [name, from] : c.after) {
            names.insert(name);
            EXPECT_EQ(fileText(name), from) << name;
        }
        // Comparing the whole folder also proves that the waiting names are gone, which the
        // content checks above would not notice.
        EXPECT_EQ(filesInDocs(), names);
    }
}

// A key becomes part of a file name, so one with a slash would point into another folder, and an
// empty one would name no entry. The banner's addresses use schemes that are not fetched. In the
// last entry txt is a number, so that caption is skipped while its icon is still loaded.
TEST_F(MoreGames, UnsafeKeysAndAddressesAreSkipped) {
    json list = {{"updated", 1},
                 {"banner", {{"img", "file:///etc/hostname"}, {"img2x", "ftp://x/b.jpg"}}},
                 {"icons",
                  {{"../x", {{"img", url("/img/up")}}},
                   {"a/b", {{"img", url("/img/slash")}}},
                   {"", {{"img", url("/img/empty")}}},
                   {"ok-1_B", {{"img", url("/img/ok")}, {"txt", 5}}}}}};
    serve(list);
    start();
    // One request in all: the skipped entries are not even asked for, though the server would have
    // answered them.
    EXPECT_EQ(takeDownloads(), std::vector<std::string>{"ok"});
    EXPECT_EQ(filesInDocs(), std::set<std::string>{"moregames_ico_ok-1_B.png"});
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "x.png"));
    // The list is kept whole, as it came.
    EXPECT_EQ(storedList(), list);
}

TEST_F(MoreGames, ABrokenDownloadLeavesNoHalfFile) {
    cacheEverything();
    // The new stamp makes every image due again; with 7 the broken addresses would never be tried.
    json list = fullList(8);
    list["banner"]["img"] = url("/broken");
    // Index 1 is the second entry, whose file is numbered 2.
    list["icons"][1]["img"] = url("/broken");
    serve(list);
    start();
    // The old banner stays; the icon's file is the old one; nothing half-written remains.
    EXPECT_EQ(fileText("moregames_banner.jpg"), "image banner");
    EXPECT_EQ(fileText("moregames_ico_2.png"), "image ico2");
    // Searching backwards from position 0 can match only at the start, so this fails for a partial
    // download left under a name of another form.
    for (const auto& f : filesInDocs()) EXPECT_EQ(f.rfind("moregames_", 0), 0u) << f;
    // The ten cached files, and a new main icon waiting at both sizes.
    EXPECT_EQ(filesInDocs().size(), 12u);
}

// Few open files are left to the game (as under a desktop's usual limit): a long list must
// still arrive whole, and the settings stay writable while it does.
TEST_F(MoreGames, ALongListArrivesWholeWithFewFilesToSpare) {
    json icons = json::object();
    // One image for each of 150 entries, well over the 60 descriptors left free below.
    for (int i = 0; i < 150; ++i)
        icons["g" + std::to_string(i)] = {{"img", url("/img/" + std::to_string(i))}};
    serve(json{{"updated", 1}, {"icons", icons}});

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    // Linux lists the process's open descriptors in this folder, so its length is the number in
    // use.
    const auto inUse = std::distance(fs::directory_iterator("/proc/self/fd"), {});
    rlimit low = saved;
    // Only the soft limit is lowered, so it can be raised again without special rights. With 20 in
    // use it becomes 80, and the server's sockets count against it too, as they belong to the same
    // process. Opening a descriptor for each of the 150 images at once would run out.
    low.rlim_cur = rlim_t(inUse + 60);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    bool savedDuringDownloads = true;
    start(std::nullopt, [&] {
        // Saves only while the list is in memory and images are still on their way, the time when
        // descriptors are scarcest. One failed save keeps the flag false to the end.
        if (http.pending() > 0 && GB.GD.settings["moregames"].contains("icons"))
            savedDuringDownloads = savedDuringDownloads && GB.GD.save();
    });
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_TRUE(savedDuringDownloads);
    EXPECT_EQ(filesInDocs().size(), 150u);
}

// The record of queries is not cleared between the three services, so it must stay empty
// throughout. The last address names this very machine and is still refused, because of its
// scheme.
TEST_F(MoreGames, NoServiceOrAnInsecureOneSendsNothing) {
    for (const char* service : {"", "http://example.invalid", "ftp://127.0.0.1/"}) {
        SCOPED_TRACE(service);
        start(std::string(service));
        EXPECT_TRUE(queries.empty());
        EXPECT_EQ(storedList(), json::object());
        EXPECT_FALSE(GB.moregames.all_ok);
    }
}

// An empty result means the address is refused. The scheme is matched in either letter case but
// kept as written, and a base with or without a final slash gives the same path. For plain http
// the whole host must match, so a name that merely begins with localhost does not pass.
TEST(ServiceAddress, PlainHttpGoesOnlyToThisMachine) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://games.example/", "https://games.example/icons/get.php"},
        {"HTTPS://games.example", "HTTPS://games.example/icons/get.php"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/icons/get.php"},
        {"http://localhost/", "http://localhost/icons/get.php"},
        {"http://[::1]:9", "http://[::1]:9/icons/get.php"},
        {"http://games.example", ""},
        {"http://localhost.games.example/", ""},
        {"http://127.0.0.1.games.example/", ""},
        // What stands before '@' is a user name: the host is the one after it.
        {"http://localhost:80@games.example/", ""},
        {"http://127.0.0.1:1@games.example", ""},
        {"http://[::1]:1@games.example", ""},
        {"ftp://127.0.0.1/", ""},
        {"", ""},
    };
    for (const auto& [base, endpoint] : cases)
        EXPECT_EQ(serviceEndpoint(base, "/icons/get.php", "moregames"), endpoint) << base;
}

}  // namespace
