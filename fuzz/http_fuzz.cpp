// Reply bodies as the game handles them: printed to the console, decoded as JSON (the
// more-games list) and stored again in the settings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/net/Json.h"
#include "engine/net/Printable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string body(reinterpret_cast<const char*>(data), size);
    std::string line = eng::printable(body);
    // Nothing a terminal acts on may reach it.
    for (unsigned char c : line)
        if (c < 0x20 || c == 0x7F) __builtin_trap();
    if (auto value = eng::parseJson(body)) {
        auto text = eng::dumpJson(*value);
        if (!text || eng::parseJson(*text) != value) __builtin_trap();
    }
    return 0;
}
