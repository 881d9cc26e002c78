#include "tests/wholegame/levels_fixture.h"

using namespace levelstest;

namespace {

TEST_F(LevelsGame, SceneLaysBackgroundPictureBackButtonAndPaintingInOrder) {
    open("color.l05");
    const auto& v = *level()->view;
    ASSERT_EQ(v.numChildren(), 2);
    auto back = std::dynamic_pointer_cast<eng::Group>(v.child(0));
    auto front = std::dynamic_pointer_cast<eng::Group>(v.child(1));
    ASSERT_TRUE(back && front);
    // The background centred on the content, the picture at its place; the second copy
    // of the picture has gone to the painting instance.
    ASSERT_EQ(back->numChildren(), 2);
    auto bg = back->child(0);
    EXPECT_EQ(bg->x, 400);
    EXPECT_EQ(bg->y, 240);
    EXPECT_EQ(bg->anchorX, 0.5f);
    EXPECT_EQ(bg->anchorY, 0.5f);
    EXPECT_EQ(bg->width(), 854);
    EXPECT_EQ(bg->height(), 602);
    auto pic = back->child(1);
    EXPECT_EQ(pic->x, 59);
    EXPECT_EQ(pic->y, 54);
    EXPECT_EQ(paint().paint->alpha, 0);
    // The back button first in the front group (a button stands by its centre), then the
    // painting's own groups.
    ASSERT_GE(front->numChildren(), 3);
    auto btn = front->child(0);
    EXPECT_EQ(btn->x, 6 + 25);
    EXPECT_EQ(btn->y, 6 + 25);
    EXPECT_EQ(front->child(1), paint().front_group);
    EXPECT_EQ(front->child(2), paint().lapa_group);
    EXPECT_EQ(paint().mask_prefix, "res_color_l05_");
    EXPECT_EQ(paint().left_pieces_count, 78);
    // The level-select screen's descriptors are gone; the picture's own five are loaded,
    // in the order of its sheet list.
    EXPECT_EQ(GB.atlases,
              (std::vector<std::string>{"res.color.l05.l05_atlas", "res.color.l05.l05_paint",
                                        "res.paint.paint", "res.color.color_bg", "res.common"}));
}

TEST_F(LevelsGame, SheetListHoldsTheFiveDescriptorsInOrderAndKnowsEveryPiece) {
    struct Art {
        int paintHeight;  // every picture is 532 wide
        int coverW, coverH;
    };
    const Art kArt[] = {{372, 487, 959},  {373, 730, 905},  {373, 713, 764},  {373, 915, 630},
                        {373, 1022, 529}, {373, 944, 506},  {373, 1019, 582}, {374, 1021, 501},
                        {373, 510, 930},  {373, 1011, 631}, {373, 938, 709},  {373, 928, 619}};
    for (int n = 1; n <= colorlevels::kCount; ++n) {
        const LevelData d = colorlevels::level(n);
        const Art& art = kArt[n - 1];
        SCOPED_TRACE(d.level);
        SheetList list = levelscene::levelSheets(d);
        ASSERT_EQ(list.size(), 5u);
        ASSERT_TRUE(list[0].sheet_info && list[0].sheet);
        EXPECT_EQ(list[0].sheet_info->sheetContentWidth, art.coverW);
        EXPECT_EQ(list[0].sheet_info->sheetContentHeight, art.coverH);
        ASSERT_TRUE(list[1].image_list && list[1].image_list->images->count("paint"));
        const ImageRow& paint = list[1].image_list->images->at("paint");
        EXPECT_EQ(paint.path, "res/color/" + d.level + "/paint.jpg");
        EXPECT_EQ(paint.w, 532);
        EXPECT_EQ(paint.h, art.paintHeight);
        auto knows = [&](size_t i, const std::string& name) {
            return list[i].image_list && list[i].image_list->images->count(name) == 1;
        };
        EXPECT_TRUE(knows(1, "paint"));
        EXPECT_TRUE(knows(2, "kolba_top"));
        EXPECT_TRUE(knows(3, "bg"));
        EXPECT_TRUE(knows(4, "back_red_small"));
        EXPECT_TRUE(knows(4, "next"));
        // One cover frame and one mask for every piece record, and nothing more.
        std::set<std::string> frames, paths;
        for (const auto& [name, index] : list[0].sheet_info->frameIndex) frames.insert(name);
        for (const auto& [key, pieces] : d.pieces)
            for (const auto& p : pieces) {
                paths.insert(p.path);
                // The touch rectangle is the cover's size or one unit more.
                if (auto i = list[0].sheet_info->getFrameIndex(p.path)) {
                    const eng::FrameRect& f = list[0].sheet_info->frames[size_t(*i - 1)];
                    EXPECT_TRUE(p.w - f.width == 0 || p.w - f.width == 1) << p.path;
                    EXPECT_TRUE(p.h - f.height == 0 || p.h - f.height == 1) << p.path;
                }
                EXPECT_TRUE(fs::exists(resRoot / "mask" / (d.maskPrefix() + p.path + ".png")))
                    << p.path;
            }
        EXPECT_EQ(frames, paths);
        clean_scene();
    }
}

TEST_F(LevelsGame, LeavingDuringTheBubbleStageReleasesThePainting) {
    open("color.l02");
    colourAll();
    ASSERT_NE(GB.particles->emitter("BubbleEmitter"), nullptr);
    harness->tap(6 + 25, 6 + 25);
    harness->wait(900);
    EXPECT_EQ(current(), "levelsscreen_color");
    auto* old = dynamic_cast<levelscene*>(harness->engine().scenes().scene("color.l02"));
    ASSERT_NE(old, nullptr);
    EXPECT_FALSE(old->paint_helper);
    EXPECT_EQ(GB.particles->emitter("BubbleEmitter"), nullptr);
    EXPECT_EQ(storedFile()["completed_levels"]["color"]["l02"], 3);
}

}  // namespace
