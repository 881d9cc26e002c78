/*
 * Works the main screen's settings and about panels, and the gate in front of its links, by
 * injected touches and back keys. The tests then compare what is drawn, what is in memory, what
 * has reached settings.json, which links went out and whether anything still holds the back key.
 * Images are looked up by frame name at the time of use, because a language choice rebuilds the
 * panel and old objects go out of use. The gate draws its task from GB.rng, so tests that need a
 * known task put a fixed generator there before opening it.
 */
#include <deque>
#include <fstream>
#include <functional>

#include "engine/audio/Mixer.h"
#include "engine/platform/Links.h"
#include "game/menus/mainscreen.h"
#include "menus_fixture.h"
#include "shown.h"

namespace menustest {
namespace {

using nlohmann::json;

// The gate's task is 2 + 3 unless a test says otherwise.
struct TwoPlusThree : Random {
    // Handed out in order, whatever range is asked for.
    std::deque<int> ints{2, 3};
    int between(int lo, int) override {
        // Once both numbers are used up the lower bound is returned, which still lies in the range
        // asked for.
        if (ints.empty()) return lo;
        int v = ints.front();
        ints.pop_front();
        return v;
    }
    double unit() override { return 0.2; }
};

class Panels : public MenusFixture {
  protected:
    void SetUp() override {
        MenusFixture::SetUp();
        // GTEST_SKIP in the base class returns only from that SetUp, so without this check the
        // lines below would use services that were never created.
        if (IsSkipped()) return;
        // Links are noted, never opened.
        services->links = eng::Links([this](const std::string& a) {
            opened.push_back(a);
            return true;
        });
        // Known values, so that the link tests can compare the exact address; the mail address
        // goes out with mailto: in front.
        GB.build.homepage_url = "https://www.zolvy.app";
        GB.build.support_mail = "support@zolvy.app";
        harness->wait(900);
    }

