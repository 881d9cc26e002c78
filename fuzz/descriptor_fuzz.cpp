// A descriptor module as the image toolkit reads it, and the files its names point at.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/Folder.h"
#include "engine/log/Log.h"
#include "game/framework/descriptor.h"
#include "game/framework/imghelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::setLogSink([](const std::string&, const std::string&) {});
    std::string error;
    auto d = Descriptor::fromText("res.fuzz.d",
                                  std::string(reinterpret_cast<const char*>(data), size), error);
    if (!d) return 0;
    if (d->images) {
        for (const auto& [name, row] : *d->images) {
            std::string file = imghelper::fileIn("", row.path);
            // Nothing from a file may name a place outside the resource folder.
            if (!file.empty() && !eng::Folder::isSafeName(file, eng::Folder::Subfolders::Allowed))
                __builtin_trap();
        }
    }
    for (const auto& [name, n] : d->frameIndex) {
        auto got = d->getFrameIndex(name);
        if (!got || *got < 1 || *got > int(d->frames.size())) __builtin_trap();
    }
    return 0;
}
