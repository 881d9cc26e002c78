#pragma once
#include <string>

namespace eng {

struct EngineConfig {
    int contentWidth = 800, contentHeight = 480, fps = 30;
    std::string resDir, dataDir;
    bool headless = false;
    int windowWidth = 800, windowHeight = 480;
    bool fullscreen = false;
    std::string title = "Zolvy Paint";
    // "" picks the best renderer (GL first); "software" forces SDL's software renderer.
    std::string renderer;
};

}  // namespace eng
