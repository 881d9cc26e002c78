#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Mask.h"
#include "engine/log/Log.h"
#include "tests/painting/paint_fixture.h"

namespace painttest {

// The pieces table of a colour-pack level, as the art pipeline made it.
inline PiecesTable colorPieces(const std::string& level) {
    PiecesTable t;
#define ZOLVY_PIECE(pack, lvl, group, path, w, h, x, y) \
    if (level == lvl) t[group].push_back({path, w, h, x, y});
#include "pieces_color.inc"
#undef ZOLVY_PIECE
    return t;
}

// A colour-pack picture on the generated art, laid out as its level scene lays it: the
// background and the picture in a back group, the front group above it for the painting
// engine, the level's own sheet list and touch masks.
struct ColorLevel : HeadlessGame {
    static constexpr float kPictureX = 58, kPictureY = 54;

    void SetUp() override {
        res = fs::path(ZOLVY_TEST_RES) / "res";
        if (!fs::exists(res / "color" / "l01" / "l01_atlas.json")) GTEST_SKIP() << "no art built";
        makeRoot();
        boot(res, root / "data");
        if (HasFatalFailure()) return;
        eng::setLogSink([this](const std::string& level, const std::string& msg) {
            if (level == "error") errors.push_back(msg);
        });
    }
    void TearDown() override {
        eng::setLogSink(nullptr);
        masks.clear();
        HeadlessGame::TearDown();
    }

    void start(const std::string& lvl) {
        level = lvl;
        const std::string prefix = "res.color." + level;
        sheets = GB.ih.collectSheets(prefix, {level + "_atlas", level + "_paint",
                                              AtlasEntry{"res.paint.paint", std::nullopt},
                                              AtlasEntry{"res.color.color_bg", std::nullopt},
                                              AtlasEntry{"res.common", std::nullopt}});
        back = h->engine().newGroup();
        front = h->engine().newGroup();
        scene->insert(back);
        scene->insert(front);
        if (auto bg = GB.ih.findInSheets("bg", sheets, 400, 240, back.get()))
            bg->anchorX = bg->anchorY = 0.5f;
        picture = GB.ih.findInSheets("paint", sheets, kPictureX, kPictureY, back.get());
        ASSERT_TRUE(picture);
        picture->addTouchListener([this](eng::TouchEvent& e) {
            pictureTouches.push_back(e.phase);
            return false;
        });
        GB.ih.findInSheets("back_red_small", sheets, 6, 6, front.get());

        PaintParams pp;
        pp.pieces = colorPieces(level);
        ASSERT_FALSE(pp.pieces->empty()) << level << " has no pieces";
        pp.group = front;
        pp.level_image = GB.ih.findInSheets("paint", sheets, kPictureX, kPictureY, back.get());
        noteCallbacks(pp);
        pp.mask_prefix = "res_color_" + level + "_";
        pp.sheets = sheets;
        inst = GB.painthelper.init(pp);
        for (const auto& [k, list] : inst->pieces)
            for (const auto& p : list) {
                auto m = h->engine().newMask(
                    (res / "mask" / ("res_color_" + level + "_" + p.path + ".png")).string());
                ASSERT_TRUE(m) << p.path;
                masks[p.path] = m;
            }
    }

    // Whether a piece's mask takes a touch at a content point (as the engine tests it).
    bool inShape(const PieceRecord& p, float x, float y) const {
        if (x < p.x || y < p.y || x >= p.x + p.w || y >= p.y + p.h) return false;
        return masks.at(p.path)->opaqueAt((x - p.x) / float(p.w), (y - p.y) / float(p.h));
    }
    // The pieces whose shapes take a touch at a point, with 2 units to spare all round.
    std::vector<const PieceRecord*> shapesAround(float x, float y, bool& clear) const {
        std::vector<const PieceRecord*> out;
        clear = true;
        for (const auto& [k, list] : inst->pieces)
            for (const auto& p : list) {
                int n = 0;
                for (auto [dx, dy] : {std::pair{0, 0}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}})
                    n += inShape(p, x + float(dx), y + float(dy));
                if (n == 5) out.push_back(&p);
                if (n > 0 && n < 5) clear = false;  // near an edge of this shape
            }
        return out;
    }
    // A point in the middle of the piece's own shape that no other shape takes.
    std::optional<std::pair<float, float>> insidePoint(const PieceRecord& p) {
        if (auto it = inside.find(p.path); it != inside.end()) return it->second;
        std::vector<std::pair<float, float>> found;
        for (int y = p.y + 2; y < p.y + p.h - 2; y += 2)
            for (int x = p.x + 2; x < p.x + p.w - 2; x += 2) {
                bool clear = false;
                auto s = shapesAround(x + 0.5f, y + 0.5f, clear);
                if (clear && s.size() == 1 && s[0]->path == p.path)
                    found.emplace_back(x + 0.5f, y + 0.5f);
            }
        auto& at = inside[p.path];
        if (!found.empty()) at = found[found.size() / 2];
        return at;
    }
    void tapPiece(const PieceRecord& p) {
        auto at = insidePoint(p);
        ASSERT_TRUE(at) << p.path << " has no point of its own";
        h->tap(at->first, at->second);
    }
    // Colours a whole group with its pot.
    void paintGroup(const std::string& key) {
        h->wait(1000);  // past the pots' multiple-click filter
        choosePot(key);
        for (const auto& p : std::vector<PieceRecord>(inst->pieces.at(key))) tapPiece(p);
    }
    // A cover of the picture (found by where it stands), or none once it is gone.
    std::shared_ptr<eng::DisplayObject> coverOf(const PieceRecord& p) const {
        for (const auto& c : inst->front_group->children())
            if (c->x == float(p.x) && c->y == float(p.y) && !c->hasTouchListeners() &&
                c.get() != inst->paint.get())
                return c;
        return nullptr;
    }

    fs::path res;
    std::string level;
    SheetList sheets;
    std::shared_ptr<eng::Group> back, front;
    std::shared_ptr<eng::Image> picture;
    std::map<std::string, std::shared_ptr<eng::Mask>> masks;
    std::map<std::string, std::optional<std::pair<float, float>>> inside;
    std::vector<std::string> pictureTouches, errors;
};

}  // namespace painttest
