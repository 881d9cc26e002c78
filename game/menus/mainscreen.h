#pragma once
#include "engine/scene/Scene.h"

// The first scene of every run. For now a calm backdrop that the game fades in on; the
// menus fill it with the scenery, the door and the panels.
class mainscreen : public eng::Scene {
  public:
    static constexpr const char* kName = "mainscreen";
    void create(const eng::SceneEvent& e) override;
    void show(const eng::SceneEvent& e) override;
    void hide(const eng::SceneEvent& e) override;
};
