// Wolf mode: the picture starts finished, the wolf's paw smears batches of pieces with wrong
// colours, and the child repairs each one with the pot of its own colour.
#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "game/globals.h"
#include "game/painting/painthelper.h"

namespace {
// Half of the 480 screen height; a centre at exactly 240 counts as the lower half, so the paw
// comes from the bottom.
constexpr float kCentreLine = 240;  // pieces centred above it are reached from the top
constexpr float kBottom = 480;
constexpr int kMinBrightness = 40, kMaxBrightness = 220;  // of 255

// The step's next key is left unset here; fillRandomPieces links the steps once the whole chain is
// built.
AnimationStep stepOf(std::shared_ptr<eng::DisplayObject> el, eng::TransitionParams p, double ms,
                     eng::Easing easing = eng::Easing::Linear) {
    p.time = ms;
    p.easing = easing;
    AnimationStep s;
    s.element = std::move(el);
    s.params = std::move(p);
    return s;
}
}  // namespace

// The batch size is corrected first because the count is then rounded by it, and a batch of at
// least 1 keeps the division and the remainder valid.
void painthelper::checkWolfSettings() {
    // Batches follow one another by whole batches: a batch larger than the picture, or a
    // count that is no multiple of it, would leave the last pieces unable to end the game.
    const int n = std::max(1, getAllPiecesCount(pieces));
    if (volk_paint_num < 1 || volk_paint_num > n) {
        eng::logError("painthelper: volk_paint_num " + std::to_string(volk_paint_num) +
                      " does not fit " + std::to_string(n) + " pieces");
        volk_paint_num = std::clamp(volk_paint_num, 1, n);
    }
    if (num_pieces_to_color < volk_paint_num || num_pieces_to_color % volk_paint_num != 0) {
        // Rounds up to whole batches, and to one batch at least: 10 pieces in batches of 4 give
        // (10 + 3) / 4 = 3 batches, so 12; a count of 0 gives 4.
        const int fixed = std::max(1, (num_pieces_to_color + volk_paint_num - 1) / volk_paint_num) *
                          volk_paint_num;
        eng::logError("painthelper: num_pieces_to_color " + std::to_string(num_pieces_to_color) +
                      " is no multiple of the batch; " + std::to_string(fixed) + " are asked");
        num_pieces_to_color = fixed;
    }
}

// The head's animation acts as the timer for the first batch: its completion stops the head's
// frame updates and calls fillRandomPieces with the full count.
void painthelper::startWolfHead() {
    AnimationParams ap;
    ap.path = "res/paint/anim_volk_head.json";
    ap.group = front_group.get();
    ap.sheet = std::shared_ptr<eng::ImageSheet>();
    ap.sheet_info = std::shared_ptr<const Descriptor>();
    ap.sheet_list = sheets;
    ap.x = 1000;
    ap.y = 240;
    ap.speed = 2;
    ap.loop = false;
    ap.offscreen = true;  // it starts beyond the right edge
    const SheetList list = sheets;
    ap.create_image_callback = [list](const eng::RegionAttachment& att) {
        const std::string frame = att.name == "eyes"   ? "volk_eyes"
                                  : att.name == "head" ? "volk_head"
                                                       : att.name;
        return std::shared_ptr<eng::DisplayObject>(GB.ih.findInSheets(frame, list, 0, 0));
    };
    // The callback holds the helper weakly, so a head that finishes after the helper has gone does
    // nothing.
    std::weak_ptr<painthelper> weak = self_;
    ap.onComplete = [weak] {
        auto s = live(weak);
        if (!s) return;
        enterframe_remove(s->volk_head.update_animations);
        s->fillRandomPieces(s->pieces, s->front_group, s->num_pieces_to_color, s->volk_paint_num);
    };
    volk_head = GB.ih.setAnimation(std::move(ap));
    if (!volk_head.update_animations) {
        // No head to watch (its file is damaged): the paw comes at once.
        eng::logError("painthelper: no wolf head animation; the first batch starts now");
        fillRandomPieces(pieces, front_group, num_pieces_to_color, volk_paint_num);
    }
}

// Picks a smear that never matches the piece's own colour. With r from 1 to 10, a clash moves two
// colours on and wraps: 3 becomes 5, 8 becomes 10, 9 becomes 1 and 10 becomes 2.
std::string painthelper::smearColor(int r, const std::string& own) {
    if (palette::keyOf(r) == own) return palette::keyOf((r + 1) % 10 + 1);
    return palette::keyOf(r);
}

// Returns null when the piece has no frame, and callers must allow for that. A key outside c1 to
// c10 leaves the fill colour alone but still gets a random brightness.
std::shared_ptr<eng::Image> painthelper::getImageWithColor(const PieceRecord& piece,
                                                           const std::string& key) {
    auto img = find(piece.path, float(piece.x), float(piece.y));
    if (!img) return nullptr;
    if (auto n = palette::keyNumber(key)) {
        const auto& c = palette::colors[size_t(*n - 1)];
        img->setFillColor(float(c.r) / 255, float(c.g) / 255, float(c.b) / 255);
    }
    img->setBrightness(float(GB.rng->between(kMinBrightness, kMaxBrightness)) / 255);
    return img;
}

// The mask is detached so that fillRandomPieces can insert it after the smear, which puts it on
// top.
std::shared_ptr<eng::Rect> painthelper::getMaskPiece(const PieceRecord& piece) {
    auto mask = createMask(piece, nullptr);
    mask->removeSelf();
    return mask;
}

