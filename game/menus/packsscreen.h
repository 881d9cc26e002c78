#pragma once
#include <optional>
#include <string>

#include "engine/scene/Scene.h"

// The choice of pack: four picture tiles with their names and a back button to the main
// screen. Every pack is always open.
class packsscreen : public eng::Scene {
  public:
    static constexpr const char* kName = "packsscreen";
    void create(const eng::SceneEvent& e) override;
    void show(const eng::SceneEvent& e) override;
    void hide(const eng::SceneEvent& e) override;

    struct Point {
        float x, y;
    };
    // Where a pack's label goes in a language; nothing for a language outside the ten.
    static std::optional<Point> labelPosition(const std::string& pack, const std::string& lang);
};
