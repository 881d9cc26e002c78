#pragma once
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"

namespace demo {

// A small garden that shows the engine at work: a sky image, a flower from a sheet, a
// turning star sprite, a heart-shaped masked rectangle that changes colour when tapped, and
// a sun that pops in with an elastic ease.
class DemoScene : public eng::Scene {
  public:
    DemoScene(eng::Engine& engine, std::string artDir);

    void create(const eng::SceneEvent& e) override;
    void hide(const eng::SceneEvent& e) override;

    // Taps on the heart so far (tests read it).
    int heartTaps() const { return taps_; }
    std::shared_ptr<eng::Rect> heart() const { return heart_; }

  private:
    eng::Engine& engine_;
    std::string dir_;
    std::shared_ptr<eng::Rect> heart_;
    int taps_ = 0;
};

// Where the heart sits, in content units (for scripts and tests).
constexpr float kHeartX = 560, kHeartY = 250, kHeartSize = 150;

}  // namespace demo
