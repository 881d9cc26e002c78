/*
 * Packs rectangles into a texture with a border round the edges and a gap between neighbours.
 * packFixed and packAuto both go through packWith, which widens each item by the gap and feeds the
 * items one by one, in a given order, to a MaxRects bin. The result depends on that order, so both
 * callers try several. packFixed takes the first layout that fits, while packAuto keeps the one
 * with the smallest area. Rectangles come back in the order of the input items.
 */
#include "tools/artgen/packer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

namespace artgen {

namespace {

// MaxRects over a bin; items are already inflated by the gap.
class MaxRects {
  public:
    // free_ lists the free rectangles; they may overlap one another, and together they cover all
    // the space left.
    MaxRects(int w, int h) { free_.push_back({0, 0, w, h}); }

    // Takes the free rectangle with the lowest score, s1 first and s2 on ties. For a 30 x 40 item
    // in a 100 x 50 space the short-side rule scores 10, then 70; areaFit scores 5000 - 1200 =
    // 3800, then 10.
    std::optional<Rect> insert(int w, int h, bool areaFit) {
        long best1 = LONG_MAX, best2 = LONG_MAX;
        Rect best{};
        bool found = false;
        for (const Rect& f : free_) {
            if (f.w < w || f.h < h) continue;
            long leftW = f.w - w, leftH = f.h - h;
            long s1 = areaFit ? long(f.w) * f.h - long(w) * h : std::min(leftW, leftH);
            long s2 = areaFit ? std::min(leftW, leftH) : std::max(leftW, leftH);
            // Prefer top-left placements on ties so layouts stay compact and stable.
            if (s1 < best1 ||
                (s1 == best1 &&
                 (s2 < best2 ||
                  (s2 == best2 && (f.y < best.y || (f.y == best.y && f.x < best.x)))))) {
                best1 = s1;
                best2 = s2;
                best = {f.x, f.y, w, h};
                found = true;
            }
        }
        if (!found) return std::nullopt;
        place(best);
        return best;
    }

