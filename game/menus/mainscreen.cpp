/*
 * Builds the main screen, keeps it moving and leads from it to the panels, the rating gate and the
 * packs screen. create stacks four layers, starts the clouds, the balloon's step chains and the
 * blink timer, and wires the buttons. The clouds and the blinking renew themselves, each run
 * starting the next, while the chains loop by their step numbers. overlayOpen guards each way out,
 * so only one panel or gate opens at a time. hide undoes all this in a fixed order: gates, panels,
 * motion, then the references to the view.
 */
#include "game/menus/mainscreen.h"

#include <array>
#include <map>

#include "engine/app/Engine.h"
#include "engine/display/Rect.h"
#include "engine/display/Sprite.h"
#include "engine/platform/Links.h"
#include "engine/platform/Platform.h"
#include "game/globals.h"

namespace {

// like is measured inside the balloon group and moves with it; caption is measured inside the
// caption layer.
struct LangPlaces {
    mainscreen::Point like, caption;
};
const std::map<std::string, LangPlaces>& langTable() {
    static const std::map<std::string, LangPlaces> t{
        {"en", {{18, 51}, {701, 235}}}, {"ru", {{36, 57}, {681, 235}}},
        {"es", {{23, 54}, {685, 235}}}, {"fr", {{29, 54}, {691, 232}}},
        {"de", {{30, 61}, {690, 223}}}, {"pt", {{22, 42}, {686, 235}}},
        {"it", {{22, 54}, {698, 235}}}, {"ko", {{25, 53}, {703, 232}}},
        {"ja", {{26, 61}, {681, 236}}}, {"zh", {{46, 54}, {704, 233}}},
    };
    return t;
}

// upper picks the row, which sets gap and speed; w is the width that the loop in create counts
// with.
struct Cloud {
    const char* name;
    bool upper;
    float x, y, w;
};
constexpr std::array<Cloud, 6> kClouds{{
    {"cloud1", true, 139, -33, 214},
    {"cloud2", true, 617, -36, 160},
    {"cloud3", true, 1041, -25, 172},
    {"cloud4", false, 179, 66, 92},
    {"cloud5", false, 471, 108, 144},
    {"cloud6", false, 814, 66, 116},
}};

// A setting that is missing or not a string counts as no language instead of throwing.
std::string settingsLang() {
    auto it = GB.GD.settings.find("lang");
    return it != GB.GD.settings.end() && it->is_string() ? it->get<std::string>() : "";
}

eng::TransitionParams tp(double ms, eng::Easing easing) {
    eng::TransitionParams p;
    p.time = ms;
    p.easing = easing;
    return p;
}

// A sprite of frames laid side by side in a texture of the main screen.
std::shared_ptr<eng::Sprite> stripSprite(const std::string& file,
                                         std::vector<eng::FrameRect> frames, int sheetW, int sheetH,
                                         eng::SpriteSequence seq) {
    // Returns null without an engine or when the sheet can't be made; both callers go on without
    // the sprite.
    if (!GB.engine) return nullptr;
    auto sheet = GB.engine->newImageSheet(imghelper::fileIn(GB.ih.baseDir, file), std::move(frames),
                                          sheetW, sheetH);
    if (!sheet) return nullptr;
    return GB.engine->newSprite(sheet, {std::move(seq)});
}

}  // namespace

std::optional<mainscreen::Point> mainscreen::likeTextPosition(const std::string& lang) {
    auto it = langTable().find(lang);
    if (it == langTable().end()) return std::nullopt;
    return it->second.like;
}

std::optional<mainscreen::Point> mainscreen::captionPosition(const std::string& lang) {
    auto it = langTable().find(lang);
    if (it == langTable().end()) return std::nullopt;
    return it->second.caption;
}

