#include "game/painting/levelgrid.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "game/globals.h"

namespace levelgrid {

namespace {
constexpr float kColumns[4] = {118, 265, 412, 558};
constexpr float kRows[4] = {10, 150, 300, 450};
}  // namespace

Slot slotOf(int level) {
    const int i = std::clamp(level, 1, 16) - 1;
    return {kColumns[i % 4], kRows[i / 4]};
}

std::string twoDigits(int level) {
    const int n = std::clamp(level, 0, 99);
    return std::string(1, char('0' + n / 10)) + char('0' + n % 10);
}

int bestStars(const std::string& pack, const std::string& level) {
    const auto& s = GB.GD.settings;
    auto done = s.find("completed_levels");
    if (done == s.end() || !done->is_object()) return 0;
    auto p = done->find(pack);
    if (p == done->end() || !p->is_object()) return 0;
    auto l = p->find(level);
    if (l == p->end() || !l->is_number()) return 0;
    // Damaged data must not draw a row of a thousand stars; clamped before the cast, which
    // is undefined outside the range of int.
    return int(std::clamp(std::floor(l->get<double>()), 0.0, 3.0));
}

bool isOpen(const std::string& pack, const std::string& level, int total) {
    auto need = getLevelRequiredStars(pack, level);
    return need && *need <= total;
}

void drawNumber(const SheetList& sheets, std::optional<double> number, eng::Group& group,
                float scale, float centreX, float topY, float gap) {
    double n = number && std::isfinite(*number) ? *number : 0;
    const int v = int(std::clamp(std::floor(n), 0.0, 99.0));
    const int u = v % 10, d = (v - u) / 10;
    const float wd = kDigitWidths[d] * scale, wu = kDigitWidths[u] * scale;
    const float left = centreX - (gap + wd + wu) / 2;
    const float xs[2] = {left, left + gap + wd};
    const int digits[2] = {d, u};
    for (int k = 0; k < 2; ++k) {
        auto img =
            GB.ih.findInSheets("num_" + std::to_string(digits[k]), sheets, xs[k], topY, &group);
        if (!img) {
            eng::logError("level grid: no digit frame num_" + std::to_string(digits[k]));
            continue;
        }
        img->xScale = scale;
        img->yScale = scale;
        imghelper::position_by_anchors(*img, 0, 0.5f);
    }
}

std::shared_ptr<eng::ScrollView> setLevelsButtons(eng::Group& group, const SheetList& sheets,
                                                  const std::string& pack, int levelCount) {
    if (!GB.engine) return nullptr;
    // The slots are laid in the content area, but a taller window shows bands above and
    // below it: the viewport reaches into them, so that rows scroll out of sight at the
    // window's edges instead of being cut at the content area's. The paddings grow by the
    // band, which keeps both ends where they are in the content area.
    const float band = std::max(0.0f, -float(getYOffset()));
    eng::ScrollViewOptions o;
    o.height = 480 + 2 * band;
    o.topPadding = 18 + band;
    o.bottomPadding = 25 + band;
    auto view = std::make_shared<eng::ScrollView>(*GB.engine, o);
    view->y = -band;
    group.insert(view);
    view->alpha = 0;

    const int total = getTotalStars(pack);
    eng::Group& content = view->content();
    const int count = std::clamp(levelCount, 0, 16);
    for (int i = 1; i <= count; ++i) {
        const std::string nn = twoDigits(i), level = "l" + nn;
        const Slot s = slotOf(i);
        if (auto tile = GB.ih.findInSheets(nn, sheets, s.x, s.y, &content)) {
            ButtonParams bp;
            bp.btn = tile;
            bp.scrollView = view;
            bp.onRelease = [pack, level, total](const eng::TouchEvent*) {
                if (!isOpen(pack, level, total)) return;
                const std::string scene = pack + "." + level;
                // A pack whose pictures are not built yet has nothing to open.
                if (!GB.scenes || !GB.scenes->hasScene(scene)) return;
                gotoSceneFaded(scene);
            };
            GB.ih.newButtonFromElement(bp);
        } else {
            eng::logError("level grid: no tile " + nn + " for pack " + pack);
        }
        if (!isOpen(pack, level, total)) {
            GB.ih.findInSheets("locked", sheets, s.x + 3, s.y + 1, &content);
            auto need = getLevelRequiredStars(pack, level);
            drawNumber(sheets, need ? std::optional<double>(*need) : std::nullopt, content, 0.55f,
                       s.x + 64, s.y + 70, 1);
        }
        const int best = bestStars(pack, level);
        if (best >= 1) {
            GB.ih.findInSheets("stars_gray", sheets, s.x + 17, s.y + 87, &content);
            for (int k = 1; k <= best; ++k)
                GB.ih.findInSheets("star_gold", sheets, s.x + 32 * k - 18, s.y + 86, &content);
        }
    }

    std::weak_ptr<eng::ScrollView> weak = view;
    view->scrollToBottom(1, [weak] {
        auto v = weak.lock();
        if (!v) return;
        v->alpha = 1;
        v->scrollToTop(1000);
    });
    return view;
}

}  // namespace levelgrid
