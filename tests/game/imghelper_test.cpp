/*
 * Checks how image descriptors become sheets, images and buttons, using the fixture art under
 * res.fix. collectSheets turns entries into an ordered list, findInSheets takes a name from the
 * first descriptor that knows it, and newButtonFromElement makes the resulting image touchable.
 * The descriptor tests also feed in malformed data and file names that leave the resource folder.
 * The button tests drive touches through the harness and use its virtual clock to step over the
 * lock that follows a release. Some tests change process-wide state, such as the log sink and the
 * default anchor, and set it again before they end.
 */
#include "engine/display/Rect.h"
#include "engine/log/Log.h"
#include "game_fixture.h"

namespace {

class Images : public GameFixture {
  protected:
    // Plain names are taken relative to res.fix, while an AtlasEntry carries its full dotted name.
    SheetList sheets(std::vector<CollectEntry> entries) {
        return GB.ih.collectSheets("res.fix", entries);
    }
};

TEST_F(Images, CollectSheetsKeepsTheEntryOrderAndKinds) {
    auto list = sheets({"sheet_a", AtlasEntry{"res.fix.list_b"}, "list_b"});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].sheet && list[0].sheet_info);
    EXPECT_EQ(list[0].sheet->numFrames(), 2);
    // An image list never makes a sheet, though a texture path is derived for it.
    EXPECT_TRUE(list[1].image_list && !list[1].sheet);
    EXPECT_TRUE(list[2].image_list && !list[2].sheet);
    // Loaded once, noted each time.
    EXPECT_EQ(list[1].image_list, list[2].image_list);
    // The list holds one note per entry, repeats included, although list_b was read once.
    EXPECT_EQ(GB.atlases,
              (std::vector<std::string>{"res.fix.sheet_a", "res.fix.list_b", "res.fix.list_b"}));
    clean_scene();
    EXPECT_TRUE(GB.loadedModules.empty());
    auto again = sheets({"list_b"});
    // The old list still holds the first descriptor, so its address cannot be reused and different
    // pointers prove a new read.
    EXPECT_NE(again[0].image_list, list[1].image_list);  // read afresh after the clean-up
}

TEST_F(Images, EarlierDescriptorWinsAndSizesComeFromTheDescriptor) {
    struct Case {
        std::vector<CollectEntry> entries;
        std::string name;
        float w, h;
    };
    // The name "both" is in the sheet and in the list with different sizes, so the measured size
    // tells which descriptor answered. Swapping the two entries changes the result from 30 x 20 to
    // 77 x 40.
    const Case cases[] = {
        {{"sheet_a", "list_b"}, "both", 30, 20},  // the sheet frame's rectangle
        {{"list_b", "sheet_a"}, "both", 77, 40},  // the list row, whatever the file's pixels
        {{"list_b", "sheet_a"}, "star", 20, 10},
        {{"list_b"}, "solo", 50, 50},
    };
    for (const auto& c : cases) {
        auto img = GB.ih.findInSheets(c.name, sheets(c.entries));
        ASSERT_TRUE(img) << c.name;
        EXPECT_EQ(img->width(), c.w) << c.name;
        EXPECT_EQ(img->height(), c.h) << c.name;
        // No x, y: top-left corner at 0, 0; no group: outside every group.
        EXPECT_EQ(img->x, 0);
        EXPECT_EQ(img->y, 0);
        EXPECT_EQ(img->anchorX, 0);
        EXPECT_FALSE(img->parent());
    }
    auto group = engine().newGroup();
    auto placed = GB.ih.findInSheets("star", sheets({"sheet_a"}), 12, 34, group.get());
    // Given a group, the image is inserted into it and x, y are positions there.
    EXPECT_EQ(placed->parent(), group.get());
    EXPECT_EQ(placed->x, 12);
    EXPECT_EQ(placed->y, 34);
}

