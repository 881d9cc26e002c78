#pragma once
#include <string>
#include <vector>

#include "engine/app/EngineConfig.h"

namespace eng {

struct CommandLineOptions {
    bool help = false, version = false;
    std::string resDir, dataDir;
    bool hasWindow = false;
    int windowWidth = 800, windowHeight = 480;
    bool fullscreen = false;
    bool headless = false;
    std::string script, outDir;
};

struct CommandLineResult {
    CommandLineOptions options;
    std::string error;  // empty when the line was good
    bool ok() const { return error.empty(); }
};

// --help --version --res DIR --data DIR --window WxH --fullscreen --headless --script FILE
// --out DIR (also --opt=VALUE). --script and --out need --headless.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);
CommandLineResult parseCommandLine(int argc, const char* const* argv);

// The engine settings the options ask for (folders, window, full screen, headless).
EngineConfig engineConfigFor(const CommandLineOptions& o);
std::string usageText(const std::string& program);

}  // namespace eng
