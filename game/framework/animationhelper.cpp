/*
 * Plays chains of transitions: startStep hands one step to GB.transitions, and its completion
 * comes back through stepCompleted, which starts the step named by next. executedAnimationsCount
 * holds the steps under way across the chains. An instance must be owned by a shared_ptr, because
 * startStep calls shared_from_this.
 */
#include "game/framework/animationhelper.h"

#include "game/globals.h"

std::shared_ptr<animationhelper> animationhelper::newAnimationHelper(const std::string& t) const {
    auto a = std::make_shared<animationhelper>();
    a->tag = t;
    return a;
}

void animationhelper::startAnimation(StepChains chains, const std::optional<std::string>& chainName,
                                     int firstKey, std::function<void()> onAllComplete) {
    executedAnimationsCount = 0;
    animationStopped = false;
    animationCompleteCallback = std::move(onAllComplete);
    chains_ = std::make_shared<const StepChains>(std::move(chains));
    // Keeps the table alive for the loop, even if a callback replaces chains_ meanwhile.
    auto keep = chains_;
    if (chainName) {
        startStep(*chainName, firstKey);
        return;
    }
    for (const auto& [name, chain] : *keep) startStep(name, firstKey);
}

void animationhelper::startStep(const std::string& chainName, int key) {
    auto chain = chains_->find(chainName);
    if (chain == chains_->end()) return;
    auto step = chain->second.find(key);
    if (step == chain->second.end()) return;
    eng::TransitionParams p = step->second.params;
    // The chains this step belongs to stay with its completion, even if a later
    // startAnimation replaces them.
    p.onComplete = [self = shared_from_this(), chains = chains_, chainName, key] {
        if (self->chains_ == chains) self->stepCompleted(chainName, key);
    };
    ++executedAnimationsCount;
    p.tag = tag;
    if (!animationStopped && GB.transitions) GB.transitions->to(step->second.element, std::move(p));
}

void animationhelper::stepCompleted(const std::string& chainName, int key) {
    auto keep = chains_;
    const AnimationStep& step = keep->at(chainName).at(key);
    if (step.onComplete) step.onComplete();
    --executedAnimationsCount;
    // Two chains of one and two steps: the count goes 2, 1, then 0 while next is still set, so the
    // callback waits until the last step brings it to 0 again.
    if (executedAnimationsCount == 0 && !step.next && animationCompleteCallback &&
        !animationStopped)
        animationCompleteCallback();
    if (step.next && !animationStopped) startStep(chainName, *step.next);
}

void animationhelper::stopAnimation() {
    if (GB.transitions) GB.transitions->cancelTag(tag);
    // Needed besides the cancelling: when a step's onComplete stops the animation, its next step
    // is not yet among the transitions.
    animationStopped = true;
}
