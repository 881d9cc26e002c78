/*
 * Turns a level's SVG picture into what the level ships: the finished picture, white covers packed
 * in a texture, a touch mask for each piece and the descriptors. buildLevel drives it: it renders
 * the colour groups from the top one down to learn what is visible, has each group cut into named
 * pieces, traces the lines between them, then draws covers, masks and pictures at 1x and 2x. The
 * encoded results wait in memory until the checks pass, and a fault ends the run with an ArtError
 * before a file is written. Piece records carry the layout on to the checks and, as JSON, into and
 * out of storage.
 */
#include "tools/artgen/level.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <unordered_map>

#include "tools/artgen/compose.h"
#include "tools/artgen/cutter.h"
#include "tools/artgen/mask.h"
#include "tools/artgen/raster.h"
#include "tools/artgen/sheet.h"
#include "tools/artgen/svg.h"
#include "tools/artgen/util.h"

namespace artgen {

namespace {

// Label, visibility and coverage grids use this factor, and dividing by it gives picture units.
// The @2x covers and the uncovered-pixel check in buildLevel write the same factor as a plain 2,
// so they have to change with it.
constexpr int kScale = 2;          // the cut is made on the @2x grid
constexpr double kCutWidth = 2.2;  // cut lines, content units (outlines are about twice that)
// Compared with the shorter side of a cover. A smaller piece is counted and listed in the result
// but does not stop the build.
constexpr int kMinSide = 30;       // a child's fingertip
// Goes both to the cutter and to the test for pieces that fall apart, so the two judge small areas
// by the same size.
constexpr int kCrumbPixels = 120;  // on the @2x grid: about 5 x 5 units
constexpr int kCropW = 266, kCropH = 187;  // the contact sheet's 2x view, in pixels

// While a line is being traced the coordinates are pixel corners on the @2x grid; traceCuts turns
// them into picture units at its end.
struct Pt {
    double x, y;
};
using Line = std::vector<Pt>;

// Eight bytes hold the hash sign, six digits and the terminator, which is enough for components
// from 0 to 255. The colour 35, 29, 43 gives #231d2b.
std::string hexColor(int r, int g, int b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r, g, b);
    return buf;
}

// Lines between neighbouring pieces of one group, traced along pixel edges of the label grid.
void traceCuts(const std::vector<int16_t>& label, const std::vector<uint8_t>& vis, int w, int h,
               std::vector<Line>& out) {
    // Lines run along pixel corners, and a row of w pixels has w + 1 of them. A corner is stored
    // as y * vw + x: with w = 4, corner 7 is x 2, y 1.
    const int vw = w + 1;
    std::vector<std::pair<int, int>> segs;
    // A pixel counts when it has a piece and is at least half visible. Both sides of an edge must
    // pass, so the border between a piece and empty ground gives no cut line.
    auto solid = [&](int p) { return label[p] >= 0 && vis[p] >= 128; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int p = y * w + x;
            if (!solid(p)) continue;
            // Looking just right and down meets each shared edge once. Here the edge is vertical,
            // from corner (x + 1, y) to (x + 1, y + 1).
            if (x + 1 < w && solid(p + 1) && label[p + 1] != label[p])
                segs.push_back({y * vw + x + 1, (y + 1) * vw + x + 1});
            if (y + 1 < h && solid(p + w) && label[p + w] != label[p])
                segs.push_back({(y + 1) * vw + x, (y + 1) * vw + x + 1});
        }
    if (segs.empty()) return;
    // Lists the segments that meet at each corner. Two mean that a line passes through; one is a
    // loose end, three or four a junction.
    std::unordered_map<int, std::vector<int>> at;
    for (size_t i = 0; i < segs.size(); ++i) {
        at[segs[i].first].push_back(int(i));
        at[segs[i].second].push_back(int(i));
    }
    std::vector<uint8_t> used(segs.size(), 0);
    // Follows unused segments from a corner, marking each one so that it lands in one line. It
    // goes on through corners with exactly two segments and stops at an end or junction. A loop
    // stops when it is back at its start, where both segments are used, so its first and last
    // points are equal.
    auto walk = [&](int startVertex, int seg) {
        Line line;
        int v = startVertex;
        line.push_back({double(v % vw), double(v / vw)});
        while (seg >= 0 && !used[seg]) {
            used[seg] = 1;
            v = segs[seg].first == v ? segs[seg].second : segs[seg].first;
            line.push_back({double(v % vw), double(v / vw)});
            const auto& next = at[v];
            seg = -1;
            if (next.size() == 2)
                for (int s : next)
                    if (!used[s]) seg = s;
        }
        return line;
    };
    // Open lines start at ends and junctions, then what is left are loops.
    std::vector<int> starts;
    for (const auto& [v, list] : at)
        if (list.size() != 2) starts.push_back(v);
    // The hash map has no fixed order. Sorting the corners makes the lines come out in the same
    // order for the same picture.
    std::sort(starts.begin(), starts.end());
    std::vector<Line> raw;
    // A line between two junctions is taken from the first of them; at the other one its last
    // segment is already used.
    for (int v : starts)
        for (int s : at[v])
            if (!used[s]) raw.push_back(walk(v, s));
    for (size_t i = 0; i < segs.size(); ++i)
        if (!used[i]) raw.push_back(walk(segs[i].first, int(i)));

    for (auto& line : raw) {
        // Straighten the pixel staircase, then round the corners.
        std::vector<uint8_t> keep(line.size(), 0);
        // The ends must stay where they are, or lines that meet at a junction would come apart.
        keep.front() = keep.back() = 1;
        // Each entry is a stretch whose two ends are kept. If an inner point lies too far from the
        // chord, that point is kept and the stretch is split there.
        std::vector<std::pair<size_t, size_t>> stack{{0, line.size() - 1}};
        while (!stack.empty()) {
            auto [a, b] = stack.back();
            stack.pop_back();
            double best = 0;
            size_t bi = a;
            double dx = line[b].x - line[a].x, dy = line[b].y - line[a].y, len = std::hypot(dx, dy);
            for (size_t i = a + 1; i < b; ++i) {
                // Distance from the chord, or from the shared end point when the stretch is a
                // closed loop and the chord has no length. For the chord (0,0) to (4,0), point
                // (2,1) has distance 1 and is dropped, while (2,2) has distance 2 and is kept.
                double d =
                    len > 0
                        ? std::fabs((line[i].x - line[a].x) * dy - (line[i].y - line[a].y) * dx) /
                              len
                        : std::hypot(line[i].x - line[a].x, line[i].y - line[a].y);
                if (d > best) {
                    best = d;
                    bi = i;
                }
            }
            // The limit is one @2x pixel, half a picture unit. A one-pixel stair on a diagonal
            // deviates by about 0.7, so it is smoothed away.
            if (best > 1.0) {
                keep[bi] = 1;
                stack.push_back({a, bi});
                stack.push_back({bi, b});
            }
        }
        Line simple;
        for (size_t i = 0; i < line.size(); ++i)
            if (keep[i]) simple.push_back(line[i]);
        // Each round replaces a corner by points at a quarter and three quarters of its sides.
        // (0,0), (4,0), (4,4) becomes (0,0), (1,0), (3,0), (4,1), (4,3), (4,4). The ends stay
        // fixed, and a line of two points is left as it is.
        for (int round = 0; round < 2 && simple.size() > 2; ++round) {
            Line s{simple.front()};
            for (size_t i = 0; i + 1 < simple.size(); ++i) {
                const Pt &a = simple[i], &b = simple[i + 1];
                s.push_back({0.75 * a.x + 0.25 * b.x, 0.75 * a.y + 0.25 * b.y});
                s.push_back({0.25 * a.x + 0.75 * b.x, 0.25 * a.y + 0.75 * b.y});
            }
            s.push_back(simple.back());
            simple = std::move(s);
        }
        // In picture units one list of lines serves both output scales, since strokeLines
        // multiplies by the scale again.
        for (auto& p : simple) {
            p.x /= kScale;
            p.y /= kScale;
        }
        out.push_back(std::move(simple));
    }
}

void strokeLines(cairo_t* cr, const std::vector<Line>& lines, double scale, Rgb ink) {
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_source_rgb(cr, ink.r / 255.0, ink.g / 255.0, ink.b / 255.0);
    cairo_set_line_width(cr, kCutWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& l : lines) {
        if (l.size() < 2) continue;
        cairo_move_to(cr, l[0].x, l[0].y);
        for (size_t i = 1; i < l.size(); ++i) cairo_line_to(cr, l[i].x, l[i].y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Ties a cut piece to its place in the outputs: group and index find its pixels in the label grid,
// frame is the rectangle of its cover.
struct Piece {
    int group = 0;  // 0-based
    int index = 0;  // in the group's cut
    std::string name;
    // A fixed piece takes this from the pack's table, so it may reach past the picture's edge;
    // readers of the grid have to allow for that.
    Rect frame;  // picture-local pixels at 1x
    // Size of the touch rectangle. It equals the frame's size unless the pack's table gives
    // another one.
    int recW = 0, recH = 0;
    bool fixed = false;
};

// Coverage of a piece on the 2x grid: a little bolder than the drawing so no colour leaks at edges.
inline uint8_t coverAt(const CutResult& cut, const std::vector<uint8_t>& vis, int piece, size_t p) {
    // Doubling makes every pixel that is at least half visible fully covered, while 60 becomes
    // 120. The label test gives each grid pixel to one piece, so neighbouring covers do not share
    // it.
    return cut.label[p] == piece ? uint8_t(std::min(255, 2 * vis[p])) : 0;
}

Gray pieceCoverage(const CutResult& cut, const std::vector<uint8_t>& vis, int w2, int h2,
                   const Piece& pc, int scale) {
    Gray g(pc.frame.w * scale, pc.frame.h * scale);
    // Scale 2 copies single grid pixels and scale 1 averages blocks of 2 by 2. The scale has to
    // divide kScale, or the blocks no longer fit the grid.
    const int f = kScale / scale;  // 2x pixels per output pixel
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            int sum = 0;
            for (int sy = 0; sy < f; ++sy)
                for (int sx = 0; sx < f; ++sx) {
                    // From output pixel to grid pixel: with frame.x = 10 and x = 3, scale 1 reads
                    // columns 26 and 27, scale 2 reads column 23.
                    int gx = (pc.frame.x * scale + x) * f + sx,
                        gy = (pc.frame.y * scale + y) * f + sy;
                    // Samples beyond the picture count as empty but stay in the divisor, so a
                    // frame that hangs over the edge is transparent there.
                    if (gx < 0 || gy < 0 || gx >= w2 || gy >= h2) continue;
                    sum += coverAt(cut, vis, pc.index, size_t(gy) * w2 + gx);
                }
            // Adding half the divisor rounds to the nearest value: a sum of 510 over four samples
            // gives 128.
            g.at(x, y) = uint8_t((sum + f * f / 2) / (f * f));
        }
    return g;
}

// The order matters: white first, the ink over it, and the mask last, so that the mask cuts both
// to the shape of the piece.
Rgba makeCover(const Gray& mask, const Rgba& ink, int ox, int oy) {
    Rgba c(mask.w, mask.h);
    CairoView v(c);
    cairo_set_source_rgb(v.cr, 1, 1, 1);
    cairo_paint(v.cr);
    Rgba inkCopy = ink;  // cairo wants a mutable buffer
    {
        CairoView src(inkCopy);
        // The negative offset puts picture pixel (ox, oy) at the cover's top left corner. The ink
        // must therefore have the same scale as the mask and the offsets.
        cairo_set_source_surface(v.cr, src.surface, -ox, -oy);
        cairo_paint(v.cr);
    }
    cairo_surface_t* m = makeA8Surface(mask);
    // DEST_IN multiplies what is already painted by the mask's coverage; where the mask is 0 the
    // cover becomes transparent.
    cairo_set_operator(v.cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_rgba(v.cr, 0, 0, 0, 1);
    cairo_mask_surface(v.cr, m, 0, 0);
    cairo_surface_destroy(m);
    return c;
}

}  // namespace

// Pieces are written as plain arrays of ten values whose order is the format. levelFromJson reads
// them by position, so both must change together.
nlohmann::json toJson(const LevelResult& r) {
    nlohmann::json j;
    j["level"] = r.level;
    j["crumbs"] = r.crumbs;
    j["smallPieces"] = r.smallPieces;
    j["minSide"] = r.minSide;
    j["seconds"] = r.seconds;
    j["warnings"] = r.warnings;
    j["small"] = r.small;
    auto& ps = j["pieces"] = nlohmann::json::array();
    for (const auto& p : r.pieces)
        ps.push_back(
            {p.group, p.path, p.w, p.h, p.x, p.y, p.coverW, p.coverH, p.frame.x, p.frame.y});
    return j;
}

// Reads back what toJson writes. Keys are fetched with at(), so a missing one throws instead of
// leaving a default in the result.
LevelResult levelFromJson(const nlohmann::json& j) {
    LevelResult r;
    r.level = j.at("level").get<std::string>();
    r.crumbs = j.at("crumbs").get<int>();
    r.smallPieces = j.at("smallPieces").get<int>();
    r.minSide = j.at("minSide").get<int>();
    r.seconds = j.at("seconds").get<double>();
    r.warnings = j.at("warnings").get<std::vector<std::string>>();
    r.small = j.at("small").get<std::vector<std::string>>();
    for (const auto& p : j.at("pieces")) {
        PieceRecord pr;
        pr.group = p[0].get<std::string>();
        pr.path = p[1].get<std::string>();
        pr.w = p[2];
        pr.h = p[3];
        pr.x = p[4];
        pr.y = p[5];
        pr.coverW = p[6];
        pr.coverH = p[7];
        // The array holds just the corner of the frame; its size is the cover's size, since a
        // cover is copied into the texture unscaled.
        pr.frame = {p[8].get<int>(), p[9].get<int>(), pr.coverW, pr.coverH};
        r.pieces.push_back(pr);
    }
    return r;
}

// These are the same relative names that buildLevel uses as keys for its outputs, so a file added
// there has to be added here too. The contact sheet's pictures are not part of the list.
std::vector<std::string> levelOutputs(const PackSpec& pack, const LevelSpec& spec) {
    const std::string d = pack.levelDir(spec);
    std::vector<std::string> out = {d + pack.picture,
                                    d + at2x(pack.picture),
                                    d + spec.level + "_atlas.png",
                                    d + spec.level + "_atlas@2x.png",
                                    d + spec.level + "_atlas.json",
                                    d + spec.level + "_paint.json"};
    for (const auto& g : spec.groups)
        for (const auto& n : g.names) out.push_back(pack.maskFile(spec, n));
    return out;
}

// Collects every fault it finds instead of stopping at the first; an empty result means that the
// records match the tables.
std::vector<std::string> checkRecords(const PackSpec& pack, const LevelSpec& spec,
                                      const std::vector<PieceRecord>& pieces) {
    std::vector<std::string> faults;
    const std::string L = spec.level + ": ";
    // Within a group the names keep the order of the records and are compared with the table
    // position by position. Callers must pass them in the table's order; buildLevel sorts them by
    // natural name order first.
    std::map<std::string, std::vector<std::string>> byGroup;
    for (const auto& p : pieces) byGroup[p.group].push_back(p.path);
    for (const auto& group : spec.groups) {
        const std::string& g = group.key;
        const auto& want = group.names;
        // The lookup creates an empty list for a group without pieces, so such a group is reported
        // as having 0 pieces.
        const auto& got = byGroup[g];
        if (got.size() != want.size())
            faults.push_back(L + g + " has " + std::to_string(got.size()) +
                             " pieces, the table counts " + std::to_string(want.size()));
        else if (got != want)
            for (size_t i = 0; i < got.size(); ++i)
                if (got[i] != want[i]) {
                    // One wrong name can shift all those after it, so just the first difference is
                    // reported.
                    faults.push_back(L + g + " piece " + std::to_string(i + 1) + " is named " +
                                     got[i] + ", expected " + want[i]);
                    break;
                }
        // Whatever is left after this loop belongs to groups the table does not know.
        byGroup.erase(g);
    }
    for (const auto& [g, list] : byGroup)
        if (!list.empty()) faults.push_back(L + "group " + g + " is not in the table");
    if (int(pieces.size()) != spec.pieceCount())
        faults.push_back(L + std::to_string(pieces.size()) + " pieces in all, the table counts " +
                         std::to_string(spec.pieceCount()));
    for (const auto& p : pieces) {
        std::ostringstream r;
        r << p.w << "x" << p.h << " at " << p.x << "," << p.y;
        const Slack& sl = pack.slack;
        // Records are in the pack's coordinates, and each side has its own slack. With picX = 100
        // and a left slack of 3, an x of 97 passes and 96 is a fault.
        if (p.x < spec.picX - sl.left || p.x + p.w > spec.picX + spec.picW + sl.right ||
            p.y < spec.picY - sl.top || p.y + p.h > spec.picY + spec.picH + sl.bottom)
            faults.push_back(L + p.path + " (" + r.str() + ") leaves the picture's rectangle");
        const Bounds& b = pack.bounds;
        if (p.x < b.minX || p.x + p.w > b.maxX || p.y < b.minY || p.y + p.h > b.maxY)
            faults.push_back(L + p.path + " (" + r.str() + ") leaves the pack's bounds");
        // The touch rectangle may be equal to the cover or one pixel larger on each axis: a cover
        // 40 wide allows 40 or 41.
        if (p.w < p.coverW || p.w > p.coverW + 1 || p.h < p.coverH || p.h > p.coverH + 1)
            faults.push_back(L + p.path + ": touch rectangle " + r.str() +
                             " does not match its cover " + std::to_string(p.coverW) + "x" +
                             std::to_string(p.coverH));
    }
    // Fixed pieces must match the table exactly in place, touch size and cover size. Entries for
    // other levels are passed over.
    for (const auto& f : pack.fixed) {
        if (f.level != spec.level) continue;
        auto it = std::find_if(pieces.begin(), pieces.end(),
                               [&](const PieceRecord& p) { return p.path == f.path; });
        if (it == pieces.end()) {
            faults.push_back(L + f.path + " is missing");
            continue;
        }
        if (it->w != f.w || it->h != f.h || it->x != f.x || it->y != f.y ||
            it->coverW != f.coverW || it->coverH != f.coverH) {
            // The message gives the target in picture units, where the drawing is made: a fixed x
            // of 130 with picX = 100 is named as 30.
            std::ostringstream s;
            s << L << f.path << " must be " << f.w << "x" << f.h << " at " << f.x << "," << f.y
              << " (cover " << f.coverW << "x" << f.coverH << "), got " << it->w << "x" << it->h
              << " at " << it->x << "," << it->y << " (cover " << it->coverW << "x" << it->coverH
              << "); draw it as one element with id=\"" << f.path << "\" inside <g id=\""
              << it->group << "\"> within picture units " << f.x - spec.picX << ","
              << f.y - spec.picY << " to " << f.x - spec.picX + f.coverW << ","
              << f.y - spec.picY + f.coverH;
            faults.push_back(s.str());
        }
    }
    // The pack may leave this hook empty. Its messages get the level's name in front like the
    // others.
    if (pack.extraChecks)
        for (const auto& f : pack.extraChecks(spec, pieces)) faults.push_back(L + f);
    return faults;
}

// The stages share data by group index k. Each group's visibility is moved into inputs[k] for the
// cut and read from there afterwards, while above stays in place until the last check.
LevelResult buildLevel(const PackSpec& pack, const LevelSpec& spec, const std::string& svgBytes,
                       const LevelPaths& paths) {
    const auto t0 = std::chrono::steady_clock::now();
    const std::string L = spec.level + ": ";
    LevelResult res;
    res.level = spec.level;
    Svg svg(svgBytes, spec.level + "/picture.svg");
    // Pixels are turned into picture units by dividing by the scale alone, which holds just when
    // the view starts at 0,0 and has the picture's size.
    if (std::fabs(svg.viewX()) > 1e-6 || std::fabs(svg.viewY()) > 1e-6 ||
        std::fabs(svg.viewWidth() - spec.picW) > 1e-6 ||
        std::fabs(svg.viewHeight() - spec.picH) > 1e-6) {
        std::ostringstream s;
        s << L << "picture.svg has viewBox \"" << svg.viewX() << " " << svg.viewY() << " "
          << svg.viewWidth() << " " << svg.viewHeight() << "\", the picture is \"0 0 " << spec.picW
          << " " << spec.picH << "\"";
        throw ArtError(s.str());
    }
    const int groups = int(spec.groups.size());
    std::string keys;
    for (const auto& g : spec.groups) keys += (keys.empty() ? "" : ", ") + g.key;
    // Checks the ids c1 to c10 both ways: a group the table wants must be drawn, and one it does
    // not list must not be.
    for (int k = 1; k <= 10; ++k) {
        std::string g = "c" + std::to_string(k);
        const bool want = spec.group(g) != nullptr;
        if (want && !svg.has(g)) throw ArtError(L + "picture.svg has no <g id=\"" + g + "\">");
        if (!want && svg.has(g))
            throw ArtError(L + "picture.svg has <g id=\"" + g +
                           "\"> but the picture's groups are " + keys);
    }
    auto groupIndex = [&](const std::string& key) {
        for (int k = 0; k < groups; ++k)
            if (spec.groups[k].key == key) return k;
        return -1;
    };
    // Paint order of the groups: later groups hide earlier ones.
    std::vector<int> order;
    // Ids that are not groups give -1 and are skipped; a group takes its place at its first
    // appearance.
    for (const auto& id : svg.ids()) {
        int k = groupIndex(id);
        if (k >= 0 && std::find(order.begin(), order.end(), k) == order.end()) order.push_back(k);
    }
    const int W2 = spec.picW * kScale, H2 = spec.picH * kScale;
    const size_t N2 = size_t(W2) * H2;

    // For each group and @2x pixel, from 0 to 255: vis is the share of the group that can be seen,
    // above the share hidden by groups painted later.
    std::vector<std::vector<uint8_t>> vis(groups), above(groups);
    {
        std::vector<float> acc(N2, 0.f);
        // Going from the last painted group to the first, acc already holds the opacity of
        // everything on top. If acc is 0.25 and this layer is opaque, above becomes 64, vis
        // becomes 191 and acc becomes 1.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            int k = *it;
            const std::string& key = spec.groups[k].key;
            Rgba layer = svg.renderLayer(key, W2, H2);
            // Group numbers start at 1 and the palette at 0, so c1 takes the first colour.
            const Rgb want = palette()[size_t(groupNumber(key) - 1)];
            for (size_t p = 0; p < N2; ++p) {
                uint32_t px = layer.px[p];
                // Just fully opaque pixels are compared, because soft edge pixels do not carry the
                // plain colour. Each channel may differ by up to 3.
                if ((px >> 24) == 255) {
                    int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
                    if (std::abs(r - want.r) > 3 || std::abs(g - want.g) > 3 ||
                        std::abs(b - want.b) > 3) {
                        std::ostringstream s;
                        s << L << key << " is painted " << hexColor(r, g, b) << " at ("
                          << (p % W2) / kScale << ", " << (p / W2) / kScale << "), its colour is "
                          << hexColor(want.r, want.g, want.b);
                        throw ArtError(s.str());
                    }
                }
            }
            vis[k].resize(N2);
            above[k].resize(N2);
            for (size_t p = 0; p < N2; ++p) {
                float a = float(layer.px[p] >> 24) / 255.f;
                // Both values need acc as it was before this layer, so the update has to come
                // last.
                above[k][p] = uint8_t(std::lround(acc[p] * 255.f));
                vis[k][p] = uint8_t(std::lround(a * (1.f - acc[p]) * 255.f));
                acc[p] += a * (1.f - acc[p]);
            }
        }
    }

    // Cut every group.
    std::vector<CutInput> inputs(groups);
    std::vector<CutResult> cuts(groups);
    std::vector<Piece> pieces;
    for (int k = 0; k < groups; ++k) {
        const std::string G = L + spec.groups[k].key + ": ";
        CutInput& in = inputs[k];
        in.w = W2;
        in.h = H2;
        in.unitsPerPixel = 1.0 / kScale;
        // From here on vis[k] is empty; tracing and covers read inputs[k].vis.
        in.vis = std::move(vis[k]);
        in.names = spec.groups[k].names;
        in.crumbPixels = kCrumbPixels;
        for (const auto& name : spec.groups[k].names) {
            // A name with its own element in the drawing is pinned to that shape; the other names
            // are left to the cutter.
            if (!svg.has(name)) continue;
            CutInput::Pinned pin;
            pin.name = name;
            Rgba layer = svg.renderLayer(name, W2, H2);
            pin.cov.resize(N2);
            // The element's opacity less what later groups hide, rounded to nearest: opacity 255
            // under 55 gives 200.
            for (size_t p = 0; p < N2; ++p)
                pin.cov[p] = uint8_t(((layer.px[p] >> 24) * (255 - above[k][p]) + 127) / 255);
            // The table is in the pack's coordinates, the box in @2x pixels from the picture's
            // corner: x 130 with picX = 100 becomes 60.
            if (const FixedPiece* f = pack.findFixed(spec.level, name))
                pin.box = Rect{(f->x - spec.picX) * kScale, (f->y - spec.picY) * kScale,
                               f->coverW * kScale, f->coverH * kScale};
            if (pin.box) {
                // Colour well outside the fixed rectangle could never be covered; a last pixel
                // row under the outline is cut off, and the cover check below has the last word.
                const Rect b{pin.box->x - kScale, pin.box->y - kScale, pin.box->w + 2 * kScale,
                             pin.box->h + 2 * kScale};
                // The test uses the box grown by one picture unit on each side, and pixels under
                // half coverage are let through. The message takes the growth off again, so it
                // names the table's own rectangle.
                for (size_t p = 0; p < N2; ++p) {
                    int x = int(p % W2), y = int(p / W2);
                    if (pin.cov[p] < 128 ||
                        (x >= b.x && y >= b.y && x < b.x + b.w && y < b.y + b.h))
                        continue;
                    std::ostringstream msg;
                    msg << G << name << " is drawn at (" << x / kScale << ", " << y / kScale
                        << "), outside its fixed rectangle " << b.x / kScale + 1 << ","
                        << b.y / kScale + 1 << " to " << (b.x + b.w) / kScale - 1 << ","
                        << (b.y + b.h) / kScale - 1 << " (picture units)";
                    throw ArtError(msg.str());
                }
            }
            in.pinned.push_back(std::move(pin));
        }
        // The cutter's message is passed on with the level and group in front, so that the drawing
        // at fault can be found.
        try {
            cuts[k] = cutGroup(in);
        } catch (const ArtError& e) {
            throw ArtError(G + e.what());
        }
        res.crumbs += cuts[k].crumbs;
        for (size_t i = 0; i < cuts[k].pieces.size(); ++i) {
            const CutPiece& cp = cuts[k].pieces[i];
            // A piece must be one connected area, since it has one name, one cover and one touch
            // rectangle; more than one ends the build.
            int parts = solidParts(in, cuts[k], int(i), kCrumbPixels);
            if (parts > 1)
                throw ArtError(G + cp.name + " falls apart into " + std::to_string(parts) +
                               " areas");
            Piece pc;
            pc.group = k;
            pc.index = int(i);
            pc.name = cp.name;
            const FixedPiece* fixed = pack.findFixed(spec.level, cp.name);
            // The table's rectangle is used just for a piece that was drawn as its own element.
            // Without one the frame is measured, and checkRecords reports it if it differs from
            // the table.
            if (fixed && cp.pinned) {
                pc.fixed = true;
                pc.frame = {fixed->x - spec.picX, fixed->y - spec.picY, fixed->coverW,
                            fixed->coverH};
                pc.recW = fixed->w;
                pc.recH = fixed->h;
                // The table fixes the rectangle; a drawing that fills much less of it is a mistake.
                int bx0 = cp.minX / kScale, by0 = cp.minY / kScale, bx1 = cp.maxX / kScale + 1,
                    by1 = cp.maxY / kScale + 1;
                // The part of the fixed rectangle outside the picture cannot be filled by the
                // drawing, so it is cut off before comparing.
                int fx0 = std::max(0, pc.frame.x), fy0 = std::max(0, pc.frame.y);
                int fx1 = std::min(spec.picW, pc.frame.x + pc.frame.w),
                    fy1 = std::min(spec.picH, pc.frame.y + pc.frame.h);
                // Counts just how far the drawing falls short on each side. More than 2 units
                // gives a warning, not an error.
                if (bx0 - fx0 > 2 || by0 - fy0 > 2 || fx1 - bx1 > 2 || fy1 - by1 > 2) {
                    std::ostringstream s;
                    s << G << cp.name << " is drawn at " << bx0 << "," << by0 << " to " << bx1
                      << "," << by1 << " (picture units); its fixed cover spans " << fx0 << ","
                      << fy0 << " to " << fx1 << "," << fy1;
                    res.warnings.push_back(s.str());
                }
            } else {
                // The bounds are inclusive @2x pixels, and the frame takes in every 1x pixel they
                // touch: minX 21 and maxX 60 give x 10 and width 30 - 10 + 1 = 21.
                pc.frame = {cp.minX / kScale, cp.minY / kScale,
                            cp.maxX / kScale - cp.minX / kScale + 1,
                            cp.maxY / kScale - cp.minY / kScale + 1};
                pc.recW = pc.frame.w;
                pc.recH = pc.frame.h;
            }
            pieces.push_back(pc);
        }
    }

    // Ink colour: what the outlines are drawn in.
    Rgb ink{35, 29, 43};
    // Without an ink group the build goes on with the default colour above, and the cut lines are
    // still drawn on an empty layer.
    const bool hasInk = svg.has("ink");
    if (!hasInk) res.warnings.push_back(L + "picture.svg has no <g id=\"ink\">");
    std::vector<Line> cuts2;
    for (int k = 0; k < groups; ++k) traceCuts(cuts[k].label, inputs[k].vis, W2, H2, cuts2);

    Rgba ink1, ink2;
    // The 1x pass has to come first: it measures the ink colour that both passes then use for the
    // cut lines.
    for (int s = 1; s <= 2; ++s) {
        Rgba layer = hasInk ? svg.renderLayer("ink", spec.picW * s, spec.picH * s)
                            : Rgba(spec.picW * s, spec.picH * s);
        if (s == 1 && hasInk) {
            // Averages the fully opaque ink pixels, since soft edges would shift the result. If
            // there are none, the default colour stays.
            long n = 0, r = 0, g = 0, b = 0;
            for (uint32_t p : layer.px)
                if ((p >> 24) == 255) {
                    ++n;
                    r += (p >> 16) & 255;
                    g += (p >> 8) & 255;
                    b += p & 255;
                }
            if (n) ink = {int(r / n), int(g / n), int(b / n)};
        }
        {
            // The cuts go in after the measurement so they do not count towards the average. As
            // part of the ink layers they then appear on the covers too.
            CairoView v(layer);
            strokeLines(v.cr, cuts2, s, ink);
        }
        (s == 1 ? ink1 : ink2) = std::move(layer);
    }

    // The finished picture, with the cut lines. A JPEG picture lies on white; a PNG one keeps
    // the drawing's own transparency.
    const bool jpeg = endsWith(pack.picture, ".jpg");
    Rgba paint1, paint2;
    for (int s = 1; s <= 2; ++s) {
        Rgba img(spec.picW * s, spec.picH * s);
        if (jpeg) {
            CairoView v(img);
            cairo_set_source_rgb(v.cr, 1, 1, 1);
            cairo_paint(v.cr);
        }
        over(img, svg.render(spec.picW * s, spec.picH * s), 0, 0);
        {
            CairoView v(img);
            strokeLines(v.cr, cuts2, s, ink);
        }
        (s == 1 ? paint1 : paint2) = std::move(img);
    }

    // Covers and masks.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.group != b.group ? a.group < b.group : naturalLess(a.name, b.name);
    });
    // From here to the end of the cover loop, sizes[i] and packed[i] belong to pieces[i], so the
    // pieces must not be sorted again in between.
    std::vector<Size> sizes;
    for (const auto& pc : pieces) sizes.push_back({pc.frame.w, pc.frame.h});
    Size tex;
    std::vector<Rect> packed;
    std::vector<Rect> fixedPlaces;
    // Places are collected in piece order. They are used just when every piece has one and the
    // texture size is given; a partial set is dropped and the normal packing runs.
    for (size_t i = 0; pack.framePlace && i < pieces.size(); ++i)
        if (auto at = pack.framePlace(spec, pieces[i].name))
            fixedPlaces.push_back({at->first, at->second, sizes[i].w, sizes[i].h});
    if (spec.texture && !fixedPlaces.empty() && fixedPlaces.size() == pieces.size()) {
        // The pack fixes every frame's place; the layout checks below still hold it to account.
        tex = *spec.texture;
        packed = std::move(fixedPlaces);
    } else if (spec.texture) {
        // The texture size is given, so covers that do not fit are an error instead of a reason to
        // enlarge it.
        tex = *spec.texture;
        auto fixedLayout = packFixed(sizes, tex.w, tex.h);
        if (!fixedLayout) {
            long area = 0;
            for (auto s : sizes) area += long(s.w) * s.h;
            std::ostringstream s;
            s << L << "the " << sizes.size() << " covers (" << area
              << " square pixels) do not fit the cover texture " << tex.w << " x " << tex.h
              << " with 2-pixel borders and gaps; cut the large regions smaller";
            throw ArtError(s.str());
        }
        packed = std::move(*fixedLayout);
    } else {
        // With no texture size in the table, the packing decides it.
        Packed p = packAuto(sizes);
        tex = {p.w, p.h};
        packed = std::move(p.rects);
    }
    Rgba atlas1(tex.w, tex.h), atlas2(tex.w * 2, tex.h * 2);
    // Encoded files by relative path, held back so the checks below can read the very bytes that
    // will be written.
    std::map<std::string, std::string> outputs;
    std::map<std::string, Gray> masks;
    const std::string dir = pack.levelDir(spec);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& pc = pieces[i];
        const Rect& fr = packed[i];
        Gray m1 = pieceCoverage(cuts[pc.group], inputs[pc.group].vis, W2, H2, pc, 1);
        Gray m2 = pieceCoverage(cuts[pc.group], inputs[pc.group].vis, W2, H2, pc, 2);
        Rgba cover1 = makeCover(m1, ink1, pc.frame.x, pc.frame.y);
        Rgba cover2 = makeCover(m2, ink2, pc.frame.x * 2, pc.frame.y * 2);
        blit(atlas1, cover1, fr.x, fr.y);
        blit(atlas2, cover2, fr.x * 2, fr.y * 2);
        // The mask is made from the alpha of both covers at the size of the touch rectangle, which
        // for a fixed piece may differ from the cover's size.
        Gray mask = touchMask(alphaOf(cover1), alphaOf(cover2), pc.recW, pc.recH);
        outputs[pack.maskFile(spec, pc.name)] = encodePngGray(mask);
        masks[pc.name] = std::move(mask);
        PieceRecord pr;
        pr.group = spec.groups[pc.group].key;
        pr.path = pc.name;
        pr.w = pc.recW;
        pr.h = pc.recH;
        // Back from picture units to the pack's coordinates: a frame at 30 with picX = 100 is
        // recorded at 130.
        pr.x = spec.picX + pc.frame.x;
        pr.y = spec.picY + pc.frame.y;
        pr.coverW = pc.frame.w;
        pr.coverH = pc.frame.h;
        pr.frame = fr;
        res.pieces.push_back(pr);
    }
    outputs[dir + pack.picture] = jpeg ? encodeJpeg(paint1, 92) : encodePng(paint1);
    outputs[dir + at2x(pack.picture)] = jpeg ? encodeJpeg(paint2, 92) : encodePng(paint2);
    outputs[dir + spec.level + "_atlas.png"] = encodePng(atlas1);
    outputs[dir + spec.level + "_atlas@2x.png"] = encodePng(atlas2);
    {
        // The sheet is built before the records are sorted again, so its frames follow group and
        // then name.
        std::vector<SheetFrame> frames;
        for (const auto& p : res.pieces) frames.push_back({p.path, p.frame});
        outputs[dir + spec.level + "_atlas.json"] = sheetJson(frames, tex.w, tex.h);
        nlohmann::ordered_json pj;
        pj["images"]["paint"] = {dir + pack.picture, spec.picW, spec.picH};
        outputs[dir + spec.level + "_paint.json"] = pj.dump(1) + "\n";
        // Records end up sorted by name alone, no longer in the order of the sheet or of pieces.
        // Later steps therefore find frames and masks by name.
        std::sort(
            res.pieces.begin(), res.pieces.end(),
            [](const PieceRecord& a, const PieceRecord& b) { return naturalLess(a.path, b.path); });
    }

    // Checks on what is about to ship.
    std::vector<std::string> faults = checkRecords(pack, spec, res.pieces);
    {
        std::vector<Rect> frames;
        for (const auto& p : res.pieces) frames.push_back(p.frame);
        // Wants 2 pixels at the border and 2 between frames, whichever way the layout was made.
        if (!layoutIsClean(frames, tex.w, tex.h, 2, 2))
            faults.push_back(L + "cover frames overlap or touch the texture's border");
        // The descriptor as written: one frame per record, at the cover's size.
        auto sheet = nlohmann::json::parse(outputs[dir + spec.level + "_atlas.json"]);
        if (sheet["frames"].size() != res.pieces.size() ||
            sheet["frameIndex"].size() != res.pieces.size())
            faults.push_back(L + "the sheet descriptor does not hold one frame per piece");
        for (const auto& p : res.pieces) {
            // This test has to come before the lookup, because indexing a missing key would add a
            // null entry whose conversion to a number throws.
            if (!sheet["frameIndex"].contains(p.path)) {
                faults.push_back(L + "the sheet descriptor has no frame " + p.path);
                continue;
            }
            // Frame numbers in the index start at 1, the array at 0.
            const auto& f = sheet["frames"][sheet["frameIndex"][p.path].get<int>() - 1];
            if (f["width"] != p.coverW || f["height"] != p.coverH || f["x"] != p.frame.x ||
                f["y"] != p.frame.y)
                faults.push_back(L + "frame " + p.path + " does not match its cover");
        }
        // Decodes the encoded texture instead of reusing atlas1, so the coverage check below sees
        // the pixels as written. For the @2x texture just the size is read.
        Rgba a1 = decodePng(outputs[dir + spec.level + "_atlas.png"]);
        auto a2 = imageFileSize(outputs[dir + spec.level + "_atlas@2x.png"]);
        if (a1.w != tex.w || a1.h != tex.h || a2.first != 2 * tex.w || a2.second != 2 * tex.h)
            faults.push_back(L + "cover texture is not " + std::to_string(tex.w) + " x " +
                             std::to_string(tex.h));
        for (const auto& p : res.pieces) {
            auto ms = imageFileSize(outputs[pack.maskFile(spec, p.path)]);
            if (ms.first != p.w || ms.second != p.h)
                faults.push_back(L + "mask of " + p.path + " is not " + std::to_string(p.w) +
                                 " x " + std::to_string(p.h));
        }
        // Every coloured pixel that the ink does not hide must be hidden by its group's covers.
        for (int k = 0; k < groups; ++k) {
            const std::string& g = spec.groups[k].key;
            // Lays the group's covers back at their places in the picture, taken from the decoded
            // texture by each record's frame. A wrong place or frame shows up here as uncovered
            // colour.
            Rgba covered(spec.picW, spec.picH);
            for (const auto& p : res.pieces)
                if (p.group == g)
                    over(covered, a1, p.x - spec.picX, p.y - spec.picY, p.frame.x, p.frame.y,
                         p.coverW, p.coverH);
            Rgba layer = svg.renderLayer(g, spec.picW, spec.picH);
            long leaks = 0;
            int firstLeak = -1;
            for (int y = 0; y < spec.picH; ++y)
                for (int x = 0; x < spec.picW; ++x) {
                    // Visible share of this group at 1x: its own layer minus what later groups
                    // hide.
                    double a = (layer.alpha(x, y)) / 255.0;
                    // One 1x pixel spans four values of above on the @2x grid, so the hidden share
                    // is their mean.
                    double up = 0;
                    for (int sy = 0; sy < 2; ++sy)
                        for (int sx = 0; sx < 2; ++sx)
                            up += above[k][size_t(2 * y + sy) * W2 + 2 * x + sx] / 255.0;
                    up /= 4;
                    double coloured = a * (1 - up) * (1 - ink1.alpha(x, y) / 255.0);
                    double cover = covered.alpha(x, y) / 255.0;
                    // A pixel counts when more than a quarter of full colour shows through. Full
                    // colour under a cover of 0.7 leaves 0.3 and counts; under 0.8 it leaves 0.2
                    // and passes.
                    if (coloured * (1 - cover) > 0.25) {
                        if (firstLeak < 0) firstLeak = y * spec.picW + x;
                        ++leaks;
                    }
                }
            if (leaks)
                faults.push_back(L + g + ": " + std::to_string(leaks) +
                                 " coloured pixels are left uncovered, first at (" +
                                 std::to_string(firstLeak % spec.picW) + ", " +
                                 std::to_string(firstLeak / spec.picW) + ")");
        }
        // All faults are thrown together, one to a line, so a drawing can be corrected in one go.
        // Up to here nothing has been written to disk.
        if (!faults.empty()) {
            std::string all;
            for (const auto& f : faults) all += (all.empty() ? "" : "\n") + f;
            throw ArtError(all);
        }
        // The contact sheet's views: as the engine first draws it (masks included), at 1x and a
        // crop at 2x, and as it ends.
        std::vector<PlacedPiece> placed;
        // The entries point into masks, so that map must stay unchanged until both views are
        // composed.
        for (const auto& p : res.pieces)
            placed.push_back({p.x - spec.picX, p.y - spec.picY, p.frame, &masks.at(p.path)});
        Rgba first = composeCovered(paint1, atlas1, 1, placed);
        Rgba first2 = composeCovered(paint2, atlas2, 2, placed);
        // The crop is centred and shrinks to the view if that is smaller: a width of 1000 starts
        // at 367, a width of 200 starts at 0 and is used whole.
        const Rect crop{std::max(0, (first2.w - kCropW) / 2), std::max(0, (first2.h - kCropH) / 2),
                        std::min(kCropW, first2.w), std::min(kCropH, first2.h)};
        std::filesystem::create_directories(paths.thumbs);
        const std::string stem = pack.name + "_" + spec.level;
        writeFileIfChanged(paths.thumbs / (stem + "_first.png"), encodePng(first));
        writeFileIfChanged(paths.thumbs / (stem + "_first2x.png"),
                           encodePng(cropOf(first2, crop.x, crop.y, crop.w, crop.h)));
        writeFileIfChanged(paths.thumbs / (stem + "_end.png"), encodePng(paint1));
    }
    // A start value larger than a real side, so the first piece replaces it; with no pieces it
    // would stay.
    res.minSide = 1 << 20;
    for (const auto& p : res.pieces) {
        int side = std::min(p.coverW, p.coverH);
        res.minSide = std::min(res.minSide, side);
        if (side < kMinSide) {
            ++res.smallPieces;
            res.small.push_back(p.path + " " + std::to_string(p.coverW) + "x" +
                                std::to_string(p.coverH));
        }
    }
    // Written last, after the checks and the contact sheet's views, so an error in those leaves
    // the level's earlier files as they were.
    for (const auto& [rel, bytes] : outputs) writeFileIfChanged(paths.res / rel, bytes);
    res.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return res;
}

}  // namespace artgen