    // Valid only while the main screen is current: on another scene the cast gives null. The
    // reference should not be kept across a change of screen.
    mainscreen& screen() { return *dynamic_cast<mainscreen*>(scene()); }
    // Found by position alone: the second child of the view is the scenery, and the first child of
    // that is the balloon. A change in the drawing order there has to be followed here.
    eng::Group& balloon() {
        auto& scenery = static_cast<eng::Group&>(*scene()->view->children().at(1));
        return static_cast<eng::Group&>(*scenery.children().at(0));
    }
    eng::Group& captions() { return *screen().captionLayer; }
    void tapCentre(const eng::DisplayObject& o) {
        // The bounds give the middle wherever the object's own x and y lie in it.
        auto b = o.contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // The middle of an image of the open panel.
    void tapInPanel(MainPanel& p, const std::string& name) {
        auto o = names.find(*p.content, name);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(o) << name;
        tapCentre(*o);
    }
    // The picture's corner plus a step inside it, which makes 134, 389. The open panel has its
    // back button at the same point.
    void openSettings() { harness->tap(101 + 33, 356 + 33); }
    void openAbout() { harness->tap(654 + 24, 360 + 26); }
    // Reads the file, so a test can tell what was saved from what is only in GB.GD.settings.
    json stored() {
        std::ifstream f(docs.path / "settings.json");
        return json::parse(f);
    }
    // Answers the gate that is open now, rightly or not.
    void answer(bool right) {
        auto g = GB.parentcontrol.current();
        ASSERT_TRUE(g);
        // A wrong answer is the next digit, wrapped so that it is still a single key: 6 for 5, and
        // 0 for 9.
        const int digit = right ? g->answer : (g->answer + 1) % 10;
        // The keypad's children run from 1 to 9 and end with 0, so digit 5 is at index 4 and digit
        // 0 at index 9.
        auto k = g->keypad->children().at(std::size_t(digit == 0 ? 9 : digit - 1));
        tapCentre(*k);
    }
    std::vector<std::pair<std::string, std::string>> captionNames() {
        std::vector<std::pair<std::string, std::string>> out;
        // Positions are cut to whole units and joined into text such as "662,206", so name and
        // place can be compared in one go.
        for (const auto& s : names.in(captions()))
            out.emplace_back(s.name, std::to_string(int(s.x)) + "," + std::to_string(int(s.y)));
        return out;
    }

    FrameNames names{fs::path(ZOLVY_TEST_RES) / "res"};
    // Filled by the recorder from SetUp in the order the game asks; tests with several cases clear
    // it before each.
    std::vector<std::string> opened;
};

// Images are compared index by index, so the test fixes their drawing order as well as their
// places.
TEST_F(Panels, SettingsPanelPlacesItsImagesInTheLanguageInUse) {
    struct Case {
        const char* lang;
        Shown music, langText, reset;
    };
    for (Case c : {Case{"en",
                        {"music_txt_en", 336, 363},
                        {"lang_txt_en", 175, 104},
                        {"reset_txt_en", 520, 64}},
                   Case{"ko",
                        {"music_txt_ko", 342, 358},
                        {"lang_txt_ko", 178, 96},
                        {"reset_txt_ko", 519, 60}}}) {
        SCOPED_TRACE(c.lang);
        // Set before the panel opens, because the panel picks its images when it is built.
        GB.GD.settings["lang"] = c.lang;
        GB.GD.settings["musicOn"] = true;
        openSettings();
        auto& p = screen().settings;
        ASSERT_TRUE(p.isOpen());
        // Both music buttons are expected in the panel, the off one hidden, since musicOn is true
        // here.
        std::vector<Shown> want = {{"bubble", 87, 23},
                                   {"gear", 120, 47},
                                   {"reset", 630, 47},
                                   {"music_on", 402, 340},
                                   {"music_off", 407, 343, false},
                                   {std::string("settings_txt_") + c.lang, 174, 55},
                                   c.music,
                                   c.langText,
                                   c.reset};
        // For each language, the place of its label and of its check box. The box has no name yet,
        // because that depends on the language in use.
        const std::vector<std::tuple<std::string, Shown, Shown>> choices = {
            {"en", {"en", 153, 162}, {"", 230, 146}}, {"ru", {"ru", 322, 161}, {"", 407, 147}},
            {"es", {"es", 534, 162}, {"", 614, 146}}, {"fr", {"fr", 141, 215}, {"", 230, 202}},
            {"de", {"de", 320, 216}, {"", 407, 200}}, {"pt", {"pt", 509, 215}, {"", 614, 199}},
            {"it", {"it", 151, 269}, {"", 230, 254}}, {"ko", {"ko", 344, 267}, {"", 407, 254}},
            {"ja", {"ja", 170, 321}, {"", 230, 307}}, {"zh", {"zh", 571, 268}, {"", 614, 254}},
        };
        // All ten labels are drawn before the first box, hence two loops over the same table.
        for (const auto& [code, label, box] : choices) want.push_back(label);
        for (auto [code, label, box] : choices) {
            box.name = code == c.lang ? "check_on" : "check_off";
            want.push_back(box);
        }
        for (Shown s : {Shown{"molbert", 68, 334}, Shown{"mailbox", 620, 349},
                        Shown{"bird", 689, 314}, Shown{"back_main", 101, 356}})
            want.push_back(s);
        auto got = names.in(*p.content);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(want[i].name);
            EXPECT_EQ(got[i].name, want[i].name);
            EXPECT_FLOAT_EQ(got[i].x, want[i].x);
            EXPECT_FLOAT_EQ(got[i].y, want[i].y);
            EXPECT_EQ(got[i].visible, want[i].visible);
        }
        EXPECT_FALSE(captions().isVisible);
        // Closes the panel so that the next language gets one built anew.
        back();
        harness->wait(1100);
    }
}

// No text or tick belongs to an unknown code, but the panel still opens and its ten boxes can
// still be touched, so the player has a way out.
TEST_F(Panels, ALanguageOutsideTheTenShowsNoTextsAndNoTickedBox) {
    GB.GD.settings["lang"] = "xx";
    openSettings();
    auto& p = screen().settings;
    ASSERT_TRUE(p.isOpen());
    int unticked = 0;
    for (const auto& s : names.in(*p.content)) {
        EXPECT_EQ(s.name.find("_txt_"), std::string::npos) << s.name;
        EXPECT_NE(s.name, "check_on");
        // Adds 1 for a match and 0 otherwise.
        unticked += s.name == "check_off";
    }
    EXPECT_EQ(unticked, 10);
    // Any choice puts the panel right again.
    harness->tap(230 + 22, 146 + 22);
    EXPECT_EQ(GB.GD.settings["lang"], "en");
    EXPECT_TRUE(names.find(*p.content, "settings_txt_en"));
}

TEST_F(Panels, AboutPanelPlacesItsTextsAndScenery) {
    openAbout();
    auto& p = screen().about;
    ASSERT_TRUE(p.isOpen());
    const std::vector<Shown> want = {
        {"bubble", 87, 23},      {"txt_title", 243, 61},     {"txt_support", 223, 143},
        {"txt_copy", 229, 169},  {"txt_download", 224, 217}, {"txt_url", 273, 105},
        {"txt_email", 340, 140}, {"btn_mendrak", 255, 251},  {"molbert", 68, 334},
        {"mailbox", 620, 349},   {"bird", 689, 314},         {"back_main", 101, 356},
    };
    // Compared by index as in the settings panel, so the order in the table is the drawing order.
    auto got = names.in(*p.content);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].name, want[i].name);
        EXPECT_FLOAT_EQ(got[i].x, want[i].x) << want[i].name;
        EXPECT_FLOAT_EQ(got[i].y, want[i].y) << want[i].name;
    }
    // The promotion picture is no button: a touch on it changes nothing.
    tapInPanel(p, "btn_mendrak");
    EXPECT_TRUE(p.isOpen());
    EXPECT_FALSE(GB.parentcontrol.isOpen());
    EXPECT_TRUE(opened.empty());
}

