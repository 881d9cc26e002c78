/*
 * Divides a colour group's pixel grid into exactly as many pieces as it has names. Pinned elements
 * claim their pixels first; the solid areas left over are shared out among the free names and
 * split by a weighted diagram, and faint edges and crumbs then join the nearest piece. Only after
 * that are free pieces named by position and everything renumbered by name. Until the renumbering,
 * pinned pieces hold the first indexes in their input order, and several steps depend on that. A
 * separate count of solid parts can be run on the finished result.
 */
#include "tools/artgen/cutter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <queue>
#include <set>
#include <sstream>

#include "tools/artgen/util.h"

namespace artgen {

namespace {

// Coverage from which a pixel counts as solid. Fainter pixels never link two areas; unless a
// pinned element claims them, they get an owner only in the final spread.
constexpr int kSolid = 128;

struct Grid {
    int w, h;
    int idx(int x, int y) const { return y * w + x; }
};

// Power diagram grown inside one connected area: each pixel goes to the seed with the smallest
// squared distance minus that seed's weight, among the cells that reach one of its neighbours.
// In convex parts the cuts are straight lines; since a cell only grows from its own pixels,
// every cell is connected even where the area bends.
class AreaSplitter {
  public:
    // Keeps references to the grid, component map and pixel list, so all three must outlive the
    // splitter. The working arrays span the whole grid so that pixel indexes can be used directly.
    AreaSplitter(const Grid& g, const std::vector<int>& comp, int id,
                 const std::vector<int>& pixels)
        : g_(g), comp_(comp), id_(id), pix_(pixels) {
        dist_.assign(size_t(g.w) * g.h, 0);
        lab_.assign(size_t(g.w) * g.h, -1);
    }

    // Grows all cells at once from a heap, cheapest pixel first, as in Dijkstra's algorithm. Seeds
    // must be pixels of this area, since only the area's own pixels are reset here.
    void run(const std::vector<int>& seeds, const std::vector<long>& weights) {
        for (int p : pix_) {
            dist_[p] = LLONG_MAX;
            lab_[p] = -1;
        }
        using Item = std::pair<long long, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> heap;
        for (size_t i = 0; i < seeds.size(); ++i) {
            long long d = -weights[i];
            // When two seeds share a pixel, the heavier one takes it and a tie goes to the
            // earlier. The other gets no pixels, which splitArea detects as an area of 0.
            if (d < dist_[seeds[i]]) {
                dist_[seeds[i]] = d;
                lab_[seeds[i]] = int(i);
                heap.push({d, seeds[i]});
            }
        }
        static const int dx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
        static const int dy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
        while (!heap.empty()) {
            auto [d, p] = heap.top();
            heap.pop();
            // A pixel is pushed again each time its cost falls, so entries with an outdated cost
            // are skipped.
            if (d != dist_[p]) continue;
            int l = lab_[p];
            int sx = seeds[l] % g_.w, sy = seeds[l] / g_.w;
            int x = p % g_.w, y = p / g_.w;
            for (int n = 0; n < 8; ++n) {
                int nx = x + dx[n], ny = y + dy[n];
                if (nx < 0 || ny < 0 || nx >= g_.w || ny >= g_.h) continue;
                int q = g_.idx(nx, ny);
                if (comp_[q] != id_) continue;
                long long ex = nx - sx, ey = ny - sy;
                // A step never costs less than the pixel it came from. That makes a popped pixel's
                // label final, which keeps cells connected around bends, where the straight
                // distance to the seed can shrink along the path. With weight 4, a pixel 3 to the
                // right of its seed costs 9 - 4 = 5, or d if that is larger.
                long long nd = std::max(d, ex * ex + ey * ey - weights[l]);
                if (nd < dist_[q]) {
                    dist_[q] = nd;
                    lab_[q] = l;
                    heap.push({nd, q});
                }
            }
        }
    }

    int label(int p) const { return lab_[p]; }
    long long dist(int p) const { return dist_[p]; }

