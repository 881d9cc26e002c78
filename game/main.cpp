/*
 * Takes the program from its command line to a running game and back to an exit code. main checks
 * the options, the display, the art and the instance lock in that order, and each failed check
 * leaves before an engine exists. Then either a window engine or the headless harness is built,
 * and play runs startup, the given loop and shutdown around it. A bad command line returns 2, any
 * other refusal to start returns 1.
 */
#include <ctime>
#include <iostream>
#include <optional>

#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/headless/Harness.h"
#include "engine/headless/Script.h"
#include "engine/io/InstanceLock.h"
#include "engine/platform/Display.h"
#include "engine/platform/SoundDevice.h"
#include "game/startup.h"

namespace {

// An option left empty becomes nullopt, so locate can tell it from a folder that was given.
std::optional<std::filesystem::path> given(const std::string& s) {
    if (s.empty()) return std::nullopt;
    return std::filesystem::path(s);
}

StartupOptions startupOptions() {
    StartupOptions o;
    // Whole seconds: two starts within the same second get the same seed.
    o.seed = std::uint32_t(std::time(nullptr));
    // A build tree keeps the repo's configuration file here; an installed game reads the
    // copy beside its art first.
    o.fallbackBuildFile = eng::Files::installPrefix() / "share" / "zolvy-paint.conf";
    return o;
}

eng::Files locateFiles(const eng::CommandLineOptions& o) {
    return eng::Files::locate(given(o.resDir), given(o.dataDir));
}

// Every scene uses the shared image list, so without it there is no art to show.
bool hasArt(const eng::Files& files) {
    return files.resources().exists("common.json");
}

int play(eng::Engine& engine, eng::Files files, const std::function<int()>& loop) {
    // Declared before startup and destroyed only after shutdown has returned, so the services
    // outlast everything that runs between the two.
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
    // Help and version are answered before the display and art checks, so both work without a
    // desktop or built art.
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

    eng::Files files = locateFiles(o);
    if (!hasArt(files)) {
        std::cerr << "zolvy-paint: no game art in " << files.resources().root().string()
                  << "\n  Build it with: cmake --preset release && cmake --build --preset release"
                     " (it goes to build/res/res), or give its folder with --res DIR.\n";
        return 1;
    }
    // Two copies on one documents folder would save over each other's progress, so the
    // second one says so and leaves before it opens anything.
    eng::InstanceLock lock(files.documents().root() / "zolvy-paint.lock");
    if (lock.state() == eng::InstanceLock::State::Busy) {
        std::cerr << "zolvy-paint: Zolvy Paint is already running with the data folder "
                  << files.documents().root().string()
                  << "; close it first (or give another --data folder)\n";
        return 1;
    }
    // Unlike Busy, a lock that could not be made only warns, and the game goes on.
    if (lock.state() == eng::InstanceLock::State::Failed)
        std::cerr << "zolvy-paint: " << lock.error() << "\n";

    eng::silenceSoundLibraryErrors();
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
    // The script's result passes through play and becomes the exit code.
    return play(h.engine(), std::move(files),
                [&] { return eng::runHeadless(h, o.script, o.outDir); });
}
