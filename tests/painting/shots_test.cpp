#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/painting/paint_fixture.h"

using namespace painttest;

namespace {

// A picture played through on the real art, checked on rendered pixels. With
// ZOLVY_PAINT_SHOTS set to a folder, the three moments are also written there as PNGs.
struct Shots : PaintFixture {
    void shot(const std::string& name) {
        const char* dir = std::getenv("ZOLVY_PAINT_SHOTS");
        if (!dir || !*dir) return;
        EXPECT_TRUE(h->screenshot((fs::path(dir) / (name + ".png")).string()));
    }
    int liveOf(const std::string& emitter) {
        int n = 0;
        for (std::size_t i = 0; i < ps->maxParticles(); ++i) {
            auto* p = ps->particleAt(i);
            if (p && p->emitter() == emitter && p->y > 0 && p->y < 480) ++n;
        }
        return n;
    }
};

}  // namespace

TEST_F(Shots, PaintingBubbleStageAndBoard) {
    auto bg = GB.ih.findInSheets(
        "bg", GB.ih.collectSheets("res", {AtlasEntry{"res.color.color_bg", std::nullopt}}), -27,
        -61);
    ASSERT_TRUE(bg);
    scene->insert(1, bg);
    start(gridPieces({{"c1", 4}, {"c3", 3}, {"c6", 3}}));

    // Seven of ten pieces: the c1 group and the c3 group, two stars, yellow water.
    for (const char* key : {"c1", "c3"}) {
        h->wait(1000);
        choosePot(*palette::keyNumber(key));
        for (const auto& p : inst->pieces.at(key)) tapPiece(p);
    }
    h->wait(1200);
    ASSERT_EQ(inst->activeStarsCount(), 2);
    EXPECT_GT(liveOf("BulbBubbleEmitter"), 0);
    eng::Color water = h->pixelAt(22, 400);
    EXPECT_GT(water.r, 0.8f);
    EXPECT_GT(water.g, 0.6f);
    EXPECT_LT(water.b, 0.5f);
    // An uncovered piece shows the picture; a covered one its white cover.
    auto [ux, uy] = centre(inst->pieces.at("c1")[0]);
    auto [cx, cy] = centre(inst->pieces.at("c6")[0]);
    EXPECT_LT(h->pixelAt(ux, uy).g, 0.2f);  // red
    EXPECT_GT(h->pixelAt(cx, cy).g, 0.7f);  // white
    shot("1-painting");

    h->wait(1000);
    choosePot(6);
    for (const auto& p : inst->pieces.at("c6")) tapPiece(p);
    h->wait(3400);  // the first bubbles are down, the hint carries for the second time
    EXPECT_GT(liveOf("BubbleEmitter"), 0);
    shot("2-bubbles");

    for (const auto& key : std::vector<std::string>(inst->all_colors)) {
        for (int i = 0; i < 3; ++i) {
            auto& pot = inst->buttons.at(key).img;
            auto d = std::make_shared<painthelper::Drop>();
            d->color = key;
            d->img = GB.ih.findInSheets("kras" + std::to_string(*palette::keyNumber(key)),
                                        inst->sheets, 0, 0, inst->front_group.get());
            d->img->xScale = d->img->yScale = 0.4f;
            d->img->x = pot->x - 0.2f * d->img->width();
            d->img->y = pot->y - 0.2f * d->img->height();
            d->isFocus = true;
            eng::TouchEvent e;
            e.phase = "ended";
            inst->onDropTouch(d, e);
        }
    }
    ASSERT_TRUE(inst->congrat_group);
    h->wait(3000);
    EXPECT_GT(liveOf("E1"), 0);
    shot("3-board");
}
