// The congratulation board over the finished picture.
#include "engine/app/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "game/globals.h"
#include "game/painting/painthelper.h"

namespace {
// A chain of steps, each leading to the next, numbered from 0.
StepChain chainOf(
    std::vector<std::pair<std::shared_ptr<eng::DisplayObject>, eng::TransitionParams>> steps) {
    StepChain c;
    // Four steps are numbered 0 to 3 with next set to 1, 2 and 3; the last gets no next, which
    // ends the chain. An empty list gives an empty chain.
    for (size_t k = 0; k < steps.size(); ++k) {
        AnimationStep s;
        s.element = std::move(steps[k].first);
        s.params = std::move(steps[k].second);
        if (k + 1 < steps.size()) s.next = int(k + 1);
        c[int(k)] = std::move(s);
    }
    return c;
}
std::pair<std::shared_ptr<eng::DisplayObject>, eng::TransitionParams> step(
    std::shared_ptr<eng::DisplayObject> el, double ms, eng::TransitionParams p = {}) {
    p.time = ms;
    return {std::move(el), std::move(p)};
}
eng::TransitionParams alphaTo(float a) {
    eng::TransitionParams p;
    p.alpha = a;
    return p;
}
}  // namespace

// Builds the board in layers, back to front: dimmer, rays, flying stars, the board with the
// picture, then murlo. The pieces are put up first and then brought in by chains that run side by
// side, each with its own waiting steps. Does nothing once the object is released.
void painthelper::congrat(std::optional<int> starsIn) {
    if (released_) return;
    // No value counts as 0 and a value beyond the range is cut, so 5 shows three gold stars.
    const int stars = std::clamp(starsIn.value_or(0), 0, 3);
    auto keep = self_.lock();  // the buttons' actions may drop the last owner
    stopRunning();
    // Has to be remembered before the handler is replaced further down, or the earlier one would
    // be lost.
    saved_onKeyBack = GB.onKeyBack;

    eng::Engine& en = *GB.engine;
    congrat_group = en.newGroup();
    en.overlayLayer().insert(congrat_group);
    auto dimLayer = en.newGroup();
    auto mainLayer = en.newGroup();
    congrat_group->insert(dimLayer);
    congrat_group->insert(mainLayer);

    const float vw = en.visibleWidth(), vh = en.visibleHeight();
    auto dimmer = en.newRect(400 - vw / 2, 240 - vh / 2, vw, vh);
    dimmer->setFillColor(0, 0, 0);
    dimmer->alpha = 0;
    // Swallows each touch that reaches it, so what lies below does not react while the board is
    // up.
    dimmer->addTouchListener([](eng::TouchEvent&) { return true; });
    dimLayer->insert(dimmer);
    en.coverVisibleArea(dimmer);
    {
        eng::TransitionParams p = alphaTo(0.4f);
        p.time = 500;
        GB.transitions->to(dimmer, p);
    }

    std::shared_ptr<eng::Image> rays[2];
    const double turn[2] = {36000, 28000};
    for (int i = 0; i < 2; ++i) {
        rays[i] = find("rays", 0, 0, mainLayer.get());
        if (!rays[i]) continue;
        rays[i]->anchorX = rays[i]->anchorY = 0.5f;
        rays[i]->x = 400;
        rays[i]->y = 240;
        rays[i]->alpha = 0;
        eng::TransitionParams p;
        p.rotation = 360;
        p.time = turn[i];
        p.iterations = -1;
        GB.transitions->to(rays[i], p);
    }

    // Inserted ahead of the board so that the stars fly out behind it.
    auto emitterGroup = en.newGroup();
    mainLayer->insert(emitterGroup);
    if (particles) {
        particles->createEmitter("E1", 400, 240, 90, true);
        particles->createParticleType(
            "Stars",
            nlohmann::json{{"image", imghelper::fileIn("", "res/paint/tex_star_congrat.png")},
                           {"imageWidth", 37},
                           {"imageHeight", 38},
                           {"startSpeed", 250},
                           {"directionSpread", 360},
                           {"startAlpha", 1},
                           {"fadeInSpeed", 2},
                           {"fadeOutSpeed", -1},
                           {"fadeOutDelay", 2000},
                           {"scaleInSpeed", 0},
                           {"killOutsideScreen", true},
                           {"lifeTime", 2000},
                           {"blend", "normal"}});
        particles->attachParticleType("E1", "Stars", 10, 99999, 1500);
        particles->startEmitter("E1");
        emitterGroup->insert(particles->emitter("E1")->group());
    }
    enterframe_add(congrat_onEnterFrameCallback);

    auto board = en.newGroup();
    mainLayer->insert(board);
    auto murlo = find("murlo", -330, 448, mainLayer.get());
    find("tablo_congrat", 234, 50, board.get());

    if (paint) {
        imghelper::position_by_anchors(*paint, 0.5f, 0.5f);
        paint->x = 398;
        paint->y = 235;
        paint->alpha = 1;
        // Halves whatever scale the picture has now, so running this twice on the same picture
        // would leave it at a quarter.
        paint->xScale *= 0.5f;
        paint->yScale *= 0.5f;
        board->insert(paint);
    }

    std::weak_ptr<painthelper> weak = self_;
    if (should_show_next_button && should_show_next_button()) {
        if (auto next = find("next", 480, 337, board.get()))
            GB.ih.newButtonFromElement({next, [weak](const eng::TouchEvent*) {
                                            // The callback is looked up on release, so one set
                                            // after the board was built still counts.
                                            if (auto s = live(weak))
                                                s->closeCongrat(s->next_callback);
                                        }});
    }
    auto repeatAction = [weak](const eng::TouchEvent*) {
        if (auto s = live(weak)) s->closeCongrat(s->repeat_callback);
    };
    if (auto repeat = find("repeat", 262, 336, board.get()))
        GB.ih.newButtonFromElement({repeat, repeatAction});
    // The back key shares the repeat action and gets it even if the repeat picture is not found.
    // It has no touch to pass, so the action must not use its event.
    GB.onKeyBack = [repeatAction] { repeatAction(nullptr); };

    board->alpha = 0;

    StepChains chains;
    for (int i = 1; i <= 3; ++i) find("star_congrat_gray", float(266 + 55 * i), 74, board.get());
    for (int i = 1; i <= stars; ++i) {
        auto gold = find("star_congrat", float(266 + 55 * i), 74, board.get());
        if (!gold) continue;
        gold->alpha = 0;
        imghelper::position_by_anchors(*gold, 0.5f, 0.5f);
        gold->xScale = gold->yScale = 0.1f;
        eng::TransitionParams grow;
        grow.xScale = grow.yScale = 1;
        grow.easing = eng::Easing::OutElastic;
        // The steps to alpha 0 change nothing and serve as waits: 500 ms while the board appears,
        // then 300 ms per star. Star 1 shows after 500 + 300 + 1 = 801 ms, star 2 after 1101 and
        // star 3 after 1401.
        chains["star" + std::to_string(i)] =
            chainOf({step(gold, 500, alphaTo(0)), step(gold, 300.0 * i, alphaTo(0)),
                     step(gold, 1, alphaTo(1)), step(gold, 500, grow)});
    }
    for (int i = 0; i < 2; ++i)
        if (rays[i])
            chains["rays" + std::to_string(i + 1)] =
                chainOf({step(rays[i], 1000, alphaTo(0)), step(rays[i], 1500, alphaTo(1))});
    chains["board"] = chainOf({step(board, 500, alphaTo(1))});
    if (murlo) {
        eng::TransitionParams slide;
        slide.x = -27;
        slide.y = 233;
        slide.easing = eng::Easing::OutQuad;
        chains["murlo"] = chainOf({step(murlo, 500, alphaTo(1)), step(murlo, 500, slide)});
    }
    congrat_animation = GB.ah.newAnimationHelper("congrat_anim");
    congrat_animation->startAnimation(std::move(chains), std::nullopt, 0, [] {});

    GB.sfx.play(GB.sfx.congrat_theme, {eng::Mixer::kMusicChannel, 0});
}

// The callers pass a member of this object by reference, so a copy of it and a shared hold on the
// object are both taken before cleanUp. The stars are counted first too, as the count comes from
// the star pictures themselves.
void painthelper::closeCongrat(const std::function<void(int)>& cb) {
    auto keep = self_.lock();
    auto fn = cb;  // the callback may release this instance
    const int stars = activeStarsCount();
    cleanUp();  // closes the board and gives the back key back
    if (fn) fn(stars);
}

void painthelper::congrat_onEnterFrame(const FrameEvent&) {
    if (!particles) return;
    // Set before update so that stars emitted in this frame can take the new speed, anywhere from
    // 251 to 600.
    particles->setTypeProperty("Stars", "startSpeed", 250 + GB.rng->between(1, 350));
    particles->update();
}
