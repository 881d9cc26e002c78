#pragma once
// Stand-ins for framework services the painting engine calls but that have not landed
// yet (image lookup, buttons, anchors, step animations, the particle system's place in
// the registry). Each keeps the framework's behaviour for what painting needs, so the
// swap to the real one later changes no behaviour.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Transitions.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"

namespace eng {
class ParticleSystem;
}

namespace paintadapt {

// The level's sheet list as painting reads it: a new image for a name (top-left at 0, 0,
// in no group), or null when no descriptor knows the name.
using SheetLookup = std::function<std::shared_ptr<eng::Image>(const std::string& name)>;

// A lookup over image-list descriptors ({"images": {name: [path, w, h]}}), first one wins;
// paths are the game's "res/..." paths in the resource folder.
SheetLookup imageListSheets(std::vector<nlohmann::json> lists);

// findInSheets: the image at (x, y), inserted into group when given; logs through pr and
// returns null for an unknown name.
std::shared_ptr<eng::Image> findInSheets(const SheetLookup& sheets, const std::string& name,
                                         float x = 0, float y = 0, eng::Group* group = nullptr);

// A full path in the resource folder for a game path "res/...", or "" (logged).
std::string resourcePath(const std::string& gamePath);

// What a button made from an image carries.
struct Button {
    std::function<void(eng::TouchEvent*)> onRelease;
    bool disableClick = false;
    float clickScale = 0.8f;
    bool filterMultiClick = true;
    bool locked = false;
    bool pressed = false;
    float savedX = 1, savedY = 1;
};

// Turns a placed image into a button in place: centre anchor without moving, shrink while
// pressed, act on release, swallow touches for 1000 ms after a release.
std::shared_ptr<Button> newButtonFromElement(const std::shared_ptr<eng::DisplayObject>& btn,
                                             std::function<void(eng::TouchEvent*)> onRelease,
                                             float clickScale = 0.8f);

// Moves the anchor to (ax, ay) without moving the object on screen (whole units).
void position_by_anchors(eng::DisplayObject& obj, float ax, float ay);

// Chains of property transitions, each step starting the next; all under one tag.
class StepAnimation {
  public:
    struct Step {
        std::shared_ptr<eng::DisplayObject> element;
        eng::TransitionParams params;
    };
    using Chain = std::vector<Step>;

    explicit StepAnimation(std::string tag) : tag_(std::move(tag)) {}
    // Starts every chain at its first step; onAllComplete when the last one runs out.
    void startAnimation(std::vector<Chain> chains, std::function<void()> onAllComplete = {});
    // Cancels the tag's transitions; no further step or completion.
    void stopAnimation();
    bool stopped() const { return state_->stopped; }
    int executedAnimationsCount() const { return state_->running; }

  private:
    struct State {
        std::vector<Chain> chains;
        std::function<void()> onAllComplete;
        int running = 0;
        bool stopped = false;
    };
    static void startStep(const std::shared_ptr<State>& st, const std::string& tag, size_t chain,
                          size_t step);
    std::string tag_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The particle-effects library the painting engine drives (the registry's `particles`).
eng::ParticleSystem* particles();
// Puts an emitter's particles into a display group, once the particle system draws them.
void insertEmitter(eng::Group& group, const std::string& emitter);

}  // namespace paintadapt
