// The bubble stage: paint drops ride falling bubbles and are dragged into their pots.
#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "game/globals.h"
#include "game/painting/painthelper.h"

namespace {
constexpr float kDropScale = 0.4f;
// Half a drop's drawn size as a share of its full width or height: a picture 100 wide is drawn 40
// wide, and taking 100 * 0.2 = 20 from x centres it on a point.
constexpr float kHalfDrop = kDropScale / 2;
constexpr int kDropsPerPot = 3;
constexpr float kPotStep = 0.15f;
}  // namespace

// Sets the stage up in order: the colour lists first, then the pots built from them, then the
// frame function and the emitters. After that carryDrop hangs drops on bubbles, onBubbleTouch
// hands them to the finger and dropTest counts them into the pots until none lacks a drop.
void painthelper::endQuest(const PiecesTable&) {
    if (callback) callback(activeStarsCount());

    all_colors.clear();
    for (const auto& [key, list] : pieces) all_colors.push_back(key);
    quickshuffle(all_colors);
    // The working copy: dropTest takes a colour out once its pot is full, and carryDrop draws the
    // colours of new drops from what is left.
    minimized_colors = all_colors;

    // Handlers stored outside this object hold it weakly and ask live() on each call, so they
    // neither prolong its life nor use it once it is gone.
    std::weak_ptr<painthelper> weak = self_;
    for (const auto& key : all_colors) {
        auto it = colors.find(key);
        if (it == colors.end()) continue;
        const auto& slot = it->second;
        Pot pot;
        pot.color_key = key;
        pot.img =
            find("kras" + std::to_string(slot.N), slot.plain.x, slot.plain.y, front_group.get());
        if (pot.img) {
            ButtonParams bp;
            bp.btn = pot.img;
            bp.onRelease = [](const eng::TouchEvent*) {};
            bp.clickScale = 1;
            pot.button = GB.ih.newButtonFromElement(bp);
            pot.button->disableClick = true;
        }
        auto old = buttons.find(key);
        // A picture from an earlier entry under this key has to leave the screen before the entry
        // is overwritten, as the map holds no reference to it afterwards.
        if (old != buttons.end() && old->second.img) old->second.img->removeSelf();
        buttons[key] = pot;
    }
    for (const auto& key : minimized_colors) {
        auto& pot = buttons[key];
        if (pot.img) pot.img->xScale = pot.img->yScale = 1 - kDropsPerPot * kPotStep;
        pot.scaleCoef = kDropsPerPot;
    }

    drag_onEnterFrameCallback = makeFrameFn([weak](const FrameEvent&) {
        if (auto s = live(weak)) s->dragFrame();
    });
    enterframe_add(drag_onEnterFrameCallback);

    if (particles) {
        using nlohmann::json;
        particles->createEmitter("BubbleEmitter", 400, -150, 0, true);
        particles->createEmitter("SparkEmitter", 400, 300, 0, false);
        particles->createParticleType(
            "Bubbles", json{{"image", imghelper::fileIn("", "res/gfx_particles/bubble.png")},
                            {"imageWidth", 128},
                            {"imageHeight", 128},
                            {"startSpeed", 1},
                            {"startScale", 1},
                            {"scaleVariation", 0},
                            {"scaleInSpeed", 0},
                            {"maxScale", 0},
                            {"startAlpha", 1},
                            {"fadeInSpeed", 2},
                            {"fadeOutSpeed", 0.01},
                            {"fadeOutDelay", 500},
                            {"weight", 0.1},
                            {"killOutsideScreen", false},
                            {"emissionShape", 1},
                            {"emissionRadius", 250},
                            {"lifeTime", 4000},
                            {"tint", {0.82, 0.82, 1}},
                            {"blend", "add"}});
        particles->createParticleType(
            "Sparks", json{{"image", imghelper::fileIn("", "res/gfx_particles/spark.png")},
                           {"imageWidth", 8},
                           {"imageHeight", 32},
                           {"startSpeed", 350},
                           {"speedChange", -2},
                           {"rotation", "alongFlight"},
                           {"startAlpha", 0.75},
                           {"fadeOutSpeed", -1},
                           {"fadeOutDelay", 1},
                           {"startScale", 0.5},
                           {"scaleVariation", 0.5},
                           {"scaleOutSpeed", -3},
                           {"scaleOutDelay", 1},
                           {"weight", 0.5},
                           {"emissionShape", 3},
                           {"emissionRadius", 50},
                           {"killOutsideScreen", true},
                           {"lifeTime", 1000},
                           {"tint", {0.82, 0.82, 1}},
                           {"blend", "screen"}});
        particles->attachParticleType("BubbleEmitter", "Bubbles", 1, 99999, 500);
        particles->attachParticleType("SparkEmitter", "Sparks", 20, 0, 0);
        particles->setTypeTouchHandler("Bubbles", [weak](eng::Particle& p, eng::TouchEvent& e) {
            auto s = live(weak);
            return s ? s->onBubbleTouch(p, e) : false;
        });
        front_group->insert(particles->emitter("BubbleEmitter")->group());
        front_group->insert(particles->emitter("SparkEmitter")->group());
        particles->startEmitter("BubbleEmitter");
    }

    auto tut = GB.GD.settings.find("show_tutorial");
    // Only a stored boolean false suppresses the tutorial; a missing entry or one of another type,
    // such as the number 0, still shows it.
    if (tut == GB.GD.settings.end() || !(tut->is_boolean() && !tut->get<bool>())) startTutorial();
}