TEST_F(Panels, NothingBeneathAnOpenPanelTakesATouch) {
    struct Case {
        const char* what;
        float x, y;
    };
    const Case cases[] = {
        {"the door, under the board", 407 + 75, 321 + 63},
        {"the like text, beside the board", 40, 80},
        {"the tree, where the eyes would follow", 760, 200},
    };
    for (bool about : {false, true}) {
        about ? openAbout() : openSettings();
        // The pupils rest at 290 and would move if the touch reached the screen below.
        auto pupils = screen().eyesObject->imagerect;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(about ? "about: " : "settings: ") + c.what);
            harness->touch("began", c.x, c.y);
            EXPECT_FLOAT_EQ(pupils->x, 290);
            harness->touch("ended", c.x, c.y);
            // Gives a change of screen time to happen, in case the touch did get through to the
            // door.
            harness->wait(1500);
            EXPECT_EQ(current(), "mainscreen");
            EXPECT_FALSE(GB.parentcontrol.isOpen());
            EXPECT_TRUE(screen().settings.isOpen() || screen().about.isOpen());
        }
        back();
    }
}

TEST_F(Panels, DimmersKeepCoveringTheWindowWhenItChangesShape) {
    // The visible area can start outside the content's origin, so a dimmer has to begin at the
    // engine's offsets and be as large as the visible size, not the content size.
    auto covers = [this](const eng::DisplayObject& dim) {
        auto b = dim.contentBounds();
        EXPECT_NEAR(b.xMin, engine().xOffset(), 0.01);
        EXPECT_NEAR(b.yMin, engine().yOffset(), 0.01);
        EXPECT_NEAR(b.xMax - b.xMin, engine().visibleWidth(), 0.01);
        EXPECT_NEAR(b.yMax - b.yMin, engine().visibleHeight(), 0.01);
    };
    openAbout();
    GB.rng = std::make_unique<TwoPlusThree>();
    tapInPanel(screen().about, "txt_url");
    ASSERT_TRUE(GB.parentcontrol.isOpen());
    // Width to height is about 2.13, then 1.25, then 1.67: spare room appears at the sides, then
    // above and below, and at last goes away again.
    for (auto [w, h] : {std::pair{1280, 600}, std::pair{800, 640}, std::pair{800, 480}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine().resizeWindow(w, h);
        harness->frames(1);
        // The panel's dimmer is the first child of its group, so it is drawn beneath the rest.
        covers(*screen().about.group->children().at(0));
        covers(*GB.parentcontrol.current()->dimmer);
    }
}

TEST_F(Panels, ResetThenCloseStoresZerosAndOnlyTheFirstPicturesOpen) {
    // The packs hold different levels, one of them already at 0, and symmetry has a gap between
    // l01 and l04. The reset must set the entries that exist to 0 and add none.
    GB.GD.settings["completed_levels"] = {{"color", {{"l01", 3}, {"l02", 3}, {"l03", 2}}},
                                          {"right", {{"l01", 1}}},
                                          {"simple", {{"l01", 0}}},
                                          {"symmetry", {{"l01", 2}, {"l04", 1}}}};
    GB.GD.settings["show_tutorial"] = false;
    GB.GD.settings["lang"] = "de";
    GB.GD.settings["moregames"] = {{"updated", 5}};
    const json thresholds = GB.GD.settings["level_required_stars"];
    // Puts the old stars on disk, so that the check after the reset can tell the file from memory.
    GB.GD.save();

    openSettings();
    tapInPanel(screen().settings, "reset");
    // At once in memory, on disk only when the panel closes.
    EXPECT_EQ(GB.GD.settings["completed_levels"]["color"]["l02"], 0);
    EXPECT_EQ(stored()["completed_levels"]["color"]["l02"], 3);
    tapInPanel(screen().settings, "back_main");
    ASSERT_FALSE(screen().settings.isOpen());

    const json s = stored();
    EXPECT_EQ(s["completed_levels"], json({{"color", {{"l01", 0}, {"l02", 0}, {"l03", 0}}},
                                           {"right", {{"l01", 0}}},
                                           {"simple", {{"l01", 0}}},
                                           {"symmetry", {{"l01", 0}, {"l04", 0}}}}));
    EXPECT_EQ(s["show_tutorial"], true);
    EXPECT_EQ(s["lang"], "de");
    EXPECT_EQ(s["musicOn"], false);
    EXPECT_EQ(s["moregames"], json({{"updated", 5}}));
    EXPECT_EQ(s["level_required_stars"], thresholds);
    for (const char* pack : {"color", "right", "simple", "symmetry"}) {
        for (auto& [level, need] : thresholds[pack].items()) {
            // A level opens when its pack's total reaches the required stars. After the reset
            // every total is 0, so only a level that requires none can open, and that must be l01
            // alone.
            const bool opens = getTotalStars(pack) >= need.get<int>();
            EXPECT_EQ(opens, level == "l01") << pack << " " << level;
        }
    }
}

TEST_F(Panels, MusicSwitchesOffAndOnAtOnceAndShowsWhatIsSet) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "music on" : "music off");
        GB.GD.settings["musicOn"] = on;
        // The setting is written directly, which starts or stops no sound, so the channel is
        // brought into line by hand before the panel opens.
        GB.sfx.stop(eng::Mixer::kMusicChannel);
        if (on) GB.sfx.play(GB.sfx.main_theme, {eng::Mixer::kMusicChannel, -1});
        openSettings();
        auto& p = screen().settings;
        EXPECT_EQ(p.musicOnButton->isVisible, on);
        EXPECT_EQ(p.musicOffButton->isVisible, !on);
        // Two switches in quick succession both count.
        for (int i = 0; i < 2; ++i) {
            // Taps whichever button is showing. Starting with music on, the first tap turns it off
            // and the second turns it on again.
            tapCentre(on ? *p.musicOnButton : *p.musicOffButton);
            on = !on;
            EXPECT_EQ(GB.GD.settings["musicOn"], on);
            EXPECT_EQ(p.musicOnButton->isVisible, on);
            EXPECT_EQ(p.musicOffButton->isVisible, !on);
            // Without a sound device or a loaded theme nothing can play, so then only the setting
            // and the buttons are checked.
            if (GB.mixer->available() && GB.sfx.main_theme != eng::StreamId::None) {
                EXPECT_EQ(GB.mixer->isPlaying(eng::Mixer::kMusicChannel), on);
            }
        }
        back();
        // Two switches cancel out, so the saved value is the one this round began with.
        EXPECT_EQ(stored()["musicOn"], on);
        harness->wait(1100);
    }
}

