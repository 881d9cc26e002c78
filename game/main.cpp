#include <iostream>

#include "engine/app/CommandLine.h"
#include "tools/demo/DemoRun.h"

// Until the game's own scenes exist the binary shows the engine's demo garden.
int main(int argc, char** argv) {
    auto cl = eng::parseCommandLine(argc, argv);
    if (!cl.ok()) {
        std::cerr << "zolvy-paint: " << cl.error << "\n" << eng::usageText("zolvy-paint");
        return 2;
    }
    if (cl.options.help) {
        std::cout << eng::usageText("zolvy-paint");
        return 0;
    }
    if (cl.options.version) {
        std::cout << "Zolvy Paint " << ZOLVY_VERSION << "\n";
        return 0;
    }
    return demo::runDemo(cl.options);
}