TEST_F(Images, MissingNamesAndFilesGiveNoImage) {
    GB.GD.settings["debug"] = true;
    auto list = sheets({"sheet_a", "list_b"});
    EXPECT_FALSE(GB.ih.findInSheets("nothing", list));
    EXPECT_EQ(console, std::vector<std::string>{"ERROR: element nothing not found in sheets!"});
    console.clear();
    EXPECT_FALSE(GB.ih.findInSheets("gone", list));  // listed, but the file is missing
    // The name was found in the list, so the "not found in sheets" line does not apply.
    EXPECT_TRUE(console.empty());
    // A broken or missing descriptor: logged by the engine, and the scene goes on.
    auto bad = sheets({"broken", "absent", "list_b"});
    // Descriptors that failed to load keep their place in the list, and the search passes over
    // them to reach list_b.
    ASSERT_EQ(bad.size(), 3u);
    EXPECT_TRUE(GB.ih.findInSheets("solo", bad));
}

TEST_F(Images, AMissingTextureGivesNoImageAndNoLookupByFrameName) {
    std::vector<std::string> errors;
    eng::setLogSink([&](const std::string&, const std::string& msg) { errors.push_back(msg); });
    auto list = sheets({AtlasEntry{"res.fix.sheet_a", "res/fix/gone.png"}, "list_b"});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0].sheet);
    // Collecting may have logged the missing texture. From here on the lookups themselves must log
    // nothing.
    errors.clear();
    // The sheet knows "both" and wins, though the list below it has the name too.
    EXPECT_FALSE(GB.ih.findInSheets("both", list));
    EXPECT_FALSE(GB.ih.findInSheets("star", list));
    eng::setLogSink(nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(Images, NamesFromDescriptorsStayInsideTheResourceFolder) {
    // Each of these names a real image outside the tree (or in it by a detour).
    const std::string outside = std::filesystem::absolute(ZOLVY_TEST_DATA "/game/fix/solo.png");
    const std::string rows[] = {outside, "res/../game/fix/solo.png", "../game/fix/solo.png",
                                "res/fix/../fix/solo.png"};
    std::vector<std::string> errors;
    eng::setLogSink([&](const std::string&, const std::string& msg) { errors.push_back(msg); });
    for (const auto& row : rows) {
        errors.clear();
        std::string error;
        // The row is a file path followed by width and height, parsed directly so that each path
        // can be tried without a descriptor file of its own.
        auto list = Descriptor::parse("res.fix.hostile", {{"images", {{"x", {row, 5, 5}}}}}, error);
        ASSERT_TRUE(list) << error;
        // An entry with a descriptor alone, without sheet objects, is enough for an image list
        // lookup.
        EXPECT_FALSE(GB.ih.findInSheets("x", {{list, nullptr, nullptr}})) << row;
        ASSERT_FALSE(errors.empty()) << row;
        EXPECT_NE(errors[0].find("refused file name"), std::string::npos) << errors[0];
    }
    // The same goes for a sheet's texture.
    auto sheet = sheets({AtlasEntry{"res.fix.sheet_a", "res/../game/fix/sheet_a.png"}});
    // The texture path is checked when the sheet is collected, so the entry stays in the list but
    // has no sheet.
    EXPECT_FALSE(sheet[0].sheet);
    eng::setLogSink(nullptr);
    EXPECT_TRUE(GB.ih.findInSheets("solo", sheets({"list_b"})));  // an honest name still works
}

TEST_F(Images, NewImgNeedsAPath) {
    try {
        GB.ih.newImg({});
        // Reached only if newImg did not throw. FAIL records the failure and returns, so it does
        // not end up in the catch below.
        FAIL();
    } catch (const ParamError& e) {
        EXPECT_STREQ(e.what(), "No param path!");
    }
}

TEST(Descriptors, MalformedDataIsRefusedWithoutThrowing) {
    // One valid 4 x 4 frame shared by several cases, so that the field added after it is what
    // makes them fail.
    const char* frames = R"("frames": [{"x": 0, "y": 0, "width": 4, "height": 4}])";
    // Covers a string or array where a number belongs, numbers too large to be a size or position,
    // an image row whose width is text, and a sheet that is not an object.
    const std::string cases[] = {
        std::string(R"({"sheet": {)") + frames +
            R"(, "sheetContentWidth": "994"}, "frameIndex": {"a": 1}})",
        std::string(R"({"sheet": {)") + frames +
            R"(, "sheetContentHeight": [1]}, "frameIndex": {"a": 1}})",
        std::string(R"({"sheet": {)") + frames +
            R"(, "sheetContentWidth": 1e300}, "frameIndex": {"a": 1}})",
        R"({"sheet": {"frames": [{"x": 1e30, "y": 0, "width": 4, "height": 4}]},
            "frameIndex": {"a": 1}})",
        R"({"images": {"a": ["res/a.png", "77", 77]}})",
        R"({"sheet": 5, "frameIndex": {"a": 1}})",
    };
    for (const auto& text : cases) {
        std::string error;
        std::shared_ptr<const Descriptor> d;
        // Refusal is reported by a null result together with a filled error text, which lets a
        // caller go on without a try block.
        EXPECT_NO_THROW(d = Descriptor::parse("res.fix.bad", nlohmann::json::parse(text), error))
            << text;
        EXPECT_FALSE(d) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    auto good = Descriptor::parse(
        "res.fix.good",
        nlohmann::json::parse(std::string(R"({"sheet": {)") + frames +
                              R"(, "sheetContentWidth": 994, "sheetContentHeight": 627},
                                  "frameIndex": {"a": 1}})"),
        error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(good->sheetContentWidth, 994);
    EXPECT_EQ(good->sheetContentHeight, 627);
}

