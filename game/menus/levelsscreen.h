#pragma once
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

// What tells one pack's level-select screen from another.
struct LevelsPack {
    std::string pack;   // "color", "right", "simple", "symmetry"
    int levels = 12;    // 12 or 16
    std::string event;  // the analytics event of the screen
    std::string scene() const { return "levelsscreen_" + pack; }
};

// The four pack descriptions, in the order color, right, simple, symmetry.
const LevelsPack& levelsPackColor();
const LevelsPack& levelsPackRight();
const LevelsPack& levelsPackSimple();
const LevelsPack& levelsPackSymmetry();

// A pack's level-select screen: the scrolling level grid, the pack's star total and a back
// button to the packs screen.
class levelsscreen : public eng::Scene {
  public:
    explicit levelsscreen(LevelsPack pack) : pack_(std::move(pack)) {}

    void create(const eng::SceneEvent& e) override;
    void show(const eng::SceneEvent& e) override;
    void hide(const eng::SceneEvent& e) override;

    std::shared_ptr<eng::ScrollView> scrollView;

  private:
    LevelsPack pack_;
};
