#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Image.h"

namespace menustest {

// One image as the player sees it: the frame or file it shows and its top-left corner in
// its group (buttons are anchored at their centre; this undoes that).
struct Shown {
    std::string name;
    float x = 0, y = 0;
    bool visible = true;
};

// Names the frames of the generated sprite sheets by their rectangles, and file images by
// their file ("res/mainscreen/tex_bubble.png" is "bubble").
class FrameNames {
  public:
    explicit FrameNames(const std::filesystem::path& res) {
        for (const char* sheet : {"mainscreen/mainscreen_atlas", "parental/parental_atlas"}) {
            std::ifstream f(res / (std::string(sheet) + ".json"));
            auto d = nlohmann::json::parse(f, nullptr, false);
            if (d.is_discarded()) continue;
            auto& names = sheets_[std::filesystem::path(sheet).filename().string()];
            for (auto& [name, index] : d["frameIndex"].items()) {
                const auto& fr = d["frames"][index.get<int>() - 1];
                names[key(fr["x"], fr["y"], fr["width"], fr["height"])] = name;
            }
        }
    }

    std::string of(const eng::DisplayObject& obj) const {
        auto* img = dynamic_cast<const eng::Image*>(&obj);
        if (!img || !img->texture()) return "?";
        std::string stem = std::filesystem::path(img->texture()->path()).stem().string();
        if (auto at = stem.find("@2x"); at != std::string::npos) stem.erase(at);
        if (auto s = sheets_.find(stem); s != sheets_.end()) {
            const auto& r = img->source();
            auto n = s->second.find(key(r.x, r.y, r.width, r.height));
            return n == s->second.end() ? "?" : n->second;
        }
        return stem.rfind("tex_", 0) == 0 ? stem.substr(4) : stem;
    }

    std::vector<Shown> in(const eng::Group& g) const {
        std::vector<Shown> out;
        for (const auto& c : g.children())
            out.push_back({of(*c), c->x - c->anchorX * c->width(), c->y - c->anchorY * c->height(),
                           c->isVisible});
        return out;
    }

    // The first image of that name in the group, or nullptr.
    std::shared_ptr<eng::DisplayObject> find(const eng::Group& g, const std::string& name) const {
        for (const auto& c : g.children())
            if (of(*c) == name) return c;
        return nullptr;
    }

  private:
    static std::string key(int x, int y, int w, int h) {
        return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," +
               std::to_string(h);
    }
    std::map<std::string, std::map<std::string, std::string>> sheets_;
};

}  // namespace menustest