// Works on one bubble per call: the first call hangs a drop on it, later calls move the drop
// along, and a bubble past the bottom is retired together with its drop. The bubble's data slot
// owns the drop while it rides.
void painthelper::carryDrop(eng::Particle& p) {
    auto* held = std::any_cast<std::shared_ptr<Drop>>(&p.data);
    std::shared_ptr<Drop> drop = held ? *held : nullptr;
    if (p.y + p.height() > 750) {
        if (drop && drop->img) drop->img->removeSelf();
        p.data.reset();
        p.retire();
        return;
    }
    if (!drop) {
        if (minimized_colors.empty()) return;
        const std::string key =
            minimized_colors[size_t(GB.rng->between(1, int(minimized_colors.size())) - 1)];
        const auto& slot = colors.at(key);
        drop = std::make_shared<Drop>();
        drop->color = key;
        drop->img = find("kras" + std::to_string(slot.N), 0, 0, front_group.get());
        if (!drop->img) return;
        drop->img->xScale = drop->img->yScale = kDropScale;
        // Out of sight above the visible area for its first frame.
        const float top = float(getYOffset());
        drop->img->x = -kHalfDrop * drop->img->width();
        drop->img->y = -kHalfDrop * drop->img->height() - 50 + top;
        p.data = drop;
        // Both entries are weak. Once the bubble lets go of its data the drop expires, yet its
        // picture can still stand in front_group, and this record is how dropOrphans finds it.
        riding_drops.emplace_back(drop, drop->img);
        return;
    }
    if (drop->img) {
        drop->img->x = p.x - kHalfDrop * drop->img->width();
        drop->img->y = p.y - kHalfDrop * drop->img->height();
    }
}

// Clears up after bubbles that ended without passing through carryDrop's bottom check or
// onBubbleTouch: where the drop has expired but its picture still exists, the picture is removed
// too.
void painthelper::dropOrphans() {
    for (auto it = riding_drops.begin(); it != riding_drops.end();) {
        if (it->first.expired()) {
            if (auto img = it->second.lock()) img->removeSelf();
            it = riding_drops.erase(it);
        } else {
            ++it;
        }
    }
}

