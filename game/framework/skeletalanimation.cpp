/*
 * Builds skeleton animations and advances them once a frame. setAnimation reads the file and hands
 * the data to setAnimationFromData, which puts the skeleton into the caller's group, hooks up
 * images and callbacks, and registers a Runner's frame function. The Runner, the hooks and the
 * returned record share one AnimationParams, so a flag changed through the record counts from the
 * next frame. A damaged file or a failing animation name is logged and gives an empty record.
 */
#include "game/framework/skeletalanimation.h"

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/skeletal/SkeletonError.h"
#include "engine/skeletal/SkeletonJson.h"
#include "game/globals.h"

namespace {

bool debugBoxes() {
    auto it = GB.GD.settings.find("debug_boxes");
    return it != GB.GD.settings.end() && it->is_boolean() && it->get<bool>();
}

// The advancing, culling and outlining of one animation, once a frame.
struct Runner {
    std::shared_ptr<eng::Skeleton> skeleton;
    std::shared_ptr<eng::AnimationState> state;
    std::shared_ptr<AnimationParams> params;
    // Time of the last frame that was advanced, in seconds; 0 means there is none yet.
    double last = 0;
    bool started = false;
    std::shared_ptr<eng::Rect> outline;

    void frame(const FrameEvent& e) {
        if (params->stopped) return;
        const double xo = getXOffset(), yo = getYOffset();
        // The offsets are 0 or negative, so this is the visible area widened by 150 units on each
        // side: with xo = -50 the left edge is -200.
        const double left = xo - 150, top = yo - 150;
        const double right = config::contentWidth - xo + 150;
        const double bottom = config::contentHeight - yo + 150;
        const auto& g = *skeleton->group();
        const auto b = g.contentBounds();
        if (!params->offscreen &&
            !(left < b.xMax && b.xMin < right && top < b.yMax && b.yMin < bottom))
            return;
        const double now = e.time / 1000.0;
        // The clock is restarted on the second frame that gets here, so the first two steps are 0:
        // frames at 1.000, 1.016 and 1.032 s advance by 0, 0 and 0.016 s.
        if (last != 0 && !started) {
            last = 0;
            started = true;
        }
        if (last == 0) last = now;
        const double step = now - last;
        // The early returns above leave last untouched, so once the clock runs, the step after a
        // pause or a spell out of view covers the whole gap.
        last = now;
        state->update(float(step / params->speed));
        state->apply(*skeleton);
        skeleton->updateWorldTransform();
        if (debugBoxes()) drawOutline();
    }

    void drawOutline() {
        if (outline) outline->removeSelf();
        outline.reset();
        eng::Group* parent = skeleton->group()->parent();
        if (!parent || !GB.engine) return;
        const auto b = skeleton->group()->contentBounds();
        const eng::Point tl = parent->contentToLocal(b.xMin, b.yMin);
        // The bounds are in content units, so the parent's scale is divided out: 100 units at
        // scale 0.5 make a width of 200. A scale of 0 counts as 1 to avoid dividing by it.
        const float sx = parent->xScale != 0 ? parent->xScale : 1;
        const float sy = parent->yScale != 0 ? parent->yScale : 1;
        outline = GB.engine->newRect(tl.x, tl.y, (b.xMax - b.xMin) / sx, (b.yMax - b.yMin) / sy);
        outline->anchorX = outline->anchorY = 0;
        outline->x = tl.x;
        outline->y = tl.y;
        outline->setFillColor(0, 0, 0, 0);
        outline->strokeColor = {1, 0, 0, 1};
        outline->strokeWidth = 2;
        parent->insert(outline);
    }
};

}  // namespace

AnimationData imghelper::getAnimationData(const std::string& path) {
    AnimationData d;
    d.skeleton_json = GB.skeletal.readFile("", fileIn(baseDir, path));
    d.state_json = std::make_shared<const eng::AnimationStateData>(d.skeleton_json);
    return d;
}

