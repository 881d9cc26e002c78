/*
 * Builds a picture's colouring board, applies the touch rules and tears the board down. init makes
 * an instance, places the picture, pots and flask, and registers the frame function last. Touches
 * on pots set current_color; touches on pieces go through pieceRule, which compares it with the
 * piece's colour and changes the hold, the water level or the count of pieces left. At zero pieces
 * the bubble stage begins, and onEnterFrame moves its particles and the water's colour fade.
 * Handlers reach the instance through weak references checked by live, so cleanUp must run when
 * the picture is left.
 */
#include "game/painting/painthelper.h"

#include <utility>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "game/framework/params.h"
#include "game/globals.h"

std::shared_ptr<painthelper> painthelper::init(PaintParams& params) const {
    // Runs before anything is built, because the code below dereferences these optionals and
    // pointers without testing them again.
    check_required_params({{"pieces", params.pieces.has_value()},
                           {"group", params.group != nullptr},
                           {"level_image", params.level_image != nullptr},
                           {"need_next_button", bool(params.need_next_button)},
                           {"onEndLevel", bool(params.onEndLevel)},
                           {"onNextLevel", bool(params.onNextLevel)},
                           {"onRepeatLevel", bool(params.onRepeatLevel)},
                           {"mask_prefix", params.mask_prefix.has_value()},
                           {"sheets", params.sheets.has_value()}});
    if (!params.game_type) params.game_type = 1;
    if (!params.num_pieces_to_color) params.num_pieces_to_color = getAllPiecesCount(*params.pieces);
    if (!params.volk_paint_num) params.volk_paint_num = 1;

    auto self = std::make_shared<painthelper>();
    // Set before any mask or pot is made: their handlers copy this reference, and from an empty
    // one they would find no instance and do nothing. It is weak so that the instance does not own
    // itself.
    self->self_ = self;
    self->particles = GB.particles;
    self->game_type = *params.game_type;
    self->sheets = *params.sheets;
    self->mask_prefix = *params.mask_prefix;
    std::weak_ptr<painthelper> weak = self;
    // Removed by cleanUp, so they need no guard of their own.
    self->onEnterFrameCallback = makeFrameFn([weak](const FrameEvent& e) {
        if (auto s = weak.lock()) s->onEnterFrame(e);
    });
    self->congrat_onEnterFrameCallback = makeFrameFn([weak](const FrameEvent& e) {
        if (auto s = weak.lock()) s->congrat_onEnterFrame(e);
    });

    // The paw's group above everything else of the picture.
    self->front_group = GB.engine->newGroup();
    params.group->insert(self->front_group);
    self->lapa_group = GB.engine->newGroup();
    params.group->insert(self->lapa_group);

    self->callback = params.onEndLevel;
    self->next_callback = params.onNextLevel;
    self->repeat_callback = params.onRepeatLevel;
    self->should_show_next_button = params.need_next_button;
    self->paint = params.level_image;
    // Index 0 puts the picture beneath all that front_group receives later, such as masks, covers
    // and pots.
    self->front_group->insert(0, self->paint);
    self->paint->alpha = 0;

    self->pieces = *params.pieces;
    self->num_pieces_to_color = *params.num_pieces_to_color;
    self->volk_paint_num = *params.volk_paint_num;
    // Must come before left_pieces_count is taken, since the check may change num_pieces_to_color.
    if (self->game_type == 2) self->checkWolfSettings();
    self->left_pieces_count = self->num_pieces_to_color;
    // Pot numbers start at 1 and the array at 0, so pot 1 takes entry 0 and pot 10 takes entry 9.
    for (int n = 1; n <= 10; ++n) self->colors[palette::keyOf(n)] = palette::pots[size_t(n - 1)];

    if (GB.mixer) {
        const bool winphone = GB.platform && GB.platform->name() == "WinPhone";
        for (int i = 1; i <= 3; ++i) {
            self->sound_drop.push_back(GB.mixer->loadSound(imghelper::fileIn(
                "", "res/snd/drop" + std::to_string(i) + (winphone ? ".ogg" : ".mp3"))));
        }
    }

    self->water_level = 0;
    self->water_start_y = 426;
    if (self->left_pieces_count < 1) {
        // Nothing to colour would divide the flask by zero; keep one piece's step.
        eng::logError("painthelper: num_pieces_to_color must be at least 1");
        self->water_one_level_value = 342;
    } else {
        // The full height of 342 is shared among the pieces: with 20 pieces, each is worth 17.1
        // units.
        self->water_one_level_value = 342.0 / self->left_pieces_count;
    }

    if (self->game_type != 2) self->createMaskElements(self->pieces);
    self->createColorButtons(self->pieces);
    self->createBulb();
    GB.sfx.play(GB.sfx.harvest_theme, {eng::Mixer::kMusicChannel, -1});
    if (self->game_type == 2) self->startWolfHead();

    // Registered once the flask and pots exist, so the first frame finds a finished board.
    enterframe_add(self->onEnterFrameCallback);
    return self;
}