void mainscreen::create(const eng::SceneEvent&) {
    lang_ = settingsLang();
    GB.analytics.logEvent("mainscreen", {{"lang", lang_}});
    GB.prevscreen.reset();
    // When the player's own music is running, the game's music setting is turned off and saved,
    // before the theme is requested below.
    if (GB.platform && GB.platform->userMusicIsPlaying()) {
        GB.GD.settings["musicOn"] = false;
        GB.GD.save();
    }
    sheet_list = GB.ih.collectSheets("res.mainscreen", {"main", "main1x", "mainscreen_atlas"});
    if (!GB.engine) return;
    eng::Engine& en = *GB.engine;

    background_ = en.newGroup();
    scenery_ = en.newGroup();
    captionLayer = en.newGroup();
    doorLayer_ = en.newGroup();
    // Insertion order is drawing order: the door's animation lies over the caption, and both lie
    // over the scenery.
    view->insert(background_);
    view->insert(scenery_);
    view->insert(captionLayer);
    view->insert(doorLayer_);
    GB.sfx.play(GB.sfx.main_theme, {eng::Mixer::kMusicChannel, -1});

    // The sky's colour under everything, so a window of any shape, or missing art, never
    // shows a black hole behind the scenery.
    auto sky =
        en.newRect(float(getXOffset()), float(getYOffset()), en.visibleWidth(), en.visibleHeight());
    sky->setFillColor(0.62f, 0.82f, 0.93f);
    background_->insert(sky);
    en.coverVisibleArea(sky);
    if (auto bg = GB.ih.findInSheets("bg", sheet_list, 0, 0, background_.get())) {
        bg->x = 400 - bg->width() / 2;
        bg->y = 240 - bg->height() / 2;
    }
    for (const Cloud& c : kClouds) {
        auto img = GB.ih.findInSheets(c.name, sheet_list, c.x, c.y, background_.get());
        if (!img) continue;
        img->snapToPixels = true;
        // The restart point adds three gaps and the widths of the row's other two clouds. For
        // cloud1 that is 3 * 265 + 160 + 172 = 1127, and its end is -(214 + 27) = -241. A full lap
        // is then 1368 units for every upper cloud, because own width and others always add up to
        // 546. Equal laps at equal speed keep the clouds of a row from catching up with each
        // other; a changed width must be changed in kClouds too.
        const float gap = c.upper ? 265 : 200;
        float others = 0;
        for (const Cloud& o : kClouds)
            if (o.upper == c.upper && o.name != c.name) others += o.w;
        startCloud(img, c.name, -(c.w + 27), 3 * gap + others,
                   c.upper ? 140000.0 / 1067.0 : 350000.0 / 997.0);
    }
    if (auto tree = GB.ih.findInSheets("tree", sheet_list, 0, 8, background_.get()))
        tree->x = 400 - tree->width() / 2;

    // The balloon group: worm, weight, balloon, like text.
    balloon_ = en.newGroup();
    balloon_->snapToPixels = true;
    scenery_->insert(balloon_);
    auto worm = en.newGroup();
    balloon_->insert(worm);
    GB.ih.findInSheets("wormy", sheet_list, 80, 194, worm.get());
    auto wormEye = GB.ih.findInSheets("wormy_eye", sheet_list, 84, 196, worm.get());
    if (wormEye) wormEye->alpha = 0;
    auto gruz = GB.ih.findInSheets("gruz", sheet_list, 58, 221, balloon_.get());
    GB.ih.findInSheets("baloon", sheet_list, 11, 27, balloon_.get());
    placeLikeText();
    // Only the first rise starts from 57; afterwards the chain swings between 0 and 35.
    balloon_->y = 57;

    // Each chain maps a step number to an element, its transition and the number of the next step.
    // The last step names 0 again, so the chains run until hide stops them.
    StepChains chains;
    auto step = [](std::shared_ptr<eng::DisplayObject> el, eng::TransitionParams p, int next) {
        return AnimationStep{std::move(el), std::move(p), next, {}};
    };
    // Takes the parameters by value and returns them, so a step can set its one or two extra
    // fields inside the expression.
    auto with = [](eng::TransitionParams p, auto set) {
        set(p);
        return p;
    };
    using E = eng::Easing;
    chains["balloon"] = {
        {0, step(balloon_, with(tp(5000, E::InOutQuad), [](auto& p) { p.y = 0; }), 1)},
        {1, step(balloon_, with(tp(5000, E::InOutQuad), [](auto& p) { p.y = 35; }), 0)}};
    // A missing image leaves its chain out, since a step needs an element to move. The balloon and
    // worm groups always exist.
    if (gruz)
        chains["weight"] = {
            {0, step(gruz, with(tp(1500, E::InOutQuad), [](auto& p) { p.rotation = 5; }), 1)},
            {1, step(gruz, with(tp(1500, E::InOutQuad), [](auto& p) { p.rotation = -5; }), 0)}};
    // Steps 0 and 2 fade to the alpha the worm already has, so they only wait: 7 seconds down, 1
    // second up. The two moves are relative and must cancel out (-15 + 15), or the worm would
    // drift a little further each round.
    chains["worm"] = {
        {0, step(worm, with(tp(7000, E::InOutQuad), [](auto& p) { p.alpha = 1; }), 1)},
        {1, step(worm, with(tp(400, E::InOutQuad), [](auto& p) { p.y = -15, p.delta = true; }), 2)},
        {2, step(worm, with(tp(1000, E::InOutQuad), [](auto& p) { p.alpha = 1; }), 3)},
        {3, step(worm, with(tp(400, E::InOutQuad), [](auto& p) { p.y = 15, p.delta = true; }), 0)}};
    // The eye image stays hidden for 3.3 seconds, then shows for a tenth of a second. The 1 ms
    // steps act as switches between the two.
    if (wormEye)
        chains["eye"] = {
            {0, step(wormEye, with(tp(3300, E::Linear), [](auto& p) { p.alpha = 0; }), 1)},
            {1, step(wormEye, with(tp(1, E::Linear), [](auto& p) { p.alpha = 1; }), 2)},
            {2, step(wormEye, with(tp(100, E::Linear), [](auto& p) { p.alpha = 1; }), 3)},
            {3, step(wormEye, with(tp(1, E::Linear), [](auto& p) { p.alpha = 0; }), 0)}};
    balloonAnimation = GB.ah.newAnimationHelper("baloon_anim");
    balloonAnimation->startAnimation(std::move(chains), std::nullopt, 0, [] {});

    GB.ih.findInSheets("molbert", sheet_list, 68, 334, scenery_.get());
    GB.ih.findInSheets("mailbox", sheet_list, 620, 349, scenery_.get());
    GB.ih.findInSheets("bird", sheet_list, 689, 314, scenery_.get());
    GB.ih.findInSheets("head", sheet_list, 200, 81, scenery_.get());
    GB.ih.findInSheets("logo", sheet_list, 146, 105, scenery_.get());
    if (auto pupils = GB.ih.findInSheets("eyes", sheet_list, 0, 0, scenery_.get())) {
        pupils->anchorX = 0.5f;
        pupils->anchorY = 0.5f;
        eyesObject = GB.eyeshelper.newEyes(290, 130, 4, pupils);
        // The listener holds the eyes weakly, so eyesObject stays the owner that hide can release.
        // Returning false leaves the touch unclaimed for other listeners.
        std::weak_ptr<eyes> weak = eyesObject;
        background_->addTouchListener([weak](eng::TouchEvent& e) {
            if (auto ey = weak.lock()) ey->touch(e);
            return false;
        });
    }

    // The first blink comes after about 2 to 4 seconds; blink sets the later ones itself.
    timer_add(2000 + GB.rng->between(1, 2000), [this] { blink(); });

    auto button = [](std::shared_ptr<eng::Image> img, float clickScale, auto release) {
        // Missing art gives no button, and the rest of the screen still works.
        if (!img) return;
        ButtonParams bp;
        bp.btn = std::move(img);
        bp.clickScale = clickScale;
        bp.onRelease = [release](const eng::TouchEvent*) { release(); };
        GB.ih.newButtonFromElement(bp);
    };
    button(GB.ih.findInSheets("settings", sheet_list, 101, 356, scenery_.get()), 0.8f,
           [this] { openSettings(); });
    button(GB.ih.findInSheets("btn_about", sheet_list, 654, 360, scenery_.get()), 0.8f,
           [this] { openAbout(); });
    // Kept as a member because openDoor hides this closed door behind its animation.
    door1_ = GB.ih.findInSheets("door1", sheet_list, 407, 321, scenery_.get());
    button(door1_, 1.0f, [this] { openDoor(); });

    placeCaption();
    screenFadeOut();
}

