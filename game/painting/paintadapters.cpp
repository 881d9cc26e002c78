/*
 * Gives painting its image lookup, touch buttons, anchor moves and chained transitions. A lookup
 * made by imageListSheets turns a name into a new image through resourcePath, and findInSheets
 * places that image. A button and a running animation keep their state on the heap: the touch
 * listener owns the button's state, while transition and timer callbacks hold weak references and
 * do nothing once their target is gone. GB's services are tested before use, so a missing one
 * leads to an empty result or a skipped step.
 */
#include "game/painting/paintadapters.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/io/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "game/globals.h"

namespace paintadapt {

// Drops a leading "res/" and resolves the rest: "res/img/a.png" is looked up as "img/a.png", while
// a path without the prefix is looked up unchanged. An empty result means not found, which
// imageListSheets tests for.
std::string resourcePath(const std::string& gamePath) {
    if (!GB.files) return "";
    std::string name = gamePath.rfind("res/", 0) == 0 ? gamePath.substr(4) : gamePath;
    auto p = GB.files->resources().resolve(name);
    return p ? p->string() : "";
}

// The returned function owns the descriptors, so it can outlive the caller's copy. Each call makes
// a new image, even for a name asked for before.
SheetLookup imageListSheets(std::vector<nlohmann::json> lists) {
    return [lists = std::move(lists)](const std::string& name) -> std::shared_ptr<eng::Image> {
        for (const auto& l : lists) {
            auto images = l.find("images");
            if (images == l.end() || !images->is_object()) continue;
            auto row = images->find(name);
            if (row == images->end()) continue;
            // A list that has the name settles the search: a malformed row gives null here, and
            // later lists are not tried.
            if (!row->is_array() || row->size() < 3 || !(*row)[0].is_string() ||
                !(*row)[1].is_number() || !(*row)[2].is_number() || !GB.engine)
                return nullptr;
            std::string file = resourcePath((*row)[0].get<std::string>());
            if (file.empty()) return nullptr;
            return GB.engine->newImage(file, (*row)[1].get<float>(), (*row)[2].get<float>());
        }
        return nullptr;
    };
}

std::shared_ptr<eng::Image> findInSheets(const SheetLookup& sheets, const std::string& name,
                                         float x, float y, eng::Group* group) {
    // Calling an empty std::function would throw, so an unset lookup is treated as an unknown
    // name.
    std::shared_ptr<eng::Image> img = sheets ? sheets(name) : nullptr;
    if (!img) {
        pr("ERROR: element " + name + " not found in sheets!");
        return nullptr;
    }
    img->x = x;
    img->y = y;
    if (group) group->insert(img);
    return img;
}

// The listener holds the button strongly but the image weakly. A strong reference to the image
// would form a cycle, since the image owns the listener.
std::shared_ptr<Button> newButtonFromElement(const std::shared_ptr<eng::DisplayObject>& btn,
                                             std::function<void(eng::TouchEvent*)> onRelease,
                                             float clickScale) {
    auto b = std::make_shared<Button>();
    b->onRelease = std::move(onRelease);
    b->clickScale = clickScale;
    // Half the size makes up for the anchor's move: an object anchored at 0 with x 10 and width
    // 100 gets x 60. This holds for a start anchor of 0 and a scale of 1.
    if (btn->anchorX != 0.5f) {
        btn->anchorX = 0.5f;
        btn->x += btn->width() / 2;
    }
    if (btn->anchorY != 0.5f) {
        btn->anchorY = 0.5f;
        btn->y += btn->height() / 2;
    }
    std::weak_ptr<eng::DisplayObject> weak = btn;
    std::weak_ptr<Button> wb = b;
    // The image owns its button state through this listener.
    btn->addTouchListener([weak, b, wb](eng::TouchEvent& e) {
        auto obj = weak.lock();
        auto st = b;
        if (!obj || !st) return true;
        if (st->disableClick || st->locked) return true;
        if (e.phase == "began") {
            if (GB.engine) GB.engine->setFocus(obj.get(), e.id);
            st->pressed = true;
            st->savedX = obj->xScale;
            st->savedY = obj->yScale;
            obj->xScale *= st->clickScale;
            obj->yScale *= st->clickScale;
        } else if (e.phase == "ended" || e.phase == "cancelled") {
            // Restores only after a press was seen; otherwise the default saved scale of 1 would
            // overwrite the object's own.
            if (st->pressed) {
                obj->xScale = st->savedX;
                obj->yScale = st->savedY;
                st->pressed = false;
            }
            if (GB.engine) GB.engine->setFocus(nullptr, e.id);
            if (e.phase == "ended") {
                // The action may drop the last owner of this button.
                auto keep = st;
                if (keep->onRelease) keep->onRelease(&e);
                // Locks only when a timer can unlock again; without the service the button would
                // stay locked for good. The timer's weak reference does not keep a discarded
                // button alive.
                if (keep->filterMultiClick && GB.timerService) {
                    keep->locked = true;
                    timer_add(1000, [wb] {
                        if (auto s = wb.lock()) s->locked = false;
                    });
                }
            }
        }
        return true;
    });
    return b;
}

void position_by_anchors(eng::DisplayObject& obj, float ax, float ay) {
    float dx = ax - obj.anchorX, dy = ay - obj.anchorY;
    obj.anchorX = ax;
    obj.anchorY = ay;
    obj.x += std::floor(dx * obj.width() * obj.xScale);
    obj.y += std::floor(dy * obj.height() * obj.yScale);
}

// An empty chain starts nothing and counts for nothing, so if every chain is empty onAllComplete
// is not called.
void StepAnimation::startAnimation(std::vector<Chain> chains, std::function<void()> onAllComplete) {
    // A fresh state, so steps of an earlier start that still complete change nothing here.
    state_->stopped = true;
    state_ = std::make_shared<State>();
    state_->chains = std::move(chains);
    state_->onAllComplete = std::move(onAllComplete);
    for (size_t c = 0; c < state_->chains.size(); ++c) startStep(state_, tag_, c, 0);
}

void StepAnimation::startStep(const std::shared_ptr<State>& st, const std::string& tag,
                              size_t chain, size_t step) {
    if (step >= st->chains[chain].size() || !GB.transitions) return;
    const Step& s = st->chains[chain][step];
    eng::TransitionParams p = s.params;
    p.tag = tag;
    std::weak_ptr<State> weak = st;
    bool last = step + 1 >= st->chains[chain].size();
    p.onComplete = [weak, tag, chain, step, last] {
        auto state = weak.lock();
        if (!state) return;
        // The finished step leaves the count before the test and the next step joins it after, so
        // zero at a chain's last step means that no other chain is still running.
        --state->running;
        if (state->running == 0 && last && state->onAllComplete && !state->stopped) {
            auto fn = state->onAllComplete;
            fn();
        }
        if (!last && !state->stopped) startStep(state, tag, chain, step + 1);
    };
    ++st->running;
    if (!st->stopped) GB.transitions->to(s.element, std::move(p));
}

// Cancels by tag, so animations that run at the same time need different tags. The running count
// is not reset here.
void StepAnimation::stopAnimation() {
    if (GB.transitions) GB.transitions->cancelTag(tag_);
    state_->stopped = true;
}

eng::ParticleSystem* particles() {
    return GB.painthelper.particles;
}

void insertEmitter(eng::Group&, const std::string&) {
    // The particle system does not draw through display groups yet; nothing to insert.
}

}  // namespace paintadapt