std::shared_ptr<eng::Image> painthelper::find(const std::string& name, float x, float y,
                                              eng::Group* group) const {
    return GB.ih.findInSheets(name, sheets, x, y, group);
}

int painthelper::getAllPiecesCount(const PiecesTable& pieces) {
    int n = 0;
    for (const auto& [key, list] : pieces) n += int(list.size());
    return n;
}

// The white rectangle gives the position and size, and the mask file named by mask_prefix and the
// piece's path gives the shape. An empty handler leaves the rectangle without a listener.
std::shared_ptr<eng::Rect> painthelper::createMask(const PieceRecord& piece,
                                                   eng::DisplayObject::TouchListener handler) {
    auto mask = GB.engine->newRect(float(piece.x), float(piece.y), float(piece.w), float(piece.h));
    mask->setFillColor(1, 1, 1);
    auto m =
        GB.engine->newMask(imghelper::fileIn("", "res/mask/" + mask_prefix + piece.path + ".png"));
    if (m)
        mask->setMask(m);
    else
        // The whole rectangle then takes the touches: the picture can still be finished.
        eng::logError("painthelper: no touch mask for " + piece.path);
    if (handler) mask->addTouchListener(std::move(handler));
    front_group->insert(mask);
    return mask;
}

// Gives each piece a touch mask and, when its image is found, a cover. All these pieces share the
// one hold in blocked, so only one can be held at a time across the picture.
void painthelper::createMaskElements(const PiecesTable& table) {
    std::weak_ptr<painthelper> weak = self_;
    for (const auto& [key, list] : table) {
        for (const auto& piece : list) {
            auto cover = find(piece.path, float(piece.x), float(piece.y));
            // The listener needs the mask before createMask has returned it, so it reads this
            // holder, which is filled just afterwards. The inner reference is weak, or the mask
            // would keep itself alive through its own listener.
            auto holder = std::make_shared<std::weak_ptr<eng::Rect>>();
            auto mask = createMask(piece, [weak, key = key, holder, cover](eng::TouchEvent& e) {
                auto s = live(weak);
                auto m = holder->lock();
                if (!s || !m) return false;
                // Runs once per piece: only a touch that takes the hold counts, and the end of
                // that hold removes the mask. The water is raised before the zero test, so the
                // last piece fills its share before the flask bursts.
                s->pieceRule(key, s->blocked, m, cover, e, [&s] {
                    --s->left_pieces_count;
                    s->water_level += 1;
                    s->updateWaterLevel();
                    if (s->left_pieces_count == 0) {
                        s->startBulbExplode();
                        s->endQuest(s->pieces);
                    }
                });
                return false;  // the touch goes on to whatever lies below
            });
            *holder = mask;
            if (cover) {
                front_group->insert(cover);
                mask->hiddenUnderNext = true;
            }
        }
    }
}

