/*
 * Runs a test against the live game framework: SetUp builds the harness, then the services on its
 * engine, then calls startup. Tests inject keys, advance frames and read printed lines from
 * console. TearDown undoes this in reverse, because the services were built on the harness's
 * engine.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/headless/Harness.h"
#include "game/globals.h"
#include "game/startup.h"
#include "temp_dir.h"

// The whole framework started on the headless harness (virtual clock, offscreen), over the
// fixture art in tests/data/game and a fresh documents folder.
class GameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        harness = std::make_unique<eng::Harness>();
        ASSERT_TRUE(harness->ok());
        services = std::make_unique<Services>(
            harness->engine(),
            eng::Files(std::filesystem::path(ZOLVY_TEST_DATA) / "game", docs.path()),
            eng::Platform([](const char*) -> const char* { return nullptr; }));
        StartupOptions o;
        o.seed = 7;
        o.userConfigDir = docs.path() / "no-user-config";
        startup(harness->engine(), *services, o);
        // Installed once startup has returned, so console holds lines printed after that point.
        GB.console = [this](const std::string& l) { console.push_back(l); };
    }
    void TearDown() override {
        shutdown();
        services.reset();
        harness.reset();
    }

    eng::Engine& engine() { return harness->engine(); }
    std::string current() { return engine().scenes().currentSceneName(); }
    void key(const std::string& name, const std::string& phase) {
        engine().injectKey({name, phase});
        // Each key phase gets a frame of its own, so down and up are not handled in the same one.
        harness->frames(1);
    }
    void back() {
        key("back", "down");
        key("back", "up");
    }

    // Declared first and so destroyed last, after the harness and services that were given its
    // path.
    TempDir docs;
    std::unique_ptr<eng::Harness> harness;
    std::unique_ptr<Services> services;
    std::vector<std::string> console;
};