void mainscreen::startCloud(const std::shared_ptr<eng::Image>& cloud, const std::string& tag,
                            float endX, float restartX, double msPerUnit) {
    if (!GB.transitions) return;
    eng::TransitionParams p;
    p.x = endX;
    // The time follows from the distance, so the speed is the same wherever a cloud starts. cloud1
    // first goes from 139 to -241, 380 units in about 50 seconds; each lap from 1127 takes about
    // 179 seconds.
    p.time = (cloud->x - endX) * msPerUnit;
    p.tag = tag;
    // Held weakly, so the transition's callback doesn't keep the image alive; once it is gone, no
    // new run starts.
    std::weak_ptr<eng::Image> weak = cloud;
    p.onComplete = [this, weak, tag, endX, restartX, msPerUnit] {
        if (auto c = weak.lock()) {
            c->x = restartX;
            startCloud(c, tag, endX, restartX, msPerUnit);
        }
    };
    GB.transitions->to(cloud, std::move(p));
}

// Can be called again after a language change: the old text goes first, so two never overlap. A
// language without a table row leaves the balloon without text and without its rating button.
void mainscreen::placeLikeText() {
    if (likeText_) {
        likeText_->removeSelf();
        likeText_.reset();
    }
    // The language read now: the scene's at create, or the one last chosen in the settings.
    lang_ = settingsLang();
    auto at = likeTextPosition(lang_);
    if (!at || !balloon_) return;
    likeText_ = GB.ih.findInSheets("like_txt_" + lang_, sheet_list, at->x, at->y, balloon_.get());
    if (!likeText_) return;
    ButtonParams bp;
    bp.btn = likeText_;
    bp.onRelease = [this](const eng::TouchEvent*) { openRatePopup(); };
    GB.ih.newButtonFromElement(bp);
}

