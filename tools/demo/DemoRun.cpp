/*
 * Runs the demo in a window or headless, as the options say, and returns the process result. The
 * pictures are painted before either form starts, because the scene receives their folder when it
 * is created.
 */
#include "tools/demo/DemoRun.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "engine/app/Engine.h"
#include "engine/headless/Harness.h"
#include "engine/headless/Script.h"
#include "tools/demo/DemoArt.h"
#include "tools/demo/DemoScene.h"

namespace demo {

namespace {
// The art is painted afresh for each run into a private folder, removed at the end.
struct ArtDir {
    std::filesystem::path path;
    ArtDir() {
        std::error_code ec;
        // The process id keeps demos that run at the same time in separate folders.
        path = std::filesystem::temp_directory_path(ec) /
               ("zolvy-demo-" + std::to_string(long(getpid())));
    }
    ~ArtDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void setUp(eng::Engine& e, const std::string& art) {
    eng::DisplayObject::setDefaultAnchor(0, 0);
    // The factory runs later, so it holds its own copy of the path but only a reference to the
    // engine.
    e.scenes().registerScene("demo", [&e, art] { return std::make_unique<DemoScene>(e, art); });
    e.scenes().gotoScene("demo");
}
}  // namespace

int runDemo(const eng::CommandLineOptions& o) {
    eng::EngineConfig cfg = eng::engineConfigFor(o);
    cfg.title = "Zolvy Paint demo";

    // Declared before the engine and the harness, so it is destroyed after them and the pictures
    // outlast both.
    ArtDir art;
    if (!writeDemoArt(art.path.string())) {
        std::cerr << "cannot write the demo pictures into " << art.path << "\n";
        return 1;
    }
    if (!o.headless) {
        eng::Engine engine(cfg);
        if (!engine.ok()) return 1;
        setUp(engine, art.path.string());
        engine.run();
        return 0;
    }
    eng::Harness h(cfg);
    if (!h.ok()) return 1;
    setUp(h.engine(), art.path.string());
    return eng::runHeadless(h, o.script, o.outDir);
}

}  // namespace demo