bool painthelper::onBubbleTouch(eng::Particle& bubble, eng::TouchEvent& e) {
    const float bx = bubble.x, by = bubble.y;
    auto* held = std::any_cast<std::shared_ptr<Drop>>(&bubble.data);
    // This local copy keeps the drop alive between the reset of the bubble's data and its entry
    // into dropsInHand.
    std::shared_ptr<Drop> drop = held ? *held : nullptr;
    bubble.data.reset();
    bubble.retire();
    riding_drops.erase(std::remove_if(riding_drops.begin(), riding_drops.end(),
                                      [&](const auto& r) { return r.first.lock() == drop; }),
                       riding_drops.end());

    if (!sound_drop.empty() && GB.mixer) {
        const int i = GB.rng->between(1, int(sound_drop.size()));
        if (sound_drop[size_t(i - 1)] != eng::SoundId::None)
            GB.mixer->playSound(sound_drop[size_t(i - 1)]);
    }
    if (particles) {
        if (auto* em = particles->emitter("SparkEmitter")) {
            em->x = bx;
            em->y = by;
        }
        particles->startEmitter("SparkEmitter");
    }
    // A bubble popped before it got its drop just bursts.
    if (drop && drop->img) {
        std::weak_ptr<painthelper> weak = self_;
        std::weak_ptr<Drop> wd = drop;
        // The drop owns its picture and the picture owns this listener, so capturing the drop
        // strongly would close a ring that frees none of them. Ownership rests with dropsInHand
        // until forgetDrop.
        drop->img->addTouchListener([weak, wd](eng::TouchEvent& ev) {
            auto s = live(weak);
            auto d = wd.lock();
            return s && d ? s->onDropTouch(d, ev) : true;
        });
        GB.engine->setFocus(drop->img.get(), e.id);
        drop->stage = Drop::Stage::Held;
        drop->touchId = e.id;
        // The drag list and the touch listener keep the drop alive from here on.
        dropsInHand.push_back(drop);
        // The touch that popped the bubble is replayed on the drop with the target exchanged, so a
        // began enters it in drag_list and sets its first position without the player lifting the
        // finger.
        eng::TouchEvent ev = e;
        ev.target = drop->img.get();
        onDropTouch(drop, ev);
    }
    return true;
}

// Takes a drop through held and falling: began seizes it, a move only renews the wanted position,
// and ended or cancelled lets go and runs dropTest. Every path reports the touch as handled.
bool painthelper::onDropTouch(const std::shared_ptr<Drop>& drop, eng::TouchEvent& e) {
    if (!drop->img) return true;
    // A held drop follows only its own touch: another finger passing over it lets it be.
    if (drop->isFocus() && e.id != drop->touchId) return true;
    if (e.phase == "began") {
        // A falling drop caught again stops falling: the finger moves it from here on.
        if (drop->stage == Drop::Stage::Falling) drop->fall.cancel();
        GB.engine->setFocus(drop->img.get(), e.id);
        drop->stage = Drop::Stage::Held;
        drop->touchId = e.id;
        if (std::find(drag_list.begin(), drag_list.end(), drop) == drag_list.end())
            drag_list.push_back(drop);
    } else if ((e.phase == "ended" || e.phase == "cancelled") && drop->isFocus()) {
        GB.engine->setFocus(nullptr, e.id);
        drop->stage = Drop::Stage::Falling;  // unless the test below lands it
        // Taken out before dropTest so that dragFrame no longer writes to the position that the
        // fall is about to animate.
        drag_list.erase(std::remove(drag_list.begin(), drag_list.end(), drop), drag_list.end());
        dropTest(drop);
    }
    // Puts the drop's centre under the finger: for a picture 100 wide and e.x = 300 the left edge
    // goes to 280. The picture itself moves in dragFrame.
    drop->colornewx = e.x - kHalfDrop * drop->img->width();
    drop->colornewy = e.y - kHalfDrop * drop->img->height();
    return true;
}

void painthelper::dragFrame() {
    for (auto& d : drag_list) {
        if (!d->colornewx || !d->colornewy || !d->img) continue;
        d->img->x = *d->colornewx;
        d->img->y = *d->colornewy;
        d->colornewx.reset();
        d->colornewy.reset();
    }
}