void mainscreen::placeCaption() {
    // The layer is null before create has made it and after hide, and then there is nothing to
    // fill.
    if (!captionLayer) return;
    while (captionLayer->numChildren() > 0) captionLayer->children().back()->removeSelf();
    GB.ih.findInSheets("bird_cloud", sheet_list, 662, 206, captionLayer.get());
    // Reads the setting itself instead of lang_, so the result doesn't depend on placeLikeText
    // having run first.
    const std::string lang = settingsLang();
    if (auto at = captionPosition(lang))
        GB.ih.findInSheets("about_txt_" + lang, sheet_list, at->x, at->y, captionLayer.get());
}

// Also covers two fingers lifting from two buttons: the first release opens its panel, the second
// finds it open and does nothing.
bool mainscreen::overlayOpen() const {
    return settings.isOpen() || about.isOpen() || GB.parentcontrol.isOpen();
}

void mainscreen::openSettings() {
    if (!overlayOpen()) settings.open();
}

void mainscreen::openAbout() {
    if (!overlayOpen()) about.open();
}

void mainscreen::openRatePopup() {
    if (overlayOpen()) return;
    // On the desktop the store page opens in the browser; with none configured, nothing.
    GB.parentcontrol.init([] {
        if (GB.links) GB.links->rateApp(GB.build.store_url);
    });
}

void mainscreen::blink() {
    // The next blink is set before the sprite is made, so a failed load skips one blink and
    // doesn't end them all.
    timer_add(1000 + GB.rng->between(1, 4000), [this] { blink(); });
    eng::SpriteSequence seq;
    seq.name = "veki";
    seq.frames = {2, 1, 2, 2};
    seq.count = 4;
    seq.timeMs = 180;
    seq.loopCount = 1;
    // Two 70-pixel frames with one pixel between them: the second starts at 71 and ends at the
    // sheet's width, 141. The sequence counts frames from 1.
    auto lid =
        stripSprite("res/mainscreen/tex_veki.png", {{0, 0, 70, 50}, {71, 0, 70, 50}}, 141, 50, seq);
    if (!lid || !scenery_) return;
    lid->x = 254;
    lid->y = 105;
    scenery_->insert(lid);
    // The sprite owns this listener, so a strong pointer in it would make the sprite keep itself
    // alive.
    std::weak_ptr<eng::Sprite> weak = lid;
    lid->listener = [weak](const eng::SpriteEvent& e) {
        if (e.phase != "ended") return;
        if (auto l = weak.lock()) l->removeSelf();
    };
    lid->play();
}

