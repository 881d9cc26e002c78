/*
 * Runs the parental gate from drawing the task to reporting the outcome. init creates a gate, puts
 * it in the open list, takes the back key and lays out overlay, task row and keypad. Keys feed
 * press, which ends in succeed or fail, and both go through close, where the gate leaves the list,
 * the old back-key handler returns and the caller's callback runs. The list owns the gate, while
 * buttons and back key hold weak pointers and do nothing once it is gone.
 */
#include "game/menus/parentcontrol.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "game/config.h"
#include "game/globals.h"

namespace {

constexpr float kCentreX = config::contentWidth / 2.0f;
constexpr float kCentreY = config::contentHeight / 2.0f;

// Whether a descriptor of the list knows the name (asked without the lookup's error line).
bool knows(const SheetList& list, const std::string& name) {
    for (const auto& e : list) {
        if (e.image_list && e.image_list->images->count(name)) return true;
        if (e.sheet_info && e.sheet_info->getFrameIndex(name)) return true;
    }
    return false;
}

// The right edge of an image in its group, or fallback when it is missing.
float rightOf(const std::shared_ptr<eng::Image>& img, float fallback) {
    return img ? img->x + img->width() : fallback;
}

// A text of the gate's language anchored at its top centre on (x, y); the language falls
// back to "en" for good when the sheet has no frame for it.
std::shared_ptr<eng::Image> placeText(ParentGate& g, const std::string& base, float x, float y) {
    // The change sticks to the gate: if "parents" is missing in its language, "access" is asked
    // for in English as well, but an earlier text stays as it was placed.
    if (!knows(g.sheet_list, base + "_" + g.lang)) g.lang = "en";
    auto img = GB.ih.findInSheets(base + "_" + g.lang, g.sheet_list, x, y, g.content.get());
    if (img) img->anchorX = 0.5f;
    return img;
}

}  // namespace

// The smaller ratio wins, so the whole drawing fits both ways: a content area of 568 x 768 gives
// min(0.5, 1) = 0.5.
float parentcontrol::contentScale() {
    return std::min(config::contentWidth / 1136.0f, config::contentHeight / 768.0f);
}

