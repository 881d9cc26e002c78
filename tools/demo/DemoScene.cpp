/*
 * Builds the garden in create and tears down its state in hide. Each picture is loaded from the
 * art folder and simply left out if the engine returns null, while the heart is a plain rectangle
 * that needs no file. The heart's touch listener works on the heart_ and taps_ members, and the
 * transitions started here share the tag "demo" so that hide can cancel them together.
 */
#include "tools/demo/DemoScene.h"

#include <filesystem>

namespace demo {

namespace {
const float kHeartColors[][3] = {
    {0.95f, 0.35f, 0.50f}, {0.60f, 0.40f, 0.92f}, {0.25f, 0.70f, 0.95f}, {1.0f, 0.60f, 0.20f}};
}

DemoScene::DemoScene(eng::Engine& engine, std::string artDir)
    : engine_(engine), dir_(std::move(artDir)) {}

void DemoScene::create(const eng::SceneEvent&) {
    auto file = [&](const char* n) { return (std::filesystem::path(dir_) / n).string(); };
    taps_ = 0;

    // The sky is larger than the content area so that letterbox margins show sky too.
    if (auto bg = engine_.newImage(file("sky.png"), 854, 602)) {
        // Centred on (400, 240), the sky spans x from -27 to 827 and y from -61 to 541.
        bg->anchorX = bg->anchorY = 0.5f;
        bg->x = 400;
        bg->y = 240;
        view->insert(bg);
    }

    std::vector<eng::FrameRect> flowerFrames;
    // Four 96-wide frames start at x = 0, 96, 192 and 288, filling the 384-wide sheet.
    for (int i = 0; i < 4; ++i) flowerFrames.push_back({96 * i, 0, 96, 96});
    if (auto sheet = engine_.newImageSheet(file("flowers.png"), flowerFrames, 384, 96)) {
        const float spots[][2] = {{60, 360}, {170, 395}, {300, 370}, {700, 385}};
        for (int i = 0; i < 4; ++i) {
            // Frame numbers count from 1, hence i + 1.
            if (auto f = engine_.newImageFromSheet(sheet, i + 1)) {
                f->x = spots[i][0];
                f->y = spots[i][1];
                view->insert(f);
            }
        }
    }

    std::vector<eng::FrameRect> starFrames;
    for (int i = 0; i < 8; ++i) starFrames.push_back({64 * i, 0, 64, 64});
    if (auto sheet = engine_.newImageSheet(file("star.png"), starFrames, 512, 64)) {
        if (auto star = engine_.newSprite(sheet, {{"turn", 1, 8, {}, 800, 0}})) {
            star->x = 330;
            star->y = 60;
            star->setSequence("turn");
            star->play();
            view->insert(star);
        }
    }

    if (auto sun = engine_.newImage(file("sun.png"), 140, 140)) {
        sun->anchorX = sun->anchorY = 0.5f;
        sun->x = 690;
        sun->y = 95;
        sun->xScale = sun->yScale = 0.1f;
        view->insert(sun);
        eng::TransitionParams p;
        p.xScale = 1;
        p.yScale = 1;
        p.time = 900;
        p.easing = eng::Easing::OutElastic;
        p.tag = "demo";
        engine_.transitions().to(sun, p);
    }

    heart_ = engine_.newRect(kHeartX, kHeartY, kHeartSize, kHeartSize);
    heart_->anchorX = heart_->anchorY = 0.5f;
    heart_->setFillColor(kHeartColors[0][0], kHeartColors[0][1], kHeartColors[0][2]);
    // Without a mask the heart stays a square but still takes taps.
    if (auto m = engine_.newMask(file("heart_mask.png"))) heart_->setMask(m);
    view->insert(heart_);
    heart_->addTouchListener([this](eng::TouchEvent& e) {
        if (e.phase == "began") {
            heart_->setBrightness(0.25f);
            engine_.setFocus(heart_.get(), e.id);
        } else if (e.phase == "ended" || e.phase == "cancelled") {
            heart_->clearEffect();
            engine_.setFocus(nullptr, e.id);
            if (e.phase == "ended") {
                ++taps_;
                // The first tap picks colour 1, and the fourth wraps round to the starting colour
                // 0. The divisor must match the number of rows in kHeartColors.
                const float* c = kHeartColors[taps_ % 4];
                heart_->setFillColor(c[0], c[1], c[2]);
                heart_->xScale = heart_->yScale = 0.7f;
                eng::TransitionParams p;
                p.xScale = 1;
                p.yScale = 1;
                p.time = 700;
                p.easing = eng::Easing::OutElastic;
                p.tag = "demo";
                engine_.transitions().to(heart_, p);
            }
        }
        return true;
    });
}

void DemoScene::hide(const eng::SceneEvent& e) {
    if (e.phase == "will") engine_.transitions().cancelTag("demo");
    // Drops only the scene's own reference, in whichever phase hide is called; heart() returns
    // null from then on.
    heart_.reset();
}

}  // namespace demo