void mainscreen::openDoor() {
    // A finger held on the door since before an overlay opened lifts under it: no leaving
    // from under a panel or the gate.
    if (overlayOpen()) return;
    eng::SpriteSequence seq;
    seq.name = "door";
    seq.start = 1;
    seq.count = 5;
    seq.timeMs = 500;
    seq.loopCount = 1;
    // Five frames of 151 by 127 with 2-pixel margins, so each starts 153 further on: 2, 155, 308,
    // 461, 614. The last ends at 765, and its margin makes 767.
    auto door = stripSprite("res/mainscreen/tex_door.png",
                            {{2, 2, 151, 127},
                             {155, 2, 151, 127},
                             {308, 2, 151, 127},
                             {461, 2, 151, 127},
                             {614, 2, 151, 127}},
                            767, 131, seq);
    // The animation is placed at the same 407, 321, so the still door must not show behind it.
    if (door1_) door1_->alpha = 0;
    // Captures the view weakly and not the scene, since it runs later, from the sprite's listener.
    // The scene change is asked for even when the view or the transitions are gone.
    auto zoom = [v = std::weak_ptr<eng::Group>(view)] {
        if (auto sv = v.lock(); sv && GB.transitions) {
            eng::TransitionParams p;
            // Scaling by 5 with this shift holds the point 450, 400 in place (5 * 450 - 1800 =
            // 450, 5 * 400 - 1600 = 400). That point lies in the doorway, so the view seems to fly
            // into it.
            p.xScale = 5;
            p.yScale = 5;
            p.x = -1800;
            p.y = -1600;
            p.time = 500;
            p.easing = eng::Easing::InQuad;
            p.tag = "flyby";
            GB.transitions->to(sv, std::move(p));
        }
        gotoSceneFaded("packsscreen");
    };
    // Without the animation the door still leads on, just at once.
    if (!door || !doorLayer_) {
        zoom();
        return;
    }
    door->x = 407;
    door->y = 321;
    doorLayer_->insert(door);
    // The sequence plays a single loop, and its end starts the zoom.
    door->listener = [zoom](const eng::SpriteEvent& e) {
        if (e.phase == "ended") zoom();
    };
    door->play();
}

void mainscreen::show(const eng::SceneEvent& e) {
    if (e.phase == "did") screenFadeOut();
}

void mainscreen::hide(const eng::SceneEvent& e) {
    if (e.phase != "will") return;
    // A fade begun before an overlay opened (the door, then a panel) may change the scene
    // under it: nothing the main screen opened stays over the next screen, and the settings
    // panel still saves.
    while (auto gate = GB.parentcontrol.current()) gate->fail();
    // The panels close while the caption layer still exists, because closing the about panel makes
    // it visible again.
    if (settings.isOpen()) settings.close();
    if (about.isOpen()) about.close();
    // Stops the drifting clouds and the door's zoom before the references to their targets go.
    if (GB.transitions) GB.transitions->cancelAll();
    if (balloonAnimation) {
        // The chains hold the balloon, the weight and the worm and have no last step, so they must
        // be stopped here.
        balloonAnimation->stopAnimation();
        balloonAnimation.reset();
    }
    // The view goes with the hide; nothing of it is kept for the next visit.
    eyesObject.reset();
    likeText_.reset();
    door1_.reset();
    background_.reset();
    scenery_.reset();
    captionLayer.reset();
    doorLayer_.reset();
    balloon_.reset();
    // Cleared only after the panels have closed, as they draw from this list.
    sheet_list.clear();
    clean_scene();
}