void parentcontrol::init(std::function<void()> onSuccess, std::function<void()> onFail) {
    auto g = std::make_shared<ParentGate>();
    g->onSuccess = std::move(onSuccess);
    g->onFail = std::move(onFail);
    g->savedOnKeyBack = GB.onKeyBack;
    open_.push_back(g);
    // The gate stores backRelease itself, so a shared pointer captured there would form a cycle
    // and the gate would never be freed.
    std::weak_ptr<ParentGate> weak = g;
    g->backRelease = [weak] {
        if (auto gate = weak.lock()) gate->fail();
    };
    // The back key does what the back button's release does, also when its image is missing.
    GB.onKeyBack = g->backRelease;
    // Without an engine nothing is drawn, yet the gate counts as open and the back key can still
    // close it.
    if (!GB.engine) return;
    StageOverlay o = overlay_add(0.7f);
    g->overlay = o.group;
    g->dimmer = o.dimmer;
    g->content = o.content;

    g->sheet_list = GB.ih.collectSheets("res.parental", {"parental_atlas"});

    NewImgParams bg;
    bg.path = "res/parental/parental_bg.jpg";
    bg.w = 843;
    bg.h = 558;
    bg.x = kCentreX - bg.w / 2;
    bg.y = kCentreY - bg.h / 2;
    bg.group = g->content.get();
    g->background = GB.ih.newImg(bg);

    NewImgParams back;
    back.path = "res/parental/button_back.png";
    back.w = 89;
    back.h = 89;
    back.x = bg.x + 20;
    back.y = bg.y + 20;
    back.group = g->content.get();
    if (auto img = GB.ih.newImg(back)) {
        ButtonParams bp;
        bp.btn = img;
        bp.onRelease = [release = g->backRelease](const eng::TouchEvent*) { release(); };
        GB.ih.newButtonFromElement(bp);
        g->back = img;
    }

    auto settingsLang = GB.GD.settings.find("lang");
    g->lang = settingsLang != GB.GD.settings.end() && settingsLang->is_string()
                  ? settingsLang->get<std::string>()
                  : "en";
    const float headingTop = bg.y + 30;
    placeText(*g, "parents", kCentreX, headingTop);
    const float accessTop = headingTop + 90;
    placeText(*g, "access", kCentreX, accessTop);

    g->a = GB.rng->between(1, 9);
    g->b = GB.rng->between(1, 9);
    // The word is both the frame name of the sign and the choice of sum or product below. With 7
    // and 8, "mul" gives 56 and "plus" gives 15.
    g->op = GB.rng->unit() > 0.5 ? "mul" : "plus";
    g->answer = g->op == "mul" ? g->a * g->b : g->a + g->b;

    g->row = GB.engine->newGroup();
    g->content->insert(g->row);
    auto* row = g->row.get();
    auto pa = GB.ih.findInSheets("p" + std::to_string(g->a), g->sheet_list, 0, 0, row);
    // Each piece starts at the right edge of the one before it; the fallbacks keep the row going
    // when a frame is missing.
    auto op = GB.ih.findInSheets(g->op, g->sheet_list, rightOf(pa, 0) + 10, 10, row);
    auto pb = GB.ih.findInSheets("p" + std::to_string(g->b), g->sheet_list,
                                 rightOf(op, rightOf(pa, 0) + 10) + 10, 0, row);
    const float equalX = rightOf(pb, 0) + 20;
    auto eq = GB.ih.findInSheets("equal", g->sheet_list, equalX, 20, row);
    g->boxLeft = rightOf(eq, equalX) + 20;
    GB.ih.findInSheets("parental_rect", g->sheet_list, g->boxLeft, -20, row);
    // Centred only now, when the width covers the whole task and the answer box.
    g->row->x = kCentreX - g->row->width() / 2;
    g->row->y = accessTop + 100;

    g->keypad = GB.engine->newGroup();
    g->content->insert(g->keypad);
    // Two rows of five, 1 to 5 above 6 to 9 and 0. The tenth key is 10 % 10 = 0 at x = (10 - 6) *
    // 90 = 360, y = 86.
    for (int i = 1; i <= 10; ++i) {
        const int digit = i % 10;
        const float x = float(i <= 5 ? (i - 1) * 90 : (i - 6) * 90);
        const float y = i <= 5 ? 0.0f : 86.0f;
        auto key =
            GB.ih.findInSheets("nb_" + std::to_string(digit), g->sheet_list, x, y, g->keypad.get());
        if (!key) continue;
        ButtonParams bp;
        bp.btn = key;
        bp.filterMultiClick = false;
        bp.onRelease = [weak, digit](const eng::TouchEvent*) {
            if (auto gate = weak.lock()) gate->press(digit);
        };
        GB.ih.newButtonFromElement(bp);
    }
    g->keypad->x = kCentreX - g->keypad->width() / 2;
    g->keypad->y = g->row->y + 120;

    const float s = contentScale();
    g->content->xScale = s;
    g->content->yScale = s;
    // Measured after scaling, because the scale moves the drawing's middle. A box from 100 to 500
    // has its middle at 300, so x grows by kCentreX - 300.
    const auto box = g->content->contentBounds();
    g->content->x += kCentreX - (box.xMin + box.xMax) / 2;
    g->content->y += kCentreY - (box.yMin + box.yMax) / 2;
}

void ParentGate::press(int d) {
    // Two fingers may release two keys in one frame: the first one decides.
    if (closed) return;
    ++pressed;
    auto show = [this](int digit, float dx) {
        if (row)
            GB.ih.findInSheets("p" + std::to_string(digit), sheet_list, boxLeft + dx, 0, row.get());
    };
    // A two-digit answer is judged digit by digit. For 56, a 5 sets entered to 50 and the gate
    // waits; a 6 then makes 56 and succeeds. Any other first digit fails at once, without waiting
    // for the second.
    if (answer >= 10) {
        if (pressed == 1) {
            show(d, 15);
            entered = 10 * d;
            if (d != answer / 10) fail();
        } else {
            show(d, 75);
            entered += d;
            if (entered == answer)
                succeed();
            else
                fail();
        }
        return;
    }
    show(d, 15);
    if (d == answer)
        succeed();
    else
        fail();
}

void ParentGate::succeed() {
    close(onSuccess);
}

void ParentGate::fail() {
    close(onFail);
}

// The callback is a member of this gate, so the gate must stay alive while it runs. Setting closed
// first makes a second close, even one from inside the callback, do nothing.
void ParentGate::close(const std::function<void()>& callback) {
    if (closed) return;
    closed = true;
    // Out of the open list before the callback runs, which may open the next gate; held
    // here until the overlay is gone.
    std::shared_ptr<ParentGate> keep;
    auto& open = GB.parentcontrol.open_;
    for (auto it = open.begin(); it != open.end(); ++it)
        if (it->get() == this) {
            // Erasing drops the list's ownership; without this copy the gate could be destroyed in
            // the middle of its own method.
            keep = *it;
            open.erase(it);
            break;
        }
    GB.onKeyBack = savedOnKeyBack;
    if (callback) callback();
    if (overlay) overlay->removeSelf();
}