TEST_F(Panels, ALanguageChoiceChangesPanelAndBalloonAtOnceAndTheCaptionAtClose) {
    GB.GD.settings["lang"] = "en";
    // Leaving and coming back builds the main screen again, so that its captions are in English
    // before the choice is made.
    visit("packsscreen");
    visit("mainscreen");
    openSettings();
    auto& p = screen().settings;
    harness->tap(407 + 22, 147 + 22);  // the Russian check box
    ASSERT_TRUE(p.isOpen());
    EXPECT_EQ(GB.GD.settings["lang"], "ru");
    EXPECT_TRUE(names.find(*p.content, "settings_txt_ru"));
    EXPECT_FALSE(names.find(*p.content, "settings_txt_en"));
    auto ticked = names.find(*p.content, "check_on");
    ASSERT_TRUE(ticked);
    // An object's own position is its middle here: the box's corner at 407, 147 plus half its
    // size, 22.5. The tables of Shown values give corners.
    EXPECT_FLOAT_EQ(ticked->x, 407 + 22.5f);
    EXPECT_FLOAT_EQ(ticked->y, 147 + 22.5f);
    // The like text is the last image in the balloon.
    auto like = names.in(balloon()).back();
    EXPECT_EQ(like.name, "like_txt_ru");
    EXPECT_FLOAT_EQ(like.x, 36);
    EXPECT_FLOAT_EQ(like.y, 57);
    // The bird's cloud waits for the close; nothing is saved before it either.
    EXPECT_EQ(captionNames().back().first, "about_txt_en");
    EXPECT_EQ(stored()["lang"], "en");
    // The rebuilt panel holds the back key.
    back();
    EXPECT_FALSE(p.isOpen());
    EXPECT_TRUE(captions().isVisible);
    // Exactly two images: the Russian caption has replaced the English one and not been added to
    // it.
    EXPECT_EQ(captionNames(), (std::vector<std::pair<std::string, std::string>>{
                                  {"bird_cloud", "662,206"}, {"about_txt_ru", "681,235"}}));
    EXPECT_EQ(stored()["lang"], "ru");
}