  private:
    void place(const Rect& r) {
        std::vector<Rect> next;
        next.reserve(free_.size() + 8);
        for (const Rect& f : free_) {
            // Rectangles that merely touch do not overlap, so such a free rectangle is kept whole.
            if (r.x >= f.x + f.w || r.x + r.w <= f.x || r.y >= f.y + f.h || r.y + r.h <= f.y) {
                next.push_back(f);
                continue;
            }
            // Each side left over keeps its full extent. A 30 x 40 item at the corner of a 100 x
            // 50 bin leaves 70 x 50 on the right and 100 x 10 below, which overlap in the far
            // corner.
            if (r.x > f.x) next.push_back({f.x, f.y, r.x - f.x, f.h});
            if (r.x + r.w < f.x + f.w) next.push_back({r.x + r.w, f.y, f.x + f.w - r.x - r.w, f.h});
            if (r.y > f.y) next.push_back({f.x, f.y, f.w, r.y - f.y});
            if (r.y + r.h < f.y + f.h) next.push_back({f.x, r.y + r.h, f.w, f.y + f.h - r.y - r.h});
        }
        // Pieces lying inside another add no space and would only make the list grow. Without the
        // index test, two equal ones would remove each other and lose that space.
        free_.clear();
        for (size_t i = 0; i < next.size(); ++i) {
            bool contained = false;
            for (size_t j = 0; j < next.size() && !contained; ++j) {
                if (i == j) continue;
                const Rect &a = next[i], &b = next[j];
                bool inside =
                    a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
                // Of two equal rectangles keep the first.
                bool equal = a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
                if (inside && (!equal || j < i)) contained = true;
            }
            if (!contained) free_.push_back(next[i]);
        }
    }
    std::vector<Rect> free_;
};

// Gives item indices sorted by longer side, area, height and width, largest first. The stable sort
// keeps ties in input order, so layouts are repeatable.
std::vector<std::vector<size_t>> candidateOrders(const std::vector<Size>& items) {
    std::vector<size_t> base(items.size());
    std::iota(base.begin(), base.end(), 0);
    using Key = long (*)(const Size&);
    const Key keys[] = {
        [](const Size& s) { return long(std::max(s.w, s.h)); },
        [](const Size& s) { return long(s.w) * s.h; },
        [](const Size& s) { return long(s.h); },
        [](const Size& s) { return long(s.w); },
    };
    std::vector<std::vector<size_t>> orders;
    for (Key k : keys) {
        auto o = base;
        std::stable_sort(o.begin(), o.end(),
                         [&](size_t a, size_t b) { return k(items[a]) > k(items[b]); });
        orders.push_back(std::move(o));
    }
    return orders;
}

std::optional<std::vector<Rect>> packWith(const std::vector<Size>& items,
                                          const std::vector<size_t>& order, int tw, int th,
                                          int border, int gap, bool areaFit) {
    // Each item carries a gap on its right and bottom, so the bin gets one extra gap for the last
    // one. With width 100, border 2 and gap 2 the bin is 98 wide: two 47-wide items take 49 each
    // and land at x = 2 and 51, ending at 98.
    int bw = tw - 2 * border + gap, bh = th - 2 * border + gap;
    if (bw <= 0 || bh <= 0) return std::nullopt;
    MaxRects bin(bw, bh);
    std::vector<Rect> out(items.size());
    for (size_t i : order) {
        auto r = bin.insert(items[i].w + gap, items[i].h + gap, areaFit);
        if (!r) return std::nullopt;
        // Stored under the item's own index, whatever the order of placing, and without the gap in
        // its size.
        out[i] = {r->x + border, r->y + border, items[i].w, items[i].h};
    }
    return out;
}

}  // namespace

// Tries four orders with two fitting rules. An empty result means that none of these eight
// attempts fitted.
std::optional<std::vector<Rect>> packFixed(const std::vector<Size>& items, int tw, int th,
                                           int border, int gap) {
    for (const auto& order : candidateOrders(items))
        for (bool areaFit : {false, true})
            if (auto r = packWith(items, order, tw, th, border, gap, areaFit)) return r;
    return std::nullopt;
}

Packed packAuto(const std::vector<Size>& items, int border, int gap) {
    // No items give a texture of borders alone, 4 x 4 with the defaults.
    if (items.empty()) return {2 * border, 2 * border, {}};
    long area = 0;
    int maxW = 0;
    for (const Size& s : items) {
        area += long(s.w + gap) * (s.h + gap);
        maxW = std::max(maxW, s.w);
    }
    // Trial widths run from about 0.6 to 2.2 times the side of a square of the same area, but
    // start no narrower than the widest item with its borders. Ten 48 x 48 items with the defaults
    // have area 25000, giving widths 94 to 351 in steps of 5.
    int minW = std::max(maxW + 2 * border, int(std::sqrt(double(area)) * 0.6));
    int maxWidth = std::max(minW, int(std::sqrt(double(area)) * 2.2) + 2 * border);
    int step = std::max(1, (maxWidth - minW) / 48);
    Packed best;
    long bestArea = LONG_MAX;
    auto orders = candidateOrders(items);
    for (int w = minW; w <= maxWidth; w += step) {
        for (const auto& order : orders) {
            // The height is practically unlimited, so the width alone shapes the layout and the
            // height used is measured afterwards.
            auto r = packWith(items, order, w, 1 << 20, border, gap, false);
            if (!r) continue;
            int usedW = 0, usedH = 0;
            for (const Rect& q : *r) {
                usedW = std::max(usedW, q.x + q.w);
                usedH = std::max(usedH, q.y + q.h);
            }
            // Positions already include the left and top border, so only the right and bottom ones
            // are added.
            usedW += border;
            usedH += border;
            long a = long(usedW) * usedH;
            // The strict comparison keeps the first of equal areas, from the narrower trial width.
            if (a < bestArea) {
                bestArea = a;
                best = {usedW, usedH, *r};
            }
        }
    }
    return best;
}

// Tests each pair once. Two rectangles pass when the gap separates them along at least one axis,
// and a distance of exactly `gap` is enough.
bool layoutIsClean(const std::vector<Rect>& rects, int tw, int th, int border, int gap) {
    for (size_t i = 0; i < rects.size(); ++i) {
        const Rect& a = rects[i];
        if (a.x < border || a.y < border || a.x + a.w > tw - border || a.y + a.h > th - border)
            return false;
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const Rect& b = rects[j];
            bool apart = a.x + a.w + gap <= b.x || b.x + b.w + gap <= a.x ||
                         a.y + a.h + gap <= b.y || b.y + b.h + gap <= a.y;
            if (!apart) return false;
        }
    }
    return true;
}

}  // namespace artgen
