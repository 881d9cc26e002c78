/*
 * Builds a painting level from its LevelData. create collects the image sheets, lays out the
 * picture and its objects, and hands the painter callbacks that store the stars and change scenes
 * behind a fade. hide cleans up the painter first and the scene's shared state after it. The
 * callbacks outlive create, so they hold the level data and the view by shared pointer.
 */
#include "game/levels/levelscene.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/config.h"
#include "game/globals.h"

SheetList levelscene::levelSheets(const LevelData& d) {
    std::vector<CollectEntry> entries{d.level + "_atlas", d.level + "_paint"};
    for (const auto& extra : d.extra_sheets) entries.push_back(AtlasEntry{extra, {}});
    entries.push_back(AtlasEntry{"res.paint.paint", {}});
    // For the pack "right" this names res.right.right_bg.
    entries.push_back(AtlasEntry{"res." + d.pack + "." + d.pack + "_bg", {}});
    entries.push_back(AtlasEntry{"res.common", {}});
    return GB.ih.collectSheets(d.modulePrefix(), entries);
}

bool levelscene::need_next_button(const LevelData& d) {
    // A level without a threshold stays locked in the grid, so it is not offered here either.
    auto required = getLevelRequiredStars(d.pack, d.next_level);
    // Reaching the threshold exactly is enough: 10 stars pass when 10 are required.
    return required && getTotalStars(d.pack) >= *required;
}

void levelscene::create(const eng::SceneEvent&) {
    // The callbacks share one copy of the level data.
    auto dp = std::make_shared<const LevelData>(data_);
    const LevelData& d = *dp;
    GB.analytics.logEvent(d.entryEvent(), {{"content_type", ""}});
    // Lets onBackKey lead to the pack's levels screen when no key handler is set.
    GB.prevscreen = d.levelsScreen();

    SheetList sheets = levelSheets(d);

    auto back = std::make_shared<eng::Group>();
    auto front = std::make_shared<eng::Group>();
    view->insert(back);
    // Inserted after back, so the button and the painting lie above the picture.
    view->insert(front);

    if (auto bg = GB.ih.findInSheets("bg", sheets, config::contentWidth / 2.0f,
                                     config::contentHeight / 2.0f, back.get())) {
        bg->anchorX = bg->anchorY = 0.5f;
    }
    auto laid = std::make_shared<LevelView>();
    laid->back = back;
    laid->front = front;
    laid->sheets = sheets;
    laid->paint = GB.ih.findInSheets("paint", sheets, d.paint_x, d.paint_y, back.get());
    std::shared_ptr<eng::Group> teapot;
    for (const auto& o : d.objects) {
        // The teapot group goes into the back group with its first image, so whatever is
        // placed after it (and whatever joins it later) keeps its place above or below.
        if (o.teapot && !teapot) teapot = std::make_shared<eng::Group>();
        auto img =
            GB.ih.findInSheets(o.name, sheets, o.x, o.y, o.teapot ? teapot.get() : back.get());
        // The parent is set by the first insertion, so the group goes in only once.
        if (o.teapot && !teapot->parent()) back->insert(teapot);
        // Stored even when the image was not found, so an onEnd that uses it must expect null.
        laid->objects[o.name] = img;
    }
    laid->teapot = teapot;

    if (auto btn = GB.ih.findInSheets("back_red_small", sheets, 6, 6, front.get())) {
        ButtonParams bp;
        bp.btn = btn;
        bp.onRelease = [dp](const eng::TouchEvent*) {
            GB.analytics.logEvent(dp->exitEvent(), {{"content_type", ""}});
            gotoSceneFaded(dp->levelsScreen());
        };
        GB.ih.newButtonFromElement(bp);
    }

    PaintParams p;
    p.pieces = d.pieces;
    p.group = front;
    p.level_image =
        GB.ih.findInSheets(d.level_image_name, sheets, d.paint_x, d.paint_y, back.get());
    if (!p.level_image || d.pieces.empty()) {
        // Damaged art: the child still sees the scene and can leave it by its back button.
        eng::logError("level " + d.sceneName() + ": no picture or no pieces, nothing to paint");
        // The screen may still be black from the fade that led here, which would hide the back
        // button.
        screenFadeOut();
        return;
    }
    // Passed as a function, so the stars are counted when it is asked, not when the scene is
    // created.
    p.need_next_button = [dp] { return need_next_button(*dp); };
    p.onEndLevel = [dp, laid](int stars) {
        setLevelEnded(dp->pack, dp->level, stars);
        if (dp->onEnd) dp->onEnd(*laid);
    };
    p.onNextLevel = [dp](int) { gotoSceneFaded(dp->nextSceneName()); };
    p.onRepeatLevel = [dp](int) {
        // Going by way of another scene lets this one hide and clean up before it is entered
        // again.
        gotoSceneFaded("transitionscreen", {{"goto", dp->sceneName()}});
    };
    p.sheets = sheets;
    p.mask_prefix = d.maskPrefix();
    p.game_type = d.game_type;
    p.num_pieces_to_color = d.num_pieces_to_color;
    p.volk_paint_num = d.volk_paint_num;
    paint_helper = GB.painthelper.init(p);

    screenFadeOut();
}

void levelscene::show(const eng::SceneEvent& e) {
    // The new fade cancels the one begun in create if that is still running, so the two never
    // overlap.
    if (e.phase == "did") screenFadeOut();
}

void levelscene::hide(const eng::SceneEvent& e) {
    if (e.phase != "will") return;
    // Null when create gave up for want of a picture or pieces.
    if (paint_helper) {
        paint_helper->cleanUp();
        paint_helper.reset();
    }
    clean_scene();
}