// Both panels take the back key when they open and give it up when they close. They differ in that
// closing the about panel writes nothing to disk.
TEST_F(Panels, TheBackKeyClosesEitherPanelAndOnlyTheSettingsPanelSaves) {
    struct Case {
        const char* panel;
        bool saves;
    };
    for (Case c : {Case{"settings", true}, Case{"about", false}}) {
        SCOPED_TRACE(c.panel);
        // Written only in memory, so it reaches the file only if closing the panel saves. In the
        // second round the file still says "settings", which differs from "about", and that shows
        // nothing was written.
        GB.GD.settings["marker"] = c.panel;
        const bool settings = std::string(c.panel) == "settings";
        settings ? openSettings() : openAbout();
        // The cast gives both branches the common base type, which the conditional needs.
        MainPanel& p = settings ? static_cast<MainPanel&>(screen().settings) : screen().about;
        ASSERT_TRUE(p.isOpen());
        ASSERT_TRUE(GB.onKeyBack);
        back();
        harness->wait(900);
        EXPECT_FALSE(p.isOpen());
        EXPECT_FALSE(GB.onKeyBack);
        EXPECT_EQ(current(), "mainscreen");
        EXPECT_TRUE(captions().isVisible);
        EXPECT_EQ(stored().value("marker", "") == c.panel, c.saves);
        // The next back key is the platform's again.
        EXPECT_FALSE(onBackKey({"back", "up"}));
        harness->wait(200);
    }
}