TEST(PositionByAnchors, FloorRounding) {
    // The default anchor is shared by the process and is taken up by objects when they are made,
    // so it has to be set before the first Rect.
    eng::DisplayObject::setDefaultAnchor(0, 0);
    eng::Rect r(129, 129);
    // The anchor moves from 0 to 0.5 of 129 units, which is 64.5 and rounds down to 64.
    imghelper::position_by_anchors(r, 0.5f, 0.5f);
    EXPECT_EQ(r.x, 64);
    EXPECT_EQ(r.y, 64);
    eng::Rect back(77, 77);
    back.anchorX = back.anchorY = 0.5f;
    // On x the shift is 77 * (0 - 0.5) = -38.5, on y 77 * (1 - 0.5) = 38.5. The negative one shows
    // that this is floor and not truncation, which would give -38.
    imghelper::position_by_anchors(back, 0, 1);
    EXPECT_EQ(back.x, -39);  // -38.5 rounds down
    EXPECT_EQ(back.y, 38);
    eng::Rect scaled(40, 10);
    scaled.xScale = 2;
    // 40 units at a scale of 2 are displayed as 80, and half of that is 40.
    imghelper::position_by_anchors(scaled, 0.5f, 0);
    EXPECT_EQ(scaled.x, 40);  // the displayed width
    // Sets the centre as default again for tests that run later in the same process.
    eng::DisplayObject::setDefaultAnchor(0.5f, 0.5f);
}