// Testing released_ as well as the reference matters because someone may still own the instance
// after cleanUp.
std::shared_ptr<painthelper> painthelper::live(const std::weak_ptr<painthelper>& weak) {
    auto s = weak.lock();
    return s && !s->released_ ? s : nullptr;
}

// The hold's own touch is handled first, then a wrong colour, then a right one. The hold belongs
// to the caller, so separate sets of pieces can each have their own.
void painthelper::pieceRule(const std::string& key, std::optional<PieceHold>& hold,
                            const std::shared_ptr<eng::Rect>& mask,
                            const std::shared_ptr<eng::Image>& image, eng::TouchEvent& e,
                            const std::function<void()>& count) {
    // False while no pot has been chosen, so touching a piece then costs water too.
    const bool right = current_color && *current_color == key;
    const bool ends = e.phase == "ended" || e.phase == "cancelled";
    if (hold && hold->isOf(e.id, mask.get())) {
        // The finger that took the hold: its piece is counted already, so whatever pot is
        // chosen by now nothing it does costs water, and its end always ends the hold.
        if (right) fillWaterColor(key);
        if (ends) {
            hold.reset();
            GB.engine->setFocus(nullptr, e.id);
            mask->removeSelf();
            if (image) image->removeSelf();
        }
        return;
    }
    if (!right) {
        // Charged per event, not per tap: with remove_water_value at 1/3, a "began" and an "ended"
        // together take 2/3 of a level.
        water_level -= remove_water_value;
        updateWaterLevel();
        return;
    }
    fillWaterColor(key);
    // A right touch that slides in from elsewhere, or a second finger during a hold, only colours
    // the water and counts nothing.
    if (e.phase != "began" || hold) return;
    GB.engine->setFocus(mask.get(), e.id);
    // Made almost invisible, not removed: the mask must stay until the end of this touch reaches
    // it and clears the hold.
    mask->alpha = 0.01f;
    if (image) image->alpha = 0.01f;
    hold = PieceHold{e.id, mask};
    count();
}

// Throws std::out_of_range for a key that is not in colors. If the image is not found, the pot is
// returned with no button and cannot be chosen.
painthelper::Pot painthelper::makeUnselectedPot(const std::string& key) {
    const auto& slot = colors.at(key);
    Pot pot;
    pot.color_key = key;
    pot.on = false;
    pot.img = find("n-kras" + std::to_string(slot.N), slot.unselected.x, slot.unselected.y,
                   front_group.get());
    if (pot.img) {
        std::weak_ptr<painthelper> weak = self_;
        ButtonParams bp;
        bp.btn = pot.img;
        bp.onRelease = [weak, key](const eng::TouchEvent*) {
            if (auto s = live(weak)) s->selectPot(key);
        };
        bp.clickScale = 1;
        pot.button = GB.ih.newButtonFromElement(bp);
    }
    return pot;
}

// Only colours that the picture's pieces use get a pot.
void painthelper::createColorButtons(const PiecesTable& table) {
    for (const auto& [key, slot] : colors) {
        if (table.find(key) == table.end()) continue;
        buttons[key] = makeUnselectedPot(key);
    }
}

// Keeps at most one pot selected. With red selected and blue tapped, red gets a new unselected
// image and button, then blue's image is swapped for its selected form, which has no button.
void painthelper::selectPot(const std::string& key) {
    // Hold the released pot's image while its own handler is running.
    auto released = buttons.count(key) ? buttons[key] : Pot{};
    for (auto& [k, pot] : buttons) {
        if (!pot.on) continue;
        // Kept aside because the next line overwrites the pot, which would lose the way to the old
        // image. Only the map's values change here, so the loop's iterators stay valid.
        auto old = pot.img;
        pot = makeUnselectedPot(k);
        if (old) old->removeSelf();
    }
    current_color = key;
    const auto& slot = colors.at(key);
    Pot sel;
    sel.color_key = key;
    sel.on = true;
    sel.img = find("v-kras" + std::to_string(slot.N), slot.selected.x, slot.selected.y,
                   front_group.get());
    buttons[key] = sel;
    if (released.img) released.img->removeSelf();
}

