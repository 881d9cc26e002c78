#pragma once
#include <string>

#include "engine/app/CommandLine.h"

namespace demo {

// Runs the demo scene as the command line asks: in a window, or headless replaying a
// script into an output folder. Returns the process exit code.
int runDemo(const eng::CommandLineOptions& options);

}  // namespace demo