// Smears one batch and wires its repair. The counter is the number of repairs still needed in the
// whole game, not in this batch. Every call lists all the pieces afresh, so a piece is never drawn
// twice within a batch, but a later batch may draw it again.
void painthelper::fillRandomPieces(const PiecesTable& table,
                                   const std::shared_ptr<eng::Group>& group, int counter,
                                   int batchSize) {
    auto batch = std::make_shared<Batch>();
    // The helper's list keeps the batch alive; the touch listeners hold it only weakly and do
    // nothing once it has gone.
    batches.push_back(batch);
    batch->counter = counter;
    const int n = getAllPiecesCount(table);
    for (int i = 1; i <= n; ++i) batch->ordinals.push_back(i);
    quickshuffle(batch->ordinals);

    batch->paw = find("volk_hand", 0, kBottom, lapa_group.get());
    // Without its frame an empty stand-in keeps the paw's timing, so the pieces still open.
    if (!batch->paw) lapa_group->insert(batch->paw = GB.engine->newGroup());
    batch->paw->alpha = 0;

    std::weak_ptr<painthelper> weak = self_;
    std::weak_ptr<Batch> wb = batch;
    StepChain chain;
    int key = 1;
    const int count = std::min(n, batchSize);
    for (int i = 0; i < count && !batch->ordinals.empty(); ++i) {
        // Draws a position counted from 1 and erases it, which is what keeps the pieces of a batch
        // distinct.
        const int at = GB.rng->between(1, int(batch->ordinals.size()));
        const int ordinal = batch->ordinals[size_t(at - 1)];
        batch->ordinals.erase(batch->ordinals.begin() + (at - 1));

        const PieceRecord* piece = nullptr;
        std::string group_key;
        // Turns the ordinal into a piece by counting through the groups in key order: if c1 has 3
        // pieces, ordinal 4 is the first piece of c2.
        int seen = 0;
        for (const auto& [k, list] : table) {
            for (const auto& rec : list)
                if (++seen == ordinal) {
                    piece = &rec;
                    group_key = k;
                }
        }
        if (!piece) continue;

        auto smear = getImageWithColor(*piece, smearColor(GB.rng->between(1, 10), group_key));
        auto mask = getMaskPiece(*piece);
        if (smear) {
            // Smear and mask both start invisible; the paw's steps below reveal them one after the
            // other.
            smear->alpha = 0;
            group->insert(smear);
        }
        mask->alpha = 0;
        group->insert(mask);
        // The mask owns this listener, so a strong pointer to the mask inside it would be a cycle
        // that is never released.
        std::weak_ptr<eng::Rect> wm = mask;
        mask->addTouchListener([weak, wb, wm, smear, k = group_key](eng::TouchEvent& e) {
            auto s = live(weak);
            auto b = wb.lock();
            auto m = wm.lock();
            if (!s || !b || !m) return false;
            s->pieceRule(k, b->hold, m, smear, e, [&s, &b] {
                --b->counter;
                s->water_level += 1;
                s->updateWaterLevel();
                // Zero is tested first because 0 is also a multiple of the batch size and would
                // start another batch. With 12 repairs in batches of 4, new batches start at 8 and
                // 4, taking that count over, and the game ends at 0.
                if (b->counter == 0) {
                    s->left_pieces_count = 0;
                    s->startBulbExplode();
                    s->endQuest(s->pieces);
                } else if (b->counter % s->volk_paint_num == 0) {
                    s->fillRandomPieces(s->pieces, s->front_group, b->counter, s->volk_paint_num);
                }
            });
            return false;  // the touch goes on to whatever lies below
        });

        // The paw's top-left corner is its fingertip and its pivot.
        const float cx = piece->x + (smear ? smear->width() : float(piece->w)) / 2;
        const float cy = piece->y + (smear ? smear->height() : float(piece->h)) / 2;
        // The paw enters from the nearer edge, turned by 180 degrees when it comes from the top: y
        // 100 with height 60 centres at 130, so its edge is 0; y 300 with height 80 centres at
        // 340, so its edge is 480.
        const bool fromBelow = cy >= kCentreLine;
        const float edge = fromBelow ? kBottom : 0;
        eng::TransitionParams show, reach, tint, open, back;
        show.alpha = 1;
        show.rotation = fromBelow ? 0 : 180;
        show.x = cx;
        show.y = edge;
        reach.y = cy;
        // Without a smear this step runs on the mask and leaves its alpha at 0, so it only fills
        // its 100 ms.
        tint.alpha = smear ? 1 : 0;
        open.alpha = 0.1f;
        back.y = edge;
        // Five steps per piece, keyed 1 to 5, then 6 to 10 and so on: place the paw at the edge,
        // reach, show the smear, open the mask, go back. The mask opens only after the colour is
        // fully shown. The times add up to 602 ms a piece.
        chain[key] = stepOf(batch->paw, show, 1, eng::Easing::InOutSine);
        chain[key + 1] = stepOf(batch->paw, reach, 250);
        chain[key + 2] =
            stepOf(smear ? std::shared_ptr<eng::DisplayObject>(smear) : mask, tint, 100);
        chain[key + 3] = stepOf(mask, open, 1);
        chain[key + 4] = stepOf(batch->paw, back, 250);
        key += 5;
    }
    // Each step points to the following key; the last keeps no next, which ends the chain.
    for (auto it = chain.begin(); it != chain.end(); ++it)
        if (std::next(it) != chain.end()) it->second.next = std::next(it)->first;

    batch->anim = GB.ah.newAnimationHelper("lapa_anim");
    std::weak_ptr<eng::DisplayObject> wp = batch->paw;
    // One chain drives the paw, the smears and the masks, so the pieces are smeared strictly in
    // turn. The paw is removed when the chain is done.
    batch->anim->startAnimation({{"paw", std::move(chain)}}, std::nullopt, 1, [wp] {
        if (auto paw = wp.lock()) paw->removeSelf();
    });
}