AnimationRecord imghelper::setAnimation(AnimationParams params) {
    check_required_params({{"path", params.path.has_value()},
                           {"sheet", params.sheet.has_value()},
                           {"sheet_info", params.sheet_info.has_value()},
                           {"group", params.group != nullptr}});
    try {
        AnimationData data = getAnimationData(*params.path);
        return setAnimationFromData(data, std::move(params));
    } catch (const eng::SkeletonError& e) {
        // A damaged skeleton file leaves the animation out; the scene goes on.
        eng::logError(std::string("skeleton: ") + e.what());
        // The record's pointers are then null, so the caller must test them. A missing parameter
        // throws ParamError instead, from the check before the try.
        return {};
    }
}

AnimationRecord imghelper::setAnimationFromData(const AnimationData& data, AnimationParams params) {
    check_required_params({{"skeleton_json", data.skeleton_json != nullptr},
                           {"state_json", data.state_json != nullptr}});
    check_required_params({{"sheet", params.sheet.has_value()},
                           {"sheet_info", params.sheet_info.has_value()},
                           {"group", params.group != nullptr}});
    // Calling an empty std::function throws, so the state's hooks below are given functions that
    // do nothing.
    if (!params.onComplete) params.onComplete = [] {};
    if (!params.onEvent) params.onEvent = [](const eng::Event&) {};

    AnimationRecord r;
    r.params = std::make_shared<AnimationParams>(std::move(params));
    r.skeletonData = data.skeleton_json;
    r.stateData = data.state_json;
    AnimationParams& p = *r.params;

    r.skeleton = std::make_shared<eng::Skeleton>(data.skeleton_json);
    r.skeleton->group()->x = p.x;
    r.skeleton->group()->y = p.y;
    try {
        if (p.skin) r.skeleton->setSkin(*p.skin);
    } catch (const eng::SkeletonError& e) {
        // A skin that cannot be set costs only the skin; the animation goes on.
        eng::logError(std::string("skeleton: ") + e.what());
    }
    p.group->insert(r.skeleton->group());
    if (debugBoxes()) r.skeleton->debug = true;

    // The hooks hold params weakly, so a callback stored in it may capture the skeleton or the
    // state without an ownership cycle.
    std::weak_ptr<AnimationParams> wp = r.params;
    r.skeleton->setImageHook(
        [this, wp](const eng::RegionAttachment& att) -> std::shared_ptr<eng::DisplayObject> {
            auto pp = wp.lock();
            if (!pp) return nullptr;
            if (pp->create_image_callback) return pp->create_image_callback(att);
            if (pp->sheet_list) return findInSheets(att.path, *pp->sheet_list, 0, 0);
            // The check above proves only that the optionals are engaged; the pointers inside may
            // be null and are tested before use.
            const auto& info = *pp->sheet_info;
            if (!info || !*pp->sheet || !info->getFrameIndex(att.path)) {
                pr(att.path);
                return nullptr;
            }
            NewImgParams ip;
            ip.path = att.path;
            ip.sheet = *pp->sheet;
            ip.sheet_info = info;
            return newImg(ip);
        });

    r.state = std::make_shared<eng::AnimationState>(data.state_json);
    r.state->onComplete = [wp] {
        if (auto pp = wp.lock()) pp->onComplete();
    };
    r.state->onEvent = [wp](const eng::Event& ev) {
        if (auto pp = wp.lock()) pp->onEvent(ev);
    };
    try {
        r.state->setAnimation(0, p.animation, p.loop);
    } catch (const eng::SkeletonError& e) {
        eng::logError(std::string("skeleton: ") + e.what());
        // The group is already in the caller's group, so it has to be taken out again; no frame
        // function is registered yet.
        r.skeleton->group()->removeSelf();
        return {};
    }

    auto runner = std::make_shared<Runner>();
    runner->skeleton = r.skeleton;
    runner->state = r.state;
    runner->params = r.params;
    // The frame list holds this function and the function holds the Runner, so the animation runs
    // on even if the caller drops the record.
    r.update_animations = makeFrameFn([runner](const FrameEvent& e) { runner->frame(e); });
    enterframe_add(r.update_animations);
    return r;
}
