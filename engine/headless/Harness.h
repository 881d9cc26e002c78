#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/display/Color.h"
#include "engine/display/Point.h"
#include "engine/time/Clock.h"

namespace eng {

// The engine on a virtual clock, drawing offscreen: for tests and scripted runs. Each frame
// advances the clock by 1000/fps ms and then steps the engine.
class Harness {
  public:
    explicit Harness(EngineConfig cfg = {});
    ~Harness();

    Engine& engine() { return *engine_; }
    VirtualClock& clock() { return *clock_; }
    bool ok() const { return engine_->ok(); }

    void frames(int n);
    // Whole frames covering ms (at least one for ms > 0).
    void wait(double ms);
    // One touch event, dispatched in the next frame (which this runs).
    void touch(const std::string& phase, float x, float y, int id = 0);
    void tap(float x, float y);
    // began at the first point, moved through the rest, ended at the last.
    void drag(const std::vector<Point>& points);
    void keyBack();

    // Renders the current tree and writes it as a PNG at output resolution.
    bool screenshot(const std::string& pngPath);
    // Colour drawn at a content point (rendered afresh).
    Color pixelAt(float contentX, float contentY);

  private:
    VirtualClock* clock_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace eng