// Buttons on the stage, touched through the engine.
class Buttons : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        harness->wait(900);  // the main screen is in view
        // Lies under the button and counts the touches that get through to it. It has to be
        // inserted before fresh(), which puts the image above it.
        beneath = engine().newRect(0, 0, 200, 200);
        beneath->addTouchListener([this](eng::TouchEvent&) {
            ++beneathTouches;
            return true;
        });
        engine().overlayLayer().insert(beneath);
        fresh();
    }
    // A new 50 x 50 image with its top-left corner at 6, 6, above the last one.
    void fresh() {
        // The first call comes from SetUp, when there is no earlier image.
        if (obj) obj->removeSelf();
        obj = GB.ih.findInSheets("solo", GB.ih.collectSheets("res.fix", {"list_b"}), 6, 6,
                                 &engine().overlayLayer());
    }
    // Sets btn and onRelease itself, so p serves to pass the other options. The handler expects an
    // event, which a release by touch supplies.
    std::shared_ptr<Button> make(ButtonParams p = {}) {
        p.btn = obj;
        p.onRelease = [this](const eng::TouchEvent* e) {
            ++releases;
            EXPECT_TRUE(e);
        };
        return GB.ih.newButtonFromElement(p);
    }
    void touch(const std::string& phase, float x, float y) { harness->touch(phase, x, y); }

    std::shared_ptr<eng::Rect> beneath;
    std::shared_ptr<eng::DisplayObject> obj;
    int releases = 0, beneathTouches = 0;
};

TEST_F(Buttons, ReanchoredAtItsCentreWithoutMoving) {
    make();
    EXPECT_EQ(obj->anchorX, 0.5f);
    // The image spans 6 to 56, so its centre is 6 + 25 = 31. The position changes with the anchor
    // to keep the picture where it was.
    EXPECT_EQ(obj->x, 31);
    EXPECT_EQ(obj->y, 31);
}

TEST_F(Buttons, PressShrinksAndASlideOffStillReleases) {
    make();
    touch("began", 31, 31);
    EXPECT_FLOAT_EQ(obj->xScale, 0.8f);
    // This point is outside the image but over the rectangle beneath. The button holds on to the
    // touch it took at the start, so it gets the release and the rectangle gets nothing.
    touch("moved", 150, 150);
    touch("ended", 150, 150);
    EXPECT_EQ(releases, 1);
    EXPECT_FLOAT_EQ(obj->xScale, 1);
    EXPECT_EQ(beneathTouches, 0);
}

TEST_F(Buttons, TwoFingersOnOneButtonLeaveItsScaleWhole) {
    make();
    harness->touch("began", 31, 31, 1);
    harness->touch("began", 32, 32, 2);
    // The second finger must not shrink the button again, which would give 0.8 * 0.8 = 0.64 and
    // leave a wrong size to restore.
    EXPECT_FLOAT_EQ(obj->xScale, 0.8f);
    harness->touch("ended", 32, 32, 2);
    harness->touch("ended", 31, 31, 1);
    EXPECT_EQ(releases, 1);  // the second release falls in the lock
    EXPECT_FLOAT_EQ(obj->xScale, 1);
    EXPECT_FLOAT_EQ(obj->yScale, 1);
    // And the next press starts from the whole size.
    harness->wait(1100);
    touch("began", 31, 31);
    EXPECT_FLOAT_EQ(obj->xScale, 0.8f);
    touch("ended", 31, 31);
    EXPECT_FLOAT_EQ(obj->xScale, 1);
}

TEST_F(Buttons, CancelRestoresWithoutRelease) {
    make();
    touch("began", 31, 31);
    touch("cancelled", 31, 31);
    // A cancelled touch gives the size back like an ended one but does not count as a click.
    EXPECT_EQ(releases, 0);
    EXPECT_FLOAT_EQ(obj->yScale, 1);
}

TEST_F(Buttons, SecondTapWithinASecondIsSwallowed) {
    struct Case {
        bool filter;
        int gapMs;
        int releases;
    };
    // With the filter on, a gap of 500 ms falls inside the lock and 1100 ms falls after it. With
    // the filter off, even 100 ms gives two releases.
    const Case cases[] = {{true, 500, 1}, {true, 1100, 2}, {false, 100, 2}};
    for (const auto& c : cases) {
        releases = beneathTouches = 0;
        // Every case needs a new image, because make adds its handler to the current one and an
        // earlier button would answer as well.
        fresh();
        ButtonParams p;
        p.filterMultiClick = c.filter;
        make(p);
        harness->tap(31, 31);
        harness->wait(c.gapMs);
        harness->tap(31, 31);
        EXPECT_EQ(releases, c.releases) << c.gapMs;
        EXPECT_EQ(beneathTouches, 0);  // a locked button still takes the touch
    }
}

