#pragma once
#include <string>

#include "engine/scene/Scene.h"

// The black scene through which a picture is entered afresh: it holds the screen black
// for one fade and goes on to the scene named by its parameter "goto".
class transitionscreen : public eng::Scene {
  public:
    static constexpr const char* kName = "transitionscreen";
    void show(const eng::SceneEvent& e) override;
    void hide(const eng::SceneEvent& e) override;
};