void painthelper::onEnterFrame(const FrameEvent&) {
    if (particles) {
        if (left_pieces_count == 0) {
            particles->setTypeProperty(
                "Bubbles", "tint",
                nlohmann::json::array({GB.rng->unit(), GB.rng->unit(), GB.rng->unit()}));
        }
        // Moves the particles before the scan below, so drops and the surface test use this
        // frame's positions.
        particles->update();
        const float surfaceY = water_top.obj ? water_top.obj->y : float(water_start_y);
        for (std::size_t i = 0; i < particles->maxParticles(); ++i) {
            eng::Particle* p = particles->particleAt(i);
            if (!p) continue;
            if (p->emitter() == "BubbleEmitter") {
                carryDrop(*p);
            } else if (p->emitter() == "BulbBubbleEmitter" && left_pieces_count > 0 &&
                       p->y < surfaceY + 7) {
                // With the surface at y 300, a bulb bubble is retired once its y is below 307.
                // When no pieces are left the test is off, and the bubbles may pass that line.
                p->retire();
            }
        }
        // Comes after update, so drops whose bubbles ended in this frame are dealt with at once.
        if (left_pieces_count == 0) dropOrphans();
    }
    // Outside the particle test, so the water's colour still fades when there is no particle
    // system.
    stepFill(water);
    stepFill(water_top);
}

// Setting released_ makes live return null, which silences handlers and callbacks that are still
// pending.
void painthelper::cleanUp() {
    stopRunning();
    released_ = true;
    blocked.reset();
    // A board built while the scene was already on its way out (the last drop landing
    // during the leaving fade) goes with the instance, and the back key it took comes back.
    if (congrat_group) {
        congrat_group->removeSelf();
        congrat_group.reset();
        // Restored only while a board is up, so a repeated call cannot overwrite a back-key
        // handler installed since.
        GB.onKeyBack = saved_onKeyBack;
    }
}

// Also removes congrat_onEnterFrameCallback, so a board that needs it must register it after this
// call.
void painthelper::stopRunning() {
    if (congrat_animation) {
        congrat_animation->stopAnimation();
        congrat_animation.reset();
    }
    if (tutor_animation) {
        tutor_animation->stopAnimation();
        tutor_animation.reset();
    }
    enterframe_remove(onEnterFrameCallback);
    enterframe_remove(congrat_onEnterFrameCallback);
    enterframe_remove(drag_onEnterFrameCallback);
    enterframe_remove(volk_head.update_animations);
    if (!sound_drop.empty()) {
        for (auto it = sound_drop.rbegin(); it != sound_drop.rend(); ++it)
            if (GB.mixer && *it != eng::SoundId::None) GB.mixer->disposeSound(*it);
        // Emptied so that a second call does not dispose of the same sounds again.
        sound_drop.clear();
    }
    // The particle system belongs to the registry and outlives this instance, so its particles
    // must not keep this picture's drops.
    if (particles) {
        for (std::size_t i = 0; i < particles->maxParticles(); ++i) {
            eng::Particle* p = particles->particleAt(i);
            if (!p || !p->data.has_value()) continue;
            // The pointer form of any_cast gives null for data of another type instead of
            // throwing. Drop images leave the display here, before clear discards the particles
            // that lead to them.
            if (auto* d = std::any_cast<std::shared_ptr<Drop>>(&p->data)) {
                if (*d && (*d)->img) (*d)->img->removeSelf();
            }
            p->data.reset();
        }
        particles->clear();
    }
    riding_drops.clear();
}