  private:
    const Grid& g_;
    const std::vector<int>& comp_;
    int id_;
    const std::vector<int>& pix_;
    std::vector<long long> dist_;
    std::vector<int> lab_;
};

// Returns one label from 0 to k - 1 per entry of pix, in the order of pix rather than by grid
// index. Each round grows the cells, recentres the seeds, restarts empty cells and adjusts the
// weights. Throws if a piece still has no pixels at the end.
std::vector<int> splitArea(const Grid& g, const std::vector<int>& comp, int id,
                           const std::vector<int>& pix, int k, int iterations) {
    AreaSplitter sp(g, comp, id, pix);
    std::vector<int> out(pix.size(), 0);
    if (k <= 1) return out;
    // Start from seeds spread evenly along a serpentine through horizontal stripes of the area;
    // relaxation does the rest.
    int minY = g.h, maxY = 0, minX = g.w, maxX = 0;
    for (int p : pix) {
        minX = std::min(minX, p % g.w);
        maxX = std::max(maxX, p % g.w);
        minY = std::min(minY, p / g.w);
        maxY = std::max(maxY, p / g.w);
    }
    const double bw = maxX - minX + 1, bh = maxY - minY + 1;
    // Picks the stripe count that makes the starting cells roughly square: 4 pieces in a 100 x 100
    // box give 2 stripes, in a 200 x 50 box just 1.
    const int stripes = std::clamp(int(std::lround(std::sqrt(k * bh / bw))), 1, k);
    std::vector<int> serp(pix);
    auto stripeOf = [&](int p) {
        return std::min(stripes - 1, int((p / g.w - minY) * stripes / bh));
    };
    // Odd stripes run right to left, so the path continues close to where the previous stripe
    // ended. The final comparison by index makes the order total and the cut repeatable.
    std::sort(serp.begin(), serp.end(), [&](int a, int b) {
        int sa = stripeOf(a), sb = stripeOf(b);
        if (sa != sb) return sa < sb;
        int xa = a % g.w, xb = b % g.w;
        if (xa != xb) return (sa % 2 == 0) ? xa < xb : xa > xb;
        return a < b;
    });
    std::vector<int> seeds;
    // Takes the middle of each of k equal runs: 100 pixels and k = 4 give positions 12, 37, 62 and
    // 87.
    for (int i = 0; i < k; ++i) seeds.push_back(serp[size_t((i + 0.5) * double(serp.size()) / k)]);
    std::vector<long> weights(k, 0);
    const double mean = double(pix.size()) / k;
    const double r2 = mean / M_PI;  // squared radius of a round piece of mean size
    std::vector<long> area(k);
    std::vector<double> sx(k), sy(k);
    for (int it = 0; it < iterations; ++it) {
        sp.run(seeds, weights);
        std::fill(area.begin(), area.end(), 0);
        std::fill(sx.begin(), sx.end(), 0.0);
        std::fill(sy.begin(), sy.end(), 0.0);
        for (int p : pix) {
            int l = sp.label(p);
            ++area[l];
            sx[l] += p % g.w;
            sy[l] += p / g.w;
        }
        // Each seed moves to its cell's pixel nearest the cell's centre of mass.
        std::vector<double> bestD(k, 1e300);
        // The centre of mass of a bent cell may lie outside it, and run needs seeds inside the
        // area, so a second pass looks for a real pixel. The division is sound because any label
        // met here has at least one pixel.
        for (int p : pix) {
            int l = sp.label(p);
            double ddx = p % g.w - sx[l] / double(area[l]), ddy = p / g.w - sy[l] / double(area[l]);
            double d = ddx * ddx + ddy * ddy;
            if (d < bestD[l]) {
                bestD[l] = d;
                seeds[l] = p;
            }
        }
        for (int i = 0; i < k; ++i) {
            if (area[i] == 0) {
                // Lost its seed to a neighbour: restart it at the far end of the biggest cell.
                int big = int(std::max_element(area.begin(), area.end()) - area.begin());
                int far = -1;
                for (int p : pix)
                    if (sp.label(p) == big && (far < 0 || sp.dist(p) > sp.dist(far))) far = p;
                // Copying the big cell's weight lets the restarted seed compete with it on equal
                // terms. Two cells that are empty in the same round get the same pixel; one of
                // them wins it in the next run and the other can be restarted again.
                seeds[i] = far;
                weights[i] = weights[big];
            }
        }
        // Nudge sizes together: big cells lose weight, small ones gain.
        if (it >= 2) {
            double sum = 0;
            for (int i = 0; i < k; ++i) {
                // With r2 = 100, a cell of twice the mean size loses 40 and an empty one gains 40.
                // The clamp to r2 either way limits how far weight can override distance.
                weights[i] -= long(std::lround(0.4 * r2 * (double(area[i]) / mean - 1.0)));
                weights[i] = std::clamp<long>(weights[i], long(-r2), long(r2));
                sum += double(weights[i]);
            }
            // Only differences between weights affect the cut, so removing their mean changes no
            // border and stops them drifting towards the clamp.
            long shift = long(std::lround(sum / k));
            for (long& w : weights) w -= shift;
        }
    }
    // The last round moved seeds and weights after labelling, so the labels have to be grown once
    // more.
    sp.run(seeds, weights);
    std::vector<long> finalArea(k, 0);
    for (size_t i = 0; i < pix.size(); ++i) {
        out[i] = sp.label(pix[i]);
        ++finalArea[out[i]];
    }
    for (int i = 0; i < k; ++i)
        if (finalArea[i] == 0)
            throw ArtError("an area is too small for " + std::to_string(k) + " pieces");
    return out;
}

std::string where(const CutInput& in, int p) {
    std::ostringstream s;
    s << "(" << int((p % in.w) * in.unitsPerPixel) << ", " << int((p / in.w) * in.unitsPerPixel)
      << ")";
    return s.str();
}

}  // namespace

// Each pinned element's cov must have one entry per grid pixel, like vis. The steps below depend
// on their order, because each works on the pixels that earlier ones left unlabelled.
CutResult cutGroup(const CutInput& in) {
    const Grid g{in.w, in.h};
    const size_t n = size_t(in.w) * in.h;
    if (in.vis.size() != n) throw ArtError("coverage has the wrong size");
    CutResult r;
    r.label.assign(n, -1);

    std::set<std::string> pinnedNames;
    for (const auto& p : in.pinned) {
        if (std::find(in.names.begin(), in.names.end(), p.name) == in.names.end())
            throw ArtError("element id \"" + p.name + "\" is not a piece of this group");
        pinnedNames.insert(p.name);
    }
    std::vector<std::string> freeNames;
    for (const auto& nm : in.names)
        if (!pinnedNames.count(nm)) freeNames.push_back(nm);

    // Pieces the drawing fixes take the pixels their element covers at least half of.
    for (size_t i = 0; i < in.pinned.size(); ++i) {
        const auto& pin = in.pinned[i];
        CutPiece cp;
        cp.name = pin.name;
        cp.pinned = true;
        r.pieces.push_back(cp);
        for (size_t p = 0; p < n; ++p) {
            int c = pin.cov[p];
            // At least half means 2 * c >= vis: a pixel of coverage 200 needs 100 from the
            // element, one of 255 needs 128.
            if (c == 0 || in.vis[p] == 0 || 2 * c < in.vis[p]) continue;
            if (pin.box) {
                int x = int(p % in.w), y = int(p / in.w);
                if (x < pin.box->x || y < pin.box->y || x >= pin.box->x + pin.box->w ||
                    y >= pin.box->y + pin.box->h)
                    continue;
            }
            int cur = r.label[p];
            // Where elements overlap, the one with more coverage wins the pixel, and a tie stays
            // with the earlier one.
            if (cur < 0 || in.pinned[cur].cov[p] < c) r.label[p] = int16_t(i);
        }
    }
    for (size_t i = 0; i < in.pinned.size(); ++i) {
        // Checked only after all elements have claimed, since a later one can take every pixel of
        // an earlier one.
        bool any = false;
        for (size_t p = 0; p < n && !any; ++p) any = r.label[p] == int(i);
        if (!any)
            throw ArtError("element \"" + in.pinned[i].name +
                           "\" covers no visible pixel of its group");
    }

    // Solid free areas, 4-connected.
    std::vector<int> comp(n, -1);
    // Entries in comp index this list; -1 marks a pixel in no area and -2 one in an area set aside
    // as a crumb.
    std::vector<std::vector<int>> comps;
    for (size_t s = 0; s < n; ++s) {
        if (comp[s] != -1 || in.vis[s] < kSolid || r.label[s] >= 0) continue;
        std::vector<int> pix{int(s)};
        int id = int(comps.size());
        comp[s] = id;
        // pix is both the search queue and the finished pixel list, and it grows while being read,
        // so the loop goes by index; push_back may invalidate iterators.
        for (size_t q = 0; q < pix.size(); ++q) {
            int p = pix[q], x = p % in.w, y = p / in.w;
            const int nb[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (auto& d : nb) {
                int nx = x + d[0], ny = y + d[1];
                if (nx < 0 || ny < 0 || nx >= in.w || ny >= in.h) continue;
                int m = g.idx(nx, ny);
                if (comp[m] != -1 || in.vis[m] < kSolid || r.label[m] >= 0) continue;
                comp[m] = id;
                pix.push_back(m);
            }
        }
        comps.push_back(std::move(pix));
    }
    std::vector<int> big;
    for (size_t c = 0; c < comps.size(); ++c) {
        // An area of exactly crumbPixels is kept. Smaller ones stay unlabelled here and are picked
        // up by the spread further down.
        if (int(comps[c].size()) >= in.crumbPixels) {
            big.push_back(int(c));
        } else {
            ++r.crumbs;
            for (int p : comps[c]) comp[p] = -2;
        }
    }
    const int nFree = int(freeNames.size());
    if (nFree > 0 && big.empty())
        throw ArtError(std::to_string(nFree) +
                       " piece(s) left to cut but no free area of the group");
    if (nFree == 0) {
        // Everything left joins the fixed pieces it touches.
        r.crumbs += int(big.size());
        for (int c : big)
            for (int p : comps[c]) comp[p] = -2;
        big.clear();
    }
    // A free piece is cut from a single area, so every area needs at least one name. Sorting
    // largest first makes the message list the smallest areas, those beyond the number of names.
    if (int(big.size()) > nFree) {
        std::sort(big.begin(), big.end(),
                  [&](int a, int b) { return comps[a].size() > comps[b].size(); });
        std::ostringstream s;
        s << "the group has " << big.size() << " separate areas but only " << nFree
          << " piece(s) to cut them into; smallest areas at";
        for (size_t i = size_t(nFree); i < big.size(); ++i) s << " " << where(in, comps[big[i]][0]);
        s << " (join them to a neighbour of the same colour, or move them to another group)";
        throw ArtError(s.str());
    }

    // Pieces per area: one each, the rest where the pieces would be largest.
    std::vector<int> share(big.size(), 1);
    // Each spare piece goes to the area with the most pixels per piece so far. Areas of 900 and
    // 300 with 4 pieces start at 1 and 1; 900 beats 300, then 450 beats 300, which ends at 3 and
    // 1. The shares always add up to nFree.
    for (int left = nFree - int(big.size()); left > 0; --left) {
        size_t best = 0;
        for (size_t i = 1; i < big.size(); ++i)
            if (double(comps[big[i]].size()) / share[i] >
                double(comps[big[best]].size()) / share[best])
                best = i;
        ++share[best];
    }
    std::vector<int> freePieceOf;  // temp ids for free pieces, in creation order
    int firstFree = int(r.pieces.size());
    for (size_t i = 0; i < big.size(); ++i) {
        const auto& pix = comps[big[i]];
        auto lab = splitArea(g, comp, big[i], pix, share[i], in.iterations);
        // splitArea counts labels from 0 for each area, so they are shifted past the pieces that
        // already exist.
        int base = int(r.pieces.size());
        for (int j = 0; j < share[i]; ++j) r.pieces.push_back(CutPiece{});
        for (size_t q = 0; q < pix.size(); ++q) r.label[pix[q]] = int16_t(base + lab[q]);
    }

    // Thin edges and crumbs go to the nearest piece (8-neighbour steps over the whole grid).
    {
        std::vector<int> queue;
        queue.reserve(n);
        // The flood runs on a copy because it also crosses pixels without coverage, which lets a
        // crumb behind a gap find an owner. Starting from every labelled pixel at once makes the
        // first arrival the nearest in steps.
        std::vector<int16_t> owner(r.label);
        for (size_t p = 0; p < n; ++p)
            if (owner[p] >= 0) queue.push_back(int(p));
        for (size_t q = 0; q < queue.size(); ++q) {
            int p = queue[q], x = p % in.w, y = p / in.w;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if ((!dx && !dy) || nx < 0 || ny < 0 || nx >= in.w || ny >= in.h) continue;
                    int m = g.idx(nx, ny);
                    if (owner[m] >= 0) continue;
                    owner[m] = owner[p];
                    queue.push_back(m);
                }
        }
        for (size_t p = 0; p < n; ++p) {
            if (in.vis[p] == 0 || r.label[p] >= 0 || owner[p] < 0) continue;
            int o = owner[p];
            // The index test works because pinned pieces still come first. A pixel outside the
            // owner's box keeps label -1 instead of stretching the piece beyond its limits.
            if (o < int(in.pinned.size()) && in.pinned[o].box) {
                const Rect& b = *in.pinned[o].box;
                int x = int(p % in.w), y = int(p / in.w);
                if (x < b.x || y < b.y || x >= b.x + b.w || y >= b.y + b.h) continue;
            }
            r.label[p] = o;
        }
    }

    for (size_t p = 0; p < n; ++p) {
        int l = r.label[p];
        if (l < 0) continue;
        CutPiece& cp = r.pieces[l];
        int x = int(p % in.w), y = int(p / in.w);
        // The first pixel must set the bounds outright, because the default minimum of 0 would
        // otherwise never rise.
        if (cp.area == 0) {
            cp.minX = cp.maxX = x;
            cp.minY = cp.maxY = y;
        }
        ++cp.area;
        cp.minX = std::min(cp.minX, x);
        cp.maxX = std::max(cp.maxX, x);
        cp.minY = std::min(cp.minY, y);
        cp.maxY = std::max(cp.maxY, y);
    }

    // Free names in reading order: bands of about 60 units from the top, left to right.
    std::vector<int> order;
    for (int i = firstFree; i < int(r.pieces.size()); ++i) order.push_back(i);
    // At 0.5 units per pixel a band is 120 pixels high. Pieces whose box centres lie at rows 100
    // and 119 share band 0 and are ordered by column; one at row 130 comes after both.
    const int band = std::max(1, int(60 / in.unitsPerPixel));
    auto key = [&](int i) {
        const CutPiece& cp = r.pieces[i];
        return std::pair<int, int>{(cp.minY + cp.maxY) / 2 / band, (cp.minX + cp.maxX) / 2};
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    // There is one name for every entry, because the shares used up exactly nFree pieces.
    for (size_t j = 0; j < order.size(); ++j) r.pieces[order[j]].name = freeNames[j];

    // Renumber pieces into natural name order.
    std::vector<int> sorted(r.pieces.size());
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = int(i);
    std::sort(sorted.begin(), sorted.end(),
              [&](int a, int b) { return naturalLess(r.pieces[a].name, r.pieces[b].name); });
    std::vector<int16_t> remap(r.pieces.size());
    std::vector<CutPiece> pieces;
    for (size_t i = 0; i < sorted.size(); ++i) {
        // remap goes from old index to new. A pinned c1-4 starts at index 0 and moves to 3 once
        // c1-1 to c1-3 sort ahead of it, so the labels must be rewritten together with the list.
        remap[sorted[i]] = int16_t(i);
        pieces.push_back(r.pieces[sorted[i]]);
    }
    for (auto& l : r.label)
        if (l >= 0) l = remap[l];
    r.pieces = std::move(pieces);
    for (const auto& cp : r.pieces)
        if (cp.area == 0) throw ArtError("piece " + cp.name + " came out empty");
    return r;
}

// Flood-fills the piece's solid pixels, so parts joined only by faint edges count separately.
// `piece` is an index into the renumbered r.pieces. The result is 0 when every part is smaller
// than ignoreBelow.
int solidParts(const CutInput& in, const CutResult& r, int piece, int ignoreBelow) {
    const size_t n = size_t(in.w) * in.h;
    std::vector<uint8_t> seen(n, 0);
    int parts = 0;
    for (size_t s = 0; s < n; ++s) {
        if (seen[s] || r.label[s] != piece || in.vis[s] < kSolid) continue;
        std::vector<int> st{int(s)};
        seen[s] = 1;
        size_t count = 0;
        while (!st.empty()) {
            int p = st.back();
            st.pop_back();
            ++count;
            int x = p % in.w, y = p / in.w;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= in.w || ny >= in.h) continue;
                    int m = ny * in.w + nx;
                    if (seen[m] || r.label[m] != piece || in.vis[m] < kSolid) continue;
                    // Marking a pixel when it is pushed, not when it is popped, keeps it from
                    // being stacked and counted twice.
                    seen[m] = 1;
                    st.push_back(m);
                }
        }
        if (int(count) >= ignoreBelow) ++parts;
    }
    return parts;
}

}  // namespace artgen
