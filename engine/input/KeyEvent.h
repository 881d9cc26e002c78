#pragma once
#include <string>

namespace eng {

struct KeyEvent {
    std::string keyName;  // "back" for Escape, Backspace and the Android back key
    std::string phase;    // "down", "up"
};

}  // namespace eng