void painthelper::dropTest(const std::shared_ptr<Drop>& drop) {
    auto& img = drop->img;
    auto it = buttons.find(drop->color);
    bool landed = false;
    if (it != buttons.end() && it->second.img) {
        Pot& pot = it->second;
        const double px = pot.img->x, py = pot.img->y;
        const double cx = double(img->x) + double(img->width()) * img->xScale / 2;
        const double cy = double(img->y) + double(img->height()) * img->yScale / 2;
        // Bounds included; the slack only absorbs float rounding of the drop's place.
        constexpr double kReach = 30 + 1e-3;
        // A full pot refuses further drops, so a fourth one of its colour falls like a miss. With
        // the pot at x = 200 the drop's centre may lie from 170 to 230, and likewise in y.
        if (std::fabs(cx - px) <= kReach && std::fabs(cy - py) <= kReach && pot.scaleCoef > 0) {
            landed = true;
            --pot.scaleCoef;
            eng::TransitionParams p;
            p.xScale = p.yScale = 1 - kPotStep * float(pot.scaleCoef);
            p.time = 500;
            GB.transitions->to(pot.img, p);
            img->removeSelf();
            forgetDrop(drop);
            bool anyLacking = false;
            // The colour just filled is still in the list here but its count is 0, so the test is
            // right even before the erase below.
            for (const auto& key : minimized_colors) {
                auto b = buttons.find(key);
                if (b != buttons.end() && b->second.scaleCoef > 0) anyLacking = true;
            }
            if (!anyLacking) {
                const int stars = activeStarsCount();
                enterframe_remove(drag_onEnterFrameCallback);
                congrat(stars);
                return;
            }
            // Keeps carryDrop from hanging more drops of a finished colour on bubbles; those
            // already riding keep theirs.
            if (pot.scaleCoef == 0)
                minimized_colors.erase(
                    std::remove(minimized_colors.begin(), minimized_colors.end(), drop->color),
                    minimized_colors.end());
        }
    }
    if (!landed) {
        eng::TransitionParams p;
        p.y = 900;
        p.time = 1000;
        std::weak_ptr<eng::Image> weak = img;
        auto self = self_;
        std::weak_ptr<Drop> wd = drop;
        p.onComplete = [weak, self, wd] {
            if (auto i = weak.lock()) i->removeSelf();
            auto s = live(self);
            auto d = wd.lock();
            if (s && d) s->forgetDrop(d);
        };
        drop->stage = Drop::Stage::Falling;
        // Kept so that onDropTouch can cancel the fall when the drop is caught on its way down.
        drop->fall = GB.transitions->to(img, p);
    }
}

// Gives up the owning reference. The argument must not refer to an element of dropsInHand itself,
// because std::remove shifts the elements while it still compares with it.
void painthelper::forgetDrop(const std::shared_ptr<Drop>& drop) {
    dropsInHand.erase(std::remove(dropsInHand.begin(), dropsInHand.end(), drop), dropsInHand.end());
}

// Shows a hand and a bubble making the same move, 136 to the right and 79 up, so they stay
// together although each has its own chain.
void painthelper::startTutorial() {
    auto bubble = find("tutor_bubble", 500, 85, front_group.get());
    auto hand = find("tutor_hand", 554, 139, front_group.get());
    if (!bubble || !hand) return;
    bubble->alpha = hand->alpha = 0;
    // Three runs of: reset, fade in, carry towards the upper pots, fade out.
    auto chainFor = [](const std::shared_ptr<eng::Image>& el, float fx, float fy, float tx,
                       float ty) {
        StepChain c;
        int k = 0;
        auto add = [&](eng::TransitionParams p, double ms) {
            p.time = ms;
            AnimationStep s;
            s.element = el;
            s.params = std::move(p);
            // Three runs of four steps give 12, numbered 0 to 11, and the last has no successor. A
            // run lasts 500 + 300 + 1000 + 300 = 2100 ms, the whole chain 6300 ms.
            if (k < 11) s.next = k + 1;
            c[k++] = std::move(s);
        };
        for (int run = 0; run < 3; ++run) {
            eng::TransitionParams reset, in, carry, out;
            reset.alpha = 0;
            reset.x = fx;
            reset.y = fy;
            in.alpha = 1;
            carry.x = tx;
            carry.y = ty;
            carry.easing = eng::Easing::InOutQuad;
            out.alpha = 0;
            add(reset, 500);
            add(in, 300);
            add(carry, 1000);
            add(out, 300);
        }
        return c;
    };
    tutor_animation = GB.ah.newAnimationHelper("tutor_anim");
    tutor_animation->startAnimation({{"hand", chainFor(hand, 554, 139, 690, 60)},
                                     {"bubble", chainFor(bubble, 500, 85, 636, 6)}},
                                    std::nullopt, 0, [] {
                                        GB.GD.settings["show_tutorial"] = false;
                                        GB.GD.save();
                                    });
}
