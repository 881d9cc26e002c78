#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Transitions.h"
#include "engine/display/DisplayObject.h"

// One step of a chain: a property transition of element, then the step named by next.
struct AnimationStep {
    std::shared_ptr<eng::DisplayObject> element;
    // Targets, time, easing and delta; the module sets the tag and the completion.
    eng::TransitionParams params;
    std::optional<int> next;
    std::function<void()> onComplete;
};
using StepChain = std::map<int, AnimationStep>;
using StepChains = std::map<std::string, StepChain>;

// Step animations: chains of transitions, each step starting the next when it completes.
// The module (registry field ah) makes the instances with newAnimationHelper.
class animationhelper : public std::enable_shared_from_this<animationhelper> {
  public:
    std::string tag;
    int executedAnimationsCount = 0;
    std::function<void()> animationCompleteCallback;
    bool animationStopped = false;

    std::shared_ptr<animationhelper> newAnimationHelper(const std::string& tag) const;

    // Starts chainName of chains at firstKey, or every chain when chainName is nothing.
    void startAnimation(StepChains chains, const std::optional<std::string>& chainName,
                        int firstKey, std::function<void()> onAllComplete = {});
    // Cancels every transition under the tag; no further step or completion follows.
    void stopAnimation();

  private:
    void startStep(const std::string& chain, int key);
    void stepCompleted(const std::string& chain, int key);

    std::shared_ptr<const StepChains> chains_;
};
