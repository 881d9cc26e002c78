#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/Mixer.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Links.h"
#include "engine/platform/Platform.h"
#include "game/config.h"

namespace eng {
class Engine;
}

// The engine services of one run, owned beside the engine.
struct Services {
    Services(eng::Engine& engine, eng::Files files, eng::Platform platform = eng::Platform());

    eng::Files files;
    eng::Platform platform;
    eng::Mixer mixer;
    eng::Http http;
    eng::Links links;
    eng::ParticleSystem particles;
};

struct StartupOptions {
    std::uint32_t seed = 0;
    // The build's configuration file used when the resource folder has none (a build tree).
    std::optional<std::filesystem::path> fallbackBuildFile;
    // Where the per-user override lives; default $XDG_CONFIG_HOME/zolvy-paint.
    std::optional<std::filesystem::path> userConfigDir;
};

// Runs the start-up of the game in its order and goes to "mainscreen".
void startup(eng::Engine& engine, Services& services, const StartupOptions& options);
// Releases the registry while the engine is still there.
void shutdown();

// The build settings: the installed file, then the per-user file over it.
BuildSettings loadBuildSettings(const eng::Folder& resources,
                                const std::optional<std::filesystem::path>& fallback,
                                const std::filesystem::path& userConfigDir);
// "$XDG_CONFIG_HOME/zolvy-paint", or "$HOME/.config/zolvy-paint".
std::filesystem::path defaultUserConfigDir(const eng::EnvLookup& env = ::getenv);