TEST_F(Buttons, DragHandsOverToTheScrollViewAfterMoreThanFiveUnits) {
    eng::ScrollViewOptions o;
    o.width = 200;
    o.height = 200;
    auto view = std::make_shared<eng::ScrollView>(engine(), o);
    engine().overlayLayer().insert(view);
    // Five times the height of the view, so there is something to scroll.
    auto tall = engine().newRect(0, 0, 200, 1000);
    view->content().insert(tall);
    // Moves the image from the overlay layer into the view, so the button sits in the content that
    // scrolls.
    view->content().insert(obj);
    ButtonParams p;
    p.scrollView = view;
    make(p);
    touch("began", 31, 31);
    touch("moved", 36, 36);  // 5 units on each axis: still pressed
    EXPECT_FALSE(view->dragging());
    EXPECT_FLOAT_EQ(obj->xScale, 0.8f);
    // From 31 to 25 is 6 units, past the limit on one axis alone. The button gives up the press,
    // takes its full size and lets the view have the touch, so the end of it releases nothing.
    touch("moved", 31, 25);  // 6 units up
    EXPECT_TRUE(view->dragging());
    EXPECT_FLOAT_EQ(obj->xScale, 1);
    touch("moved", 31, 5);
    EXPECT_LT(view->scrollY(), 0);  // the view scrolls with the finger
    touch("ended", 31, 5);
    EXPECT_EQ(releases, 0);
}

TEST_F(Buttons, DragWithoutAScrollViewKeepsThePress) {
    make();
    touch("began", 31, 31);
    // 14 units is well past the drag limit, but with no view to hand over to the press goes on.
    touch("moved", 45, 31);
    EXPECT_FLOAT_EQ(obj->xScale, 0.8f);
    touch("ended", 45, 31);
    EXPECT_EQ(releases, 1);
}

TEST_F(Buttons, DisabledButtonsSwallowTouchesAndNoCancelEventLetsThemThrough) {
    auto b = make();
    b->disableClick = true;
    harness->tap(31, 31);
    EXPECT_EQ(releases, 0);
    EXPECT_FLOAT_EQ(obj->xScale, 1);
    EXPECT_EQ(beneathTouches, 0);

    // The handler's report: handled in every phase, unless noCancelEvent is set.
    b->disableClick = false;
    // Sent straight to the object, so the return value of the handler can be read for a single
    // phase.
    eng::TouchEvent e;
    e.phase = "moved";
    EXPECT_TRUE(obj->dispatchTouch(e));
    b->noCancelEvent = true;
    EXPECT_FALSE(obj->dispatchTouch(e));
}

TEST_F(Buttons, CallingOnReleaseDirectlyNeitherScalesNorLocks) {
    int direct = 0;
    ButtonParams p;
    p.btn = obj;
    // Has its own handler because the one from make expects an event, and the direct call passes
    // null.
    p.onRelease = [&](const eng::TouchEvent* e) {
        ++direct;
        (void)e;
    };
    auto b = GB.ih.newButtonFromElement(p);
    b->onRelease(nullptr);
    EXPECT_EQ(direct, 1);
    EXPECT_FALSE(b->locked);
    EXPECT_FLOAT_EQ(obj->xScale, 1);
    // The direct call left no lock behind, so a tap right after it still counts.
    harness->tap(31, 31);
    EXPECT_EQ(direct, 2);
}

TEST_F(Buttons, RequiredParams) {
    try {
        ButtonParams p;
        p.btn = obj;
        GB.ih.newButtonFromElement(p);
        FAIL();
    } catch (const ParamError& e) {
        EXPECT_STREQ(e.what(), "No param onRelease!");
    }
}

}  // namespace
