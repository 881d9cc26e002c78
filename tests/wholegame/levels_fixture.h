#pragma once
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/display/Mask.h"
#include "engine/headless/Harness.h"
#include "engine/net/Http.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/color/colorlevels.h"
#include "game/globals.h"
#include "game/levels/levelscene.h"
#include "game/menus/levelsscreen.h"
#include "game/startup.h"

namespace levelstest {

namespace fs = std::filesystem;

// The colour pack's level-select screen, noting what it was opened with.
class WatchedLevelsScreen : public levelsscreen {
  public:
    static inline std::vector<nlohmann::json> opened;
    WatchedLevelsScreen() : levelsscreen(levelsPackColor()) {}
    void create(const eng::SceneEvent& e) override {
        opened.push_back(e.params);
        levelsscreen::create(e);
    }
};

// The whole game on the headless harness over the generated art, with a local analytics
// service that notes every event name it receives.
class LevelsGame : public ::testing::Test {
  protected:
    void SetUp() override {
        resRoot = fs::path(ZOLVY_TEST_RES) / "res";
        if (!fs::exists(resRoot / "color" / "l01" / "l01_atlas.json"))
            GTEST_SKIP() << "no art built";
        char tmpl[] = "/tmp/zolvy-levels-XXXXXX";
        data = ::mkdtemp(tmpl);
        std::ofstream(data / "settings.json") << storedSettings().dump();

        server.Post("/api/analytics/", [this](const httplib::Request& req, httplib::Response& res) {
            auto body = nlohmann::json::parse(req.body, nullptr, false);
            std::lock_guard<std::mutex> lock(mutex);
            if (!body.is_discarded()) events.push_back(body.value("name_event", ""));
            res.set_content("{}", "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

        harness = std::make_unique<eng::Harness>();
        ASSERT_TRUE(harness->ok());
        services = std::make_unique<Services>(
            harness->engine(), eng::Files(resDir = resources(), data),
            eng::Platform([](const char*) -> const char* { return nullptr; }));
        StartupOptions o;
        o.seed = 11;
        o.userConfigDir = data / "no-user-config";
        startup(harness->engine(), *services, o);
        GB.console = [](const std::string&) {};
        GB.build.analytics_url = "http://127.0.0.1:" + std::to_string(port);
        GB.nw.load();
        // The hint would not change the play; keep it out of the screenshots' way.
        GB.GD.settings["show_tutorial"] = false;

        auto& sm = harness->engine().scenes();
        ASSERT_TRUE(sm.hasScene("color.l01"));
        sm.registerScene("levelsscreen_color",
                         [] { return std::make_unique<WatchedLevelsScreen>(); });
        WatchedLevelsScreen::opened.clear();
        harness->wait(1000);
    }
    void TearDown() override {
        if (!harness) return;
        shutdown();
        services.reset();
        harness.reset();
        server.stop();
        if (thread.joinable()) thread.join();
        std::error_code ec;
        fs::remove_all(data, ec);
    }

    // The resource folder the game runs over.
    virtual fs::path resources() { return resRoot; }
    // What settings.json holds before the run.
    virtual nlohmann::json storedSettings() { return nlohmann::json::object(); }

    std::string current() { return harness->engine().scenes().currentSceneName(); }
    levelscene* level() {
        return dynamic_cast<levelscene*>(harness->engine().scenes().currentScene());
    }
    painthelper& paint() { return *level()->paint_helper; }

    // Opens a picture as the level grid would: behind a fade, then its own fade-out.
    void open(const std::string& scene) {
        gotoSceneFaded(scene);
        harness->wait(1700);
        ASSERT_EQ(current(), scene);
        ASSERT_NE(level(), nullptr);
        ASSERT_TRUE(level()->paint_helper);
    }

    // Every event sent so far, once each request has had its reply: requests run side by
    // side, so a count of arrivals alone could miss one sent by mistake.
    std::vector<std::string> allEvents() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (GB.http->pending() > 0 && std::chrono::steady_clock::now() < until) {
            GB.http->poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(GB.http->pending(), 0u) << "analytics requests still unanswered";
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
    static long count(const std::vector<std::string>& v, const std::string& name) {
        return std::count(v.begin(), v.end(), name);
    }

    nlohmann::json storedFile() {
        std::ifstream in(data / "settings.json");
        return nlohmann::json::parse(in, nullptr, false);
    }

    // The point of a piece deepest inside the opaque part of its mask, in content units.
    std::pair<float, float> insidePoint(const PieceRecord& p) {
        auto m = harness->engine().newMask(
            (resDir / "mask" / (level()->data().maskPrefix() + p.path + ".png")).string());
        if (!m) {
            ADD_FAILURE() << "no mask for " << p.path;
            return {p.x + p.w / 2.0f, p.y + p.h / 2.0f};
        }
        const int w = m->width(), h = m->height();
        const auto& lum = m->luminance();
        // Chessboard distance to the nearest clear pixel, in two passes.
        std::vector<int> d(size_t(w * h));
        const int far = w + h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int& v = d[size_t(y * w + x)];
                if (lum[size_t(y * w + x)] <= 128) {
                    v = 0;
                    continue;
                }
                v = far;
                if (x == 0 || y == 0) v = 1;
                if (x > 0) v = std::min(v, d[size_t(y * w + x - 1)] + 1);
                if (y > 0) v = std::min(v, d[size_t((y - 1) * w + x)] + 1);
                if (x > 0 && y > 0) v = std::min(v, d[size_t((y - 1) * w + x - 1)] + 1);
                if (x + 1 < w && y > 0) v = std::min(v, d[size_t((y - 1) * w + x + 1)] + 1);
            }
        int best = -1, bx = 0, by = 0;
        for (int y = h - 1; y >= 0; --y)
            for (int x = w - 1; x >= 0; --x) {
                int& v = d[size_t(y * w + x)];
                if (x == w - 1 || y == h - 1) v = std::min(v, 1);
                if (x + 1 < w) v = std::min(v, d[size_t(y * w + x + 1)] + 1);
                if (y + 1 < h) v = std::min(v, d[size_t((y + 1) * w + x)] + 1);
                if (x + 1 < w && y + 1 < h) v = std::min(v, d[size_t((y + 1) * w + x + 1)] + 1);
                if (x > 0 && y + 1 < h) v = std::min(v, d[size_t((y + 1) * w + x - 1)] + 1);
                if (v > best) {
                    best = v;
                    bx = x;
                    by = y;
                }
            }
        EXPECT_GT(best, 0) << p.path << " has an empty mask";
        return {p.x + (bx + 0.5f) * float(p.w) / float(w),
                p.y + (by + 0.5f) * float(p.h) / float(h)};
    }

    void choosePot(const std::string& key) {
        harness->wait(100);
        auto& img = paint().buttons.at(key).img;
        ASSERT_TRUE(img);
        harness->tap(img->x, img->y);  // buttons stand by their centre
        ASSERT_EQ(paint().current_color, key);
    }
    // A tap on the piece; true when it was coloured.
    bool tapPiece(const PieceRecord& p) {
        auto [x, y] = insidePoint(p);
        const int before = paint().left_pieces_count;
        harness->tap(x, y);
        return paint().left_pieces_count == before - 1;
    }
    // Colours every piece of the picture, group by group. With wrongTaps, that many pieces
    // of the second group are first tapped while the first group's pot is still chosen.
    void colourAll(int wrongTaps = 0) {
        const PiecesTable pieces = level()->data().pieces;
        std::string prev;
        for (const auto& [key, list] : pieces) {
            if (!prev.empty()) {
                for (int i = 0; i < wrongTaps && i < int(list.size()); ++i) {
                    EXPECT_FALSE(tapPiece(list[size_t(i)])) << list[size_t(i)].path;
                }
                wrongTaps = 0;
            }
            choosePot(key);
            for (const auto& p : list) EXPECT_TRUE(tapPiece(p)) << p.path;
            prev = key;
        }
        EXPECT_EQ(paint().left_pieces_count, 0);
    }
    // A bubble well in sight whose drop's pot still lacks drops, or null.
    eng::Particle* bubbleToFill() {
        eng::ParticleSystem& ps = *GB.particles;
        for (std::size_t s = 0; s < ps.maxParticles(); ++s) {
            eng::Particle* b = ps.particleAt(s);
            if (!b || b->emitter() != "BubbleEmitter") continue;
            auto* held = std::any_cast<std::shared_ptr<painthelper::Drop>>(&b->data);
            if (!held || !*held || b->y < 60 || b->y > 420 || b->x < 90 || b->x > 590) continue;
            auto pot = paint().buttons.find((*held)->color);
            if (pot != paint().buttons.end() && pot->second.scaleCoef > 0) return b;
        }
        return nullptr;
    }
    // The pot a bubble's drop goes to.
    eng::Image& potOf(eng::Particle& b) {
        return *paint()
                    .buttons.at(std::any_cast<std::shared_ptr<painthelper::Drop>>(b.data)->color)
                    .img;
    }
    // Pops bubbles and drags their drops into the pots until the board comes.
    void fillPots() {
        for (int frame = 0; frame < 6000 && !paint().congrat_group; ++frame) {
            harness->frames(1);
            if (eng::Particle* b = bubbleToFill()) {
                const eng::Image& pot = potOf(*b);
                harness->touch("began", b->x, b->y);
                harness->touch("moved", pot.x, pot.y);
                harness->touch("ended", pot.x, pot.y);
            }
        }
        ASSERT_TRUE(paint().congrat_group) << "the board never came";
    }
    // The centre of a button of the common list placed by its top-left corner.
    std::pair<float, float> commonButton(const std::string& name, float x, float y) {
        std::ifstream in(resRoot / "common.json");
        auto j = nlohmann::json::parse(in, nullptr, false);
        auto row = j["images"][name];
        return {x + row[1].get<float>() / 2, y + row[2].get<float>() / 2};
    }
    // Opens each picture in turn and colours it by tapping every piece with its own pot:
    // it shows the pots of its groups and no other, and ends with three stars stored.
    void finishEveryPicture(const std::vector<LevelData>& levels) {
        for (const LevelData& d : levels) {
            SCOPED_TRACE(d.sceneName());
            open(d.sceneName());
            if (HasFatalFailure()) return;
            std::vector<std::string> pots, groups;
            for (const auto& [key, pot] : paint().buttons) pots.push_back(key);
            for (const auto& [key, list] : d.pieces) groups.push_back(key);
            EXPECT_EQ(pots, groups);
            colourAll();
            EXPECT_EQ(storedFile()["completed_levels"][d.pack][d.level], 3);
        }
    }
    void playToBoard(int wrongTaps = 0) {
        colourAll(wrongTaps);
        fillPots();
        harness->wait(1500);  // the board fades in
    }

    fs::path resRoot, data;
    fs::path resDir;  // the folder the game runs over
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> events;
    std::unique_ptr<eng::Harness> harness;
    std::unique_ptr<Services> services;
};

}  // namespace levelstest
