/*
 * Packs rectangles by trying one insertion order after another until all of them fit. packSkyline
 * enlarges the sizes by the gap and hands tryOrder eight sorted attempts, then up to 400 shuffled
 * ones, and the first success wins. tryOrder knows nothing of the border, which is added to its
 * coordinates at the end. Places come back in the index order of the input, whatever order was
 * used for inserting.
 */
#include "skyline.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace textgen {

namespace {

// One flat stretch of the skyline: from x, for w pixels, the space from y onwards is free.
struct Segment {
    int x, y, w;
};

// Tries one insertion order; the skyline keeps the lowest free edge across the width.
std::optional<std::vector<Place>> tryOrder(const std::vector<Size>& rects,
                                           const std::vector<size_t>& order, int W, int H,
                                           bool leastWaste) {
    // The segments stay sorted by x and cover 0 to W without holes. The search and the merge below
    // both count on that.
    std::vector<Segment> sky{{0, 0, W}};
    std::vector<Place> out(rects.size());
    for (size_t idx : order) {
        const int rw = rects[idx].w, rh = rects[idx].h;
        int bestY = H + 1, bestX = 0, bestI = -1, bestWaste = 0;
        for (size_t i = 0; i < sky.size(); ++i) {
            // Later segments start further right, so once one is too close to the right edge the
            // rest are too.
            if (sky[i].x + rw > W) break;
            int y = 0, covered = 0, waste = 0;
            for (size_t j = i; j < sky.size() && covered < rw; ++j) {
                y = std::max(y, sky[j].y);
                covered += sky[j].w;
            }
            // Waste is the free area that would be shut in between skyline and rectangle. On
            // segments {0, 0, 10} and {10, 5, 10} a width of 15 rests at y 5 and wastes 10 * 5 + 5
            // * 0 = 50.
            for (size_t j = i, c = 0; j < sky.size() && static_cast<int>(c) < rw; ++j) {
                const int part = std::min(sky[j].w, rw - static_cast<int>(c));
                waste += part * (y - sky[j].y);
                c += static_cast<size_t>(part);
            }
            if (y + rh > H) continue;
            // Without leastWaste the smallest y wins and waste breaks ties; with it the two swap
            // roles. The strict comparisons leave a full tie to the leftmost candidate.
            const bool better =
                leastWaste ? (bestI < 0 || waste < bestWaste || (waste == bestWaste && y < bestY))
                           : (y < bestY || (y == bestY && waste < bestWaste));
            if (better) {
                bestY = y;
                bestX = sky[i].x;
                bestI = static_cast<int>(i);
                bestWaste = waste;
            }
        }
        if (bestI < 0) return std::nullopt;
        out[idx] = {bestX, bestY};
        // Raise the skyline under the new rectangle.
        std::vector<Segment> next;
        for (const Segment& s : sky) {
            const int a = s.x, b = s.x + s.w;
            if (b <= bestX || a >= bestX + rw) {
                next.push_back(s);
                continue;
            }
            // A partly covered segment keeps the pieces that stick out on either side. A 15 x 7
            // rectangle at x 0 on {0, 0, 20} leaves {15, 0, 5} and adds {0, 7, 15}.
            if (a < bestX) next.push_back({a, s.y, bestX - a});
            if (b > bestX + rw) next.push_back({bestX + rw, s.y, b - bestX - rw});
        }
        next.push_back({bestX, bestY + rh, rw});
        std::sort(next.begin(), next.end(),
                  [](const Segment& l, const Segment& r) { return l.x < r.x; });
        sky.clear();
        for (const Segment& s : next) {
            if (!sky.empty() && sky.back().y == s.y) {
                sky.back().w += s.w;
            } else {
                sky.push_back(s);
            }
        }
    }
    return out;
}

}  // namespace

std::optional<std::vector<Place>> packSkyline(const std::vector<Size>& rects, int w, int h,
                                              int border, int gap) {
    // Each rectangle carries its trailing gap; the area does too, so the last one may touch
    // the border.
    std::vector<Size> grown;
    for (const Size& r : rects) grown.push_back({r.w + gap, r.h + gap});
    // With w 64, border 2 and gap 2, W is 62. A rectangle 60 wide grows to 62, fits at x 0, is
    // moved to 2 and ends at 62, which leaves the border free.
    const int W = w - 2 * border + gap, H = h - 2 * border + gap;
    std::vector<size_t> base(rects.size());
    std::iota(base.begin(), base.end(), 0);
    using Key = bool (*)(const Size&, const Size&);
    const Key keys[] = {
        [](const Size& a, const Size& b) { return a.h != b.h ? a.h > b.h : a.w > b.w; },
        [](const Size& a, const Size& b) { return a.w != b.w ? a.w > b.w : a.h > b.h; },
        [](const Size& a, const Size& b) {
            return a.w * a.h != b.w * b.h ? a.w * a.h > b.w * b.h : a.h > b.h;
        },
        [](const Size& a, const Size& b) {
            return std::max(a.w, a.h) != std::max(b.w, b.h)
                       ? std::max(a.w, a.h) > std::max(b.w, b.h)
                       : a.h > b.h;
        },
    };
    auto finish = [&](std::vector<Place> placed) {
        for (Place& p : placed) {
            p.x += border;
            p.y += border;
        }
        return placed;
    };
    for (bool leastWaste : {false, true}) {
        for (Key key : keys) {
            std::vector<size_t> order = base;
            std::stable_sort(order.begin(), order.end(),
                             [&](size_t a, size_t b) { return key(rects[a], rects[b]); });
            if (auto placed = tryOrder(grown, order, W, H, leastWaste)) return finish(*placed);
        }
    }
    // Crowded textures: tallest first, with ties and near-ties shuffled. The generator is
    // seeded and the shuffle is our own, so every machine packs the same way.
    std::mt19937 rng(20270101u);
    std::vector<size_t> sorted = base;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](size_t a, size_t b) { return keys[0](rects[a], rects[b]); });
    for (int attempt = 0; attempt < 400; ++attempt) {
        std::vector<size_t> order = sorted;
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            // The reach of a swap cycles from 2 to 7 positions with the attempt and shrinks near
            // the end of the list. On attempt 0 an entry swaps with itself or its next neighbour,
            // which disturbs the tallest-first order only loosely.
            const size_t span = std::min<size_t>(order.size() - i, 2 + attempt % 6);
            std::swap(order[i], order[i + rng() % span]);
        }
        if (auto placed = tryOrder(grown, order, W, H, attempt % 2 == 1)) return finish(*placed);
    }
    return std::nullopt;
}

}  // namespace textgen
