#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/headless/Harness.h"
#include "game/globals.h"
#include "game/startup.h"

namespace menustest {

namespace fs = std::filesystem;

// A documents folder of its own, removed afterwards.
struct ScratchDir {
    fs::path path;
    ScratchDir() {
        path = fs::temp_directory_path() /
               ("zolvy-menus-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        fs::create_directories(path);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    static int& counter() {
        static int n = 0;
        return n;
    }
};

// The whole game started headless over the generated art (the menus' own sheets).
class MenusFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path res = fs::path(ZOLVY_TEST_RES) / "res";
        if (!fs::exists(res / "levelsscreen" / "nums_atlas.json"))
            GTEST_SKIP() << "the menu art has not been generated";
        harness = std::make_unique<eng::Harness>(window);
        ASSERT_TRUE(harness->ok());
        services = std::make_unique<Services>(
            harness->engine(), eng::Files(res, docs.path),
            eng::Platform([](const char*) -> const char* { return nullptr; }));
        StartupOptions o;
        o.seed = 11;
        o.userConfigDir = docs.path / "no-user-config";
        startup(harness->engine(), *services, o);
        GB.GD.settings["musicOn"] = false;
    }
    void TearDown() override {
        if (!harness) return;
        shutdown();
        services.reset();
        harness.reset();
    }

    eng::Engine& engine() { return harness->engine(); }
    std::string current() { return engine().scenes().currentSceneName(); }
    eng::Scene* scene() { return engine().scenes().currentScene(); }
    // Goes straight to a scene, as a finished fade would, and lets its fade-out run.
    void visit(const std::string& name) {
        engine().scenes().gotoScene(name);
        harness->wait(1100);
        ASSERT_EQ(current(), name);
    }
    void back() {
        engine().injectKey({"back", "down"});
        engine().injectKey({"back", "up"});
        harness->frames(1);
    }
    // A stand-in for a picture that is not built yet.
    void registerPicture(const std::string& name) {
        struct Picture : eng::Scene {
            std::string prev;
            void create(const eng::SceneEvent&) override {
                GB.prevscreen = prev;
                screenFadeOut();
            }
            void hide(const eng::SceneEvent& e) override {
                if (e.phase == "will") clean_scene();
            }
        };
        const std::string prev = "levelsscreen_" + name.substr(0, name.find('.'));
        engine().scenes().registerScene(name, [prev] {
            auto p = std::make_unique<Picture>();
            p->prev = prev;
            return p;
        });
    }

    ScratchDir docs;
    eng::EngineConfig window;  // the content area's shape unless a test sets another
    std::unique_ptr<eng::Harness> harness;
    std::unique_ptr<Services> services;
};

// The children of a group whose position is (x, y), within a tenth of a unit.
inline std::vector<std::shared_ptr<eng::DisplayObject>> at(const eng::Group& g, float x, float y) {
    std::vector<std::shared_ptr<eng::DisplayObject>> out;
    for (const auto& c : g.children())
        if (std::abs(c->x - x) < 0.1f && std::abs(c->y - y) < 0.1f) out.push_back(c);
    return out;
}

}  // namespace menustest
