#include <ctime>
#include <iostream>
#include <optional>

#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/headless/Harness.h"
#include "engine/headless/Script.h"
#include "game/startup.h"

namespace {

std::optional<std::filesystem::path> given(const std::string& s) {
    if (s.empty()) return std::nullopt;
    return std::filesystem::path(s);
}

StartupOptions startupOptions() {
    StartupOptions o;
    o.seed = std::uint32_t(std::time(nullptr));
#ifdef ZOLVY_DEFAULT_CONF
    o.fallbackBuildFile = std::filesystem::path(ZOLVY_DEFAULT_CONF);
#endif
    return o;
}

eng::Files locateFiles(const eng::CommandLineOptions& o) {
    auto res = given(o.resDir);
#ifdef ZOLVY_DEFAULT_RES
    // A build-tree binary finds the generated art of its own build.
    if (!res && !std::filesystem::exists(eng::Files::defaultResourceDir()))
        res = std::filesystem::path(ZOLVY_DEFAULT_RES);
#endif
    return eng::Files::locate(res, given(o.dataDir));
}

int play(eng::Engine& engine, const eng::CommandLineOptions& o, const std::function<int()>& loop) {
    Services services(engine, locateFiles(o));
    startup(engine, services, startupOptions());
    int rc = loop();
    shutdown();
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    auto cl = eng::parseCommandLine(argc, argv);
    if (!cl.ok()) {
        std::cerr << "zolvy-paint: " << cl.error << "\n" << eng::usageText("zolvy-paint");
        return 2;
    }
    const eng::CommandLineOptions& o = cl.options;
    if (o.help) {
        std::cout << eng::usageText("zolvy-paint");
        return 0;
    }
    if (o.version) {
        std::cout << "Zolvy Paint " << ZOLVY_VERSION << "\n";
        return 0;
    }
    eng::EngineConfig cfg = eng::engineConfigFor(o);

    if (!o.headless) {
        eng::Engine engine(cfg);
        if (!engine.ok()) return 1;
        return play(engine, o, [&] {
            engine.run();
            return 0;
        });
    }
    eng::Harness h(cfg);
    if (!h.ok()) return 1;
    return play(h.engine(), o, [&] { return eng::runHeadless(h, o.script, o.outDir); });
}
