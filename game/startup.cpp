#include "game/startup.h"

#include <malloc.h>

#include <cstdio>

#include "engine/app/Engine.h"
#include "engine/io/Folder.h"
#include "game/color/colorlevels.h"
#include "game/framework/transitionscreen.h"
#include "game/globals.h"
#include "game/menus/menuscenes.h"
#include "game/right/rightlevels.h"
#include "game/simple/simplelevels.h"
#include "game/symmetry/symmetrylevels.h"

Services::Services(eng::Engine& engine, eng::Files f, eng::Platform p)
    : files(std::move(f)),
      platform(std::move(p)),
      http(files.documents()),
      particles(engine.clock(), 1000, [] { return GB.rng->unit(); }) {}

std::filesystem::path defaultUserConfigDir(const eng::EnvLookup& env) {
    const char* xdg = env("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "zolvy-paint";
    const char* home = env("HOME");
    return std::filesystem::path(home ? home : "") / ".config" / "zolvy-paint";
}

BuildSettings loadBuildSettings(const eng::Folder& resources,
                                const std::optional<std::filesystem::path>& fallback,
                                const std::filesystem::path& userConfigDir) {
    BuildSettings b;
    auto installed = resources.read(config::buildFileName);
    if (!installed && fallback) {
        eng::Folder dir(fallback->parent_path(), eng::Folder::Subfolders::Refused);
        installed = dir.read(fallback->filename().string());
    }
    if (installed) b.apply(*installed);
    eng::Folder user(userConfigDir, eng::Folder::Subfolders::Refused);
    if (auto mine = user.read(config::buildFileName)) b.apply(*mine);
    return b;
}

namespace {
void registerScenes(eng::SceneManager& sm) {
    registerMenuScenes(sm);
    colorlevels::registerScenes(sm);
    rightlevels::registerScenes(sm);
    simplelevels::registerScenes(sm);
    symmetrylevels::registerScenes(sm);
    sm.registerScene(transitionscreen::kName, [] { return std::make_unique<transitionscreen>(); });
}

// Reports memory through pr once a second; there is nothing to collect by hand in C++.
void startMemoryTimer(eng::Engine& engine) {
    engine.timers().add(
        1000,
        [] {
            struct mallinfo2 mi = mallinfo2();
            char mem[64];
            std::snprintf(mem, sizeof mem, "MEMORY = %.3f KB", double(mi.uordblks) / 1024.0);
            pr(mem, "TEXTURE = " + prdetail::number(0));
        },
        0);
}
}  // namespace

void startup(eng::Engine& engine, Services& s, const StartupOptions& options) {
    // 1-4: the generator, and the top-left corner as every object's default anchor. There
    // is no status bar and no motion sensor on the desktop.
    GB.reset();
    GB.rng->seed(options.seed);
    eng::DisplayObject::setDefaultAnchor(0, 0);

    // 6: the registry and the platform underneath it.
    GB.engine = &engine;
    GB.timerService = &engine.timers();
    GB.transitions = &engine.transitions();
    GB.files = &s.files;
    GB.mixer = &s.mixer;
    GB.http = &s.http;
    GB.platform = &s.platform;
    GB.links = &s.links;
    GB.documents = std::make_shared<FolderDocuments>(s.files.documents());
    GB.build = loadBuildSettings(s.files.resources(), options.fallbackBuildFile,
                                 options.userConfigDir.value_or(defaultUserConfigDir()));

    // 7: the shared modules, settings first (the sound module reads musicOn). Saves that
    // were killed halfway left their temporary files behind.
    s.files.documents().sweepTemporaries();
    GB.GD.load(s.platform.language());
    GB.sfx.load();
    GB.ih.setDefault();
    GB.particles = &s.particles;
    GB.nw.load();
    // 8, 9
    GB.analytics = AnalyticsRecord{};
    GB.GD.settings["debug"] = false;

    // 10, 11: the frame dispatcher and the fade rectangle, opaque so the run starts black.
    engine.addFrameListener([](const eng::FrameEvent& e) { enterframe_dispatch(e); });
    engine.addPoller([] {
        if (GB.http) GB.http->poll();
    });
    createFadeRect();
    // 12: the more-games list asks for its refresh now; the reply comes whenever it comes.
    GB.moregames = moregames::init();

    // 13: every scene's view is discarded when it is hidden (the scene manager's rule).
    GB.scenes = &engine.scenes();
    registerScenes(engine.scenes());
    engine.scenes().gotoScene(mainscreen::kName);

    // 14, 15
    auto mem = GB.GD.settings.find("debug_memory_usage_console");
    if (mem != GB.GD.settings.end() && mem->is_boolean() && mem->get<bool>())
        startMemoryTimer(engine);
    engine.setKeyListener([](const eng::KeyEvent& e) { return onBackKey(e); });
}

void shutdown() {
    if (GB.engine) {
        GB.engine->setKeyListener({});
    }
    GB.reset();
    eng::DisplayObject::setDefaultAnchor(0.5f, 0.5f);
}
