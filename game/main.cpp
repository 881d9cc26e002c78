#include <ctime>
#include <iostream>
#include <optional>

#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/headless/Harness.h"
#include "engine/headless/Script.h"
#include "engine/io/InstanceLock.h"
#include "engine/platform/Display.h"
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

int play(eng::Engine& engine, eng::Files files, const std::function<int()>& loop) {
    Services services(engine, std::move(files));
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
    if (!o.headless && !eng::displayAvailable()) {
        std::cerr << "zolvy-paint: no display: there is no desktop session to open a window on "
                     "(DISPLAY and WAYLAND_DISPLAY are unset); --headless runs without one\n";
        return 1;
    }

    // Two copies on one documents folder would save over each other's progress, so the
    // second one says so and leaves before it opens anything.
    eng::Files files = locateFiles(o);
    eng::InstanceLock lock(files.documents().root() / "zolvy-paint.lock");
    if (lock.state() == eng::InstanceLock::State::Busy) {
        std::cerr << "zolvy-paint: Zolvy Paint is already running with the data folder "
                  << files.documents().root().string()
                  << "; close it first (or give another --data folder)\n";
        return 1;
    }
    if (lock.state() == eng::InstanceLock::State::Failed)
        std::cerr << "zolvy-paint: " << lock.error() << "\n";

    if (!o.headless) {
        eng::Engine engine(cfg);
        if (!engine.ok()) return 1;
        return play(engine, std::move(files), [&] {
            engine.run();
            return 0;
        });
    }
    eng::Harness h(cfg);
    if (!h.ok()) return 1;
    return play(h.engine(), std::move(files),
                [&] { return eng::runHeadless(h, o.script, o.outDir); });
}
