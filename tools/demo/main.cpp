/*
 * Handles bad arguments first, with exit code 2 and usage on stderr, then help, then version;
 * otherwise the exit code is whatever runDemo returns.
 */
#include <iostream>

#include "engine/app/CommandLine.h"
#include "tools/demo/DemoRun.h"

int main(int argc, char** argv) {
    auto cl = eng::parseCommandLine(argc, argv);
    if (!cl.ok()) {
        std::cerr << "zolvy-demo: " << cl.error << "\n" << eng::usageText("zolvy-demo");
        return 2;
    }
    if (cl.options.help) {
        std::cout << eng::usageText("zolvy-demo");
        return 0;
    }
    if (cl.options.version) {
        std::cout << "zolvy-demo " << ZOLVY_VERSION << "\n";
        return 0;
    }
    return demo::runDemo(cl.options);
}
