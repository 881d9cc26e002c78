// The settings file as the store reads it at start, then saved and read back.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/log/Log.h"
#include "game/globals.h"

namespace {

class Docs : public Documents {
  public:
    std::map<std::string, std::string> files;
    std::optional<std::string> read(const std::string& name) override {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& name, const std::string& text) override {
        files[name] = text;
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        files[to] = files[from];
        files.erase(from);
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::setLogSink([](const std::string&, const std::string&) {});
    GB.reset();
    auto docs = std::make_shared<Docs>();
    docs->files["settings.json"] = std::string(reinterpret_cast<const char*>(data), size);
    GB.documents = docs;
    GB.GD.load("en");
    for (const char* pack : {"color", "right", "simple", "symmetry"}) {
        getTotalStars(pack);
        getLevelRequiredStars(pack, "l02");
    }
    setLevelEnded("color", "l03", 2);
    // What was saved must start the next run as it stands, not as a damaged file.
    docs->files.erase("settings.json.bad");
    GB.GD = globdata();
    GB.GD.load("en");
    if (docs->files.count("settings.json.bad")) __builtin_trap();
    GB.reset();
    return 0;
}
