// Image and mask files as the engine loads them, under each name the game gives them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/FuzzHarness.h"

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("zolvy-image-fuzz-" + std::to_string(long(::getpid())));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzzHarness().engine();
    static unsigned long n = 0;
    // Named after what the content claims, or (so that every decoder meets every kind of
    // content) after the input's length.
    static const char* const kinds[] = {".png", ".jpg", ".bmp", ".jpeg"};
    std::string_view head(reinterpret_cast<const char*>(data), size < 4 ? size : 4);
    const char* ext = head == "\x89PNG"                 ? ".png"
                      : head.substr(0, 2) == "\xFF\xD8" ? ".jpg"
                      : head.substr(0, 2) == "BM"       ? ".bmp"
                                                        : kinds[size % 4];
    // A fresh name each time: a loader may keep what it decoded under a name.
    auto path = folder() / ("f" + std::to_string(n++) + ext);
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    engine.newImage(path.string(), 40, 40);
    engine.newMask(path.string());
    std::filesystem::remove(path);
    return 0;
}
