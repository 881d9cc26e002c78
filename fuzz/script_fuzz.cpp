// A headless session script, replayed on the engine with a small scene of buttons.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "engine/display/Rect.h"
#include "engine/headless/Script.h"
#include "fuzz/FuzzHarness.h"

namespace {

eng::Harness& harness() {
    static eng::Harness& h = []() -> eng::Harness& {
        eng::Harness& made = fuzzHarness();
        auto box = std::make_shared<eng::Rect>(200, 200);
        box->x = 300;
        box->y = 140;
        box->addTouchListener([](eng::TouchEvent&) { return true; });
        made.engine().stage().insert(box);
        return made;
    }();
    return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Harness& h = harness();
    // Screenshots would fill the disk; the parser and the replay are what is under test.
    std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find("screenshot") != std::string::npos) return 0;
    // Long waits are valid and merely slow; the fuzzer learns nothing from them.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        auto w = line.find("wait");
        if (w != std::string::npos && std::strtod(line.c_str() + w + 4, nullptr) > 2000) return 0;
    }
    eng::ScriptRunner runner(h, "/nonexistent");
    runner.runText(text, "fuzz");
    return 0;
}