TEST_F(Panels, AboutLinksLeaveOnlyThroughTheGateAndThePanelStaysOpen) {
    struct Case {
        const char* link;
        const char* through;  // "right", "wrong", "back"
        std::vector<std::string> opens;
    };
    const Case cases[] = {
        {"txt_url", "right", {"https://www.zolvy.app"}},
        {"txt_email", "right", {"mailto:support@zolvy.app"}},
        {"txt_url", "wrong", {}},
        {"txt_email", "back", {}},
    };
    // Opened once for all four cases, since the panel has to outlast every way of leaving the
    // gate.
    openAbout();
    auto& p = screen().about;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link) + " " + c.through);
        opened.clear();
        // A new generator for each gate, because the one before has handed out its two numbers.
        GB.rng = std::make_unique<TwoPlusThree>();
        tapInPanel(p, c.link);
        ASSERT_TRUE(GB.parentcontrol.isOpen());
        EXPECT_TRUE(opened.empty());
        const std::string through = c.through;
        if (through == "back")
            back();
        else
            answer(through == "right");
        EXPECT_FALSE(GB.parentcontrol.isOpen());
        // Compares the whole record: a right answer opens one link, and a wrong one or the back
        // key opens none.
        EXPECT_EQ(opened, c.opens);
        EXPECT_TRUE(p.isOpen());
        harness->wait(1100);
    }
    // The back key still closes the panel.
    back();
    EXPECT_FALSE(p.isOpen());
    EXPECT_FALSE(GB.onKeyBack);
}

TEST_F(Panels, AFingerLiftedFromThePanelsBackButtonUnderTheGateDoesNotCloseThePanel) {
    openAbout();
    auto& p = screen().about;
    harness->touch("began", 134, 389, 1);  // holds the panel's back button
    GB.rng = std::make_unique<TwoPlusThree>();
    tapInPanel(p, "txt_email");  // a second finger opens the gate over it
    ASSERT_TRUE(GB.parentcontrol.isOpen());
    // Lifted where it went down, which without the gate above would count as a tap on the back
    // button.
    harness->touch("ended", 134, 389, 1);
    EXPECT_TRUE(p.isOpen());
    // Closing the gate gives the back key back to the panel, which it then closes.
    back();
    EXPECT_FALSE(GB.parentcontrol.isOpen());
    back();
    EXPECT_FALSE(p.isOpen());
    EXPECT_FALSE(GB.onKeyBack);
}

TEST_F(Panels, TheLikeTextOpensTheStorePageBehindTheGate) {
    struct Case {
        const char* store;
        bool right;
        std::vector<std::string> opens;
    };
    const Case cases[] = {
        {"https://store.example/zolvy-paint", true, {"https://store.example/zolvy-paint"}},
        {"https://store.example/zolvy-paint", false, {}},
        {"", true, {}},  // no store page configured: nothing after the gate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.store) + (c.right ? " right" : " wrong"));
        opened.clear();
        // Changed with the screen already open, and it takes effect with the next tap on the like
        // text.
        GB.build.store_url = c.store;
        GB.rng = std::make_unique<TwoPlusThree>();
        tapCentre(*balloon().children().back());
        ASSERT_TRUE(GB.parentcontrol.isOpen());
        answer(c.right);
        EXPECT_EQ(opened, c.opens);
        // With no panel open, the gate gives the back key back to nobody.
        EXPECT_FALSE(GB.onKeyBack);
        harness->wait(1100);
    }
}

TEST_F(Panels, OneOverlayAtATimeWhateverASecondFingerDoes) {
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"settings and about", 134, 389, 678, 386},
        {"about and settings", 678, 386, 134, 389},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness->touch("began", c.x1, c.y1, 1);
        harness->touch("began", c.x2, c.y2, 2);
        // Both lifts are injected before the single frame below, so the game meets them together
        // and neither button has yet seen the other's effect.
        engine().injectTouch("ended", c.x1, c.y1, 1);
        engine().injectTouch("ended", c.x2, c.y2, 2);
        harness->frames(1);
        // Two flags that differ mean exactly one open panel; which of the two wins is left open.
        EXPECT_NE(screen().settings.isOpen(), screen().about.isOpen());
        EXPECT_EQ(engine().overlayLayer().numChildren(), 2);  // the fade rectangle and one panel
        back();
        EXPECT_FALSE(screen().settings.isOpen() || screen().about.isOpen());
        harness->wait(1100);
    }
    // A finger on a check box and one on the back button, lifted in one frame: the choice
    // counts, and the panel is either open and holding the back key, or closed and saved.
    openSettings();
    auto& p = screen().settings;
    harness->touch("began", 614 + 22, 146 + 22, 1);  // the Spanish check box
    harness->touch("began", 134, 389, 2);
    engine().injectTouch("ended", 614 + 22, 146 + 22, 1);
    engine().injectTouch("ended", 134, 389, 2);
    harness->frames(1);
    EXPECT_EQ(GB.GD.settings["lang"], "es");
    EXPECT_LE(engine().overlayLayer().numChildren(), 2);
    // The key handler is set exactly when the panel is open. A closed panel that kept it would
    // swallow the next back key, and an open one without it could not be closed by key.
    EXPECT_EQ(p.isOpen(), bool(GB.onKeyBack));
    if (!p.isOpen()) {
        EXPECT_EQ(stored()["lang"], "es");
    }
}

TEST_F(Panels, AnOverlayOpenedDuringTheArrivalFadeStaysUnderIt) {
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    // Kept as functions because they must run inside the loop: the balloon tapped by the last one
    // belongs to the main screen that is current at that moment.
    const Case cases[] = {
        {"settings", [this] { openSettings(); }},
        {"about", [this] { openAbout(); }},
        {"the gate", [this] { tapCentre(*balloon().children().back()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        visit("packsscreen");
        GB.fade_rect->alpha = 1;  // as the fade that led here left it
        engine().scenes().gotoScene("mainscreen");
        // Long enough for the main screen to arrive and short enough that the fade is still
        // running, which the next line makes sure of.
        harness->wait(200);
        ASSERT_GT(GB.fade_rect->alpha, 0.3f);  // still dark
        c.open();
        ASSERT_EQ(engine().overlayLayer().numChildren(), 2);
        // Drawn last: the overlay fades in with the screen rather than over the black.
        EXPECT_EQ(engine().overlayLayer().children().back().get(), GB.fade_rect.get());
        back();
        // Only the fade rectangle is left, so the next case starts without an overlay.
        ASSERT_EQ(engine().overlayLayer().numChildren(), 1);
    }
}

// The press begins on the bare door and ends under an overlay. Opening the overlay must cancel it,
// or the lift would still lead to the packs.
TEST_F(Panels, AFingerHeldOnTheDoorDoesNotLeaveFromUnderAnOverlay) {
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"settings", [this] { openSettings(); }},
        {"about", [this] { openAbout(); }},
        {"the gate", [this] { tapCentre(*balloon().children().back()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Its own touch number keeps this finger apart from the one that opens the overlay.
        harness->touch("began", 407 + 75, 321 + 63, 7);  // the door, held
        c.open();
        // One question covers both panels and the gate, so the three cases can share the checks.
        ASSERT_TRUE(screen().overlayOpen());
        harness->touch("ended", 407 + 75, 321 + 63, 7);
        harness->wait(2000);
        EXPECT_EQ(current(), "mainscreen");
        EXPECT_TRUE(screen().overlayOpen());
        back();
        EXPECT_FALSE(screen().overlayOpen());
        harness->wait(1100);
    }
}

TEST_F(Panels, APanelOpenedWhileTheDoorLeadsAwayDoesNotFollowToTheNextScreen) {
    harness->tap(407 + 75, 321 + 63);  // the door
    // The way out has begun, but the main screen is still there and its settings button still
    // takes a tap.
    harness->wait(200);
    openSettings();
    ASSERT_TRUE(screen().settings.isOpen());
    // Written after the panel opened, so finding it in the file below shows that the settings were
    // saved on the way out, although nobody closed the panel.
    GB.GD.settings["marker"] = "door";
    harness->wait(1500);
    ASSERT_EQ(current(), "packsscreen");
    EXPECT_EQ(engine().overlayLayer().numChildren(), 1);  // the fade rectangle alone
    // A handler left behind by the panel would take the back key on the packs screen, which is
    // used next to go home.
    EXPECT_FALSE(GB.onKeyBack);
    EXPECT_EQ(stored()["marker"], "door");
    // The back key leads home again.
    back();
    harness->wait(900);
    EXPECT_EQ(current(), "mainscreen");
}

}  // namespace
}  // namespace menustest
