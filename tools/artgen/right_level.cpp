/*
 * Turns a right-pack level's SVG picture into its images, atlas, touch masks and descriptors, and
 * checks the pack's skeletons and shared image list. For each piece buildRightLevel renders its
 * layer alone, takes away what later pieces hide, frames the rest, packs the frames and cuts them
 * from the whole picture. Faults are gathered and thrown together at a few checkpoints, the last
 * of them before the first file is written. The other two builders work on the finished tree:
 * buildRightAnimList reads object images that the level builds write, and checkRightSkeletons
 * reads the levels' descriptors, so both belong after the level builds.
 */
#include "tools/artgen/right_level.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "engine/skeletal/SkeletonJson.h"
#include "tools/artgen/mask.h"
#include "tools/artgen/packer.h"
#include "tools/artgen/raster.h"
#include "tools/artgen/sheet.h"
#include "tools/artgen/svg.h"
#include "tools/artgen/util.h"

namespace artgen {

namespace fs = std::filesystem;

namespace {

// Everything is drawn on one content-space canvas; no right-pack art reaches beyond it.
constexpr int kCanvasW = 640, kCanvasH = 480;
constexpr int kScale = 2;          // coverage is measured on the @2x grid
// Out of 255, so samples below about 9 percent visibility are left out of a frame's box.
constexpr int kEdgeCoverage = 24;  // fainter antialiasing than this does not widen a frame
// Searched for as exact text and replaced to show the group, so the picture must spell the tag
// byte for byte, with the same attribute order and spacing.
constexpr const char* kHiddenEnd = "<g id=\"end\" display=\"none\">";

std::string rectText(int w, int h, int x, int y) {
    std::ostringstream s;
    s << w << "x" << h << " at " << x << "," << y;
    return s.str();
}

// The buffer fits '#', six digits and the terminator exactly; the alpha byte is ignored.
std::string hex(uint32_t px) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", (px >> 16) & 255, (px >> 8) & 255, px & 255);
    return buf;
}

// Joins the faults one to a line, so a single ArtError carries everything found up to a
// checkpoint.
[[noreturn]] void throwAll(const std::vector<std::string>& faults) {
    std::string all;
    for (const auto& f : faults) all += (all.empty() ? "" : "\n") + f;
    throw ArtError(all);
}

Rgba filled(int w, int h, uint32_t argb) {
    Rgba img(w, h);
    std::fill(img.px.begin(), img.px.end(), argb);
    return img;
}

// The part of a canvas-sized image inside a content rectangle, at `scale` pixels per unit.
Rgba crop(const Rgba& canvas, int x, int y, int w, int h, int scale) {
    Rgba out(w * scale, h * scale);
    // The negative offset moves the rectangle's corner to 0,0. over() clips to the output, but the
    // whole canvas is its source, so parts of the rectangle beyond the canvas simply stay
    // transparent.
    over(out, canvas, -x * scale, -y * scale);
    return out;
}

// One piece on its way through the build. Its `vis` first holds the alpha of the piece drawn alone
// and, after the occlusion pass, what remains visible under the pieces above it.
struct Cover {
    std::string name;
    int group = 0;             // K
    std::vector<uint8_t> vis;  // visible share on the @2x canvas
    // The box around the visible samples, or the table's rectangle for a fixed piece.
    Rect frame;                // content units
};

// Coverage of a frame at `scale` (1 or 2) from the @2x canvas coverage.
Gray frameCoverage(const Cover& c, int scale) {
    Gray g(c.frame.w * scale, c.frame.h * scale);
    // f is the number of canvas samples per output pixel along each axis: 2 at scale 1, 1 at scale
    // 2. With frame.x 10 at scale 1, output column 3 averages canvas columns 26 and 27.
    const int f = kScale / scale, W2 = kCanvasW * kScale, H2 = kCanvasH * kScale;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            int sum = 0;
            for (int sy = 0; sy < f; ++sy)
                for (int sx = 0; sx < f; ++sx) {
                    int gx = (c.frame.x * scale + x) * f + sx,
                        gy = (c.frame.y * scale + y) * f + sy;
                    // A fixed frame can reach past the canvas. Such samples count as zero and
                    // still take part in the divisor, which also keeps the index inside `vis`.
                    if (gx < 0 || gy < 0 || gx >= W2 || gy >= H2) continue;
                    sum += c.vis[size_t(gy) * W2 + gx];
                }
            // Rounded mean: samples 255, 255, 0 and 0 give (510 + 2) / 4 = 128.
            g.at(x, y) = uint8_t((sum + f * f / 2) / (f * f));
        }
    return g;
}

// The piece as the picture shows it, cut out by its coverage, in a light version of itself: the
// game multiplies a frame by the smear's colour, so its own flat colour goes almost white and its
// decoration lighter, while the dark line work stays; tinted, it reads as the area painted over.
Rgba frameImage(const Rgba& composite, const Gray& cov, const Rect& frame, int scale, Rgb own) {
    Rgba out = crop(composite, frame.x, frame.y, frame.w, frame.h, scale);
    // Blue first, because channel k is read at bit 8 * k of the ARGB word.
    const int ownC[3] = {own.b, own.g, own.r};
    for (size_t i = 0; i < out.px.size(); ++i) {
        const uint32_t p = out.px[i], a = p >> 24;
        if (a == 0) continue;
        int c[3];
        bool flat = true;
        int top = 0;
        for (int k = 0; k < 3; ++k) {
            // Removes the premultiplication so that half-transparent pixels can be compared with
            // the palette colour too.
            c[k] = int(((p >> (8 * k)) & 255) * 255 / a);
            flat = flat && std::abs(c[k] - ownC[k]) <= 12;
            top = std::max(top, c[k]);
        }
        // Three cases: a pixel within 12 of the piece's own colour in each channel goes 78 percent
        // of the way to white, another with a channel of 90 or more goes halfway, and darker line
        // work stays. An opaque channel of 100 becomes 221 in the flat colour and 178 in
        // decoration.
        const double lift = flat ? 0.78 : top >= 90 ? 0.5 : 0.0;
        // The shape comes from the coverage and the colour from the picture. `cov` must have been
        // made for the same frame and scale, since both buffers share index i.
        const uint32_t m = cov.px[i], alpha = (a * m + 127) / 255;
        uint32_t r = alpha << 24;
        for (int k = 0; k < 3; ++k) {
            const double v = c[k] + (255 - c[k]) * lift;
            r |= uint32_t(std::lround(v * alpha / 255.0)) << (8 * k);
        }
        out.px[i] = r;
    }
    return out;
}

// What the smear does to a frame: texture times the fill colour, lifted by the brightness.
void smear(Rgba& img, Rgb tint, double brightness) {
    const double t[3] = {tint.b / 255.0, tint.g / 255.0, tint.r / 255.0};
    for (auto& p : img.px) {
        const uint32_t a = p >> 24;
        uint32_t r = a << 24;
        for (int c = 0; c < 3; ++c) {
            double v = ((p >> (8 * c)) & 255) * t[c] * (1 + brightness);
            // Capping at alpha keeps the pixel premultiplied. On opaque white, tint 200 with
            // brightness 0.16 gives 232; with 0.52 it would give 304 and is held at 255.
            r |= uint32_t(std::min<long>(a, std::lround(v))) << (8 * c);
        }
        p = r;
    }
}

// Accepts "c", digits, one dash and digits, such as c3-12. It rejects c-12, c3- and c3-1-2, where
// the second dash fails the digit test, and so passes over ids like "paint", "end" and "o-...".
bool isPieceName(const std::string& id) {
    const size_t dash = id.find('-');
    if (id.size() < 4 || id[0] != 'c' || dash == std::string::npos || dash < 2 ||
        dash + 1 == id.size())
        return false;
    for (size_t i = 1; i < id.size(); ++i)
        if (i != dash && (id[i] < '0' || id[i] > '9')) return false;
    return true;
}

}  // namespace

// Must name the same files that buildRightLevel puts into `outputs`; a new output there needs its
// entry here. The contact sheet's thumbnails are not part of the list.
std::vector<std::string> rightLevelOutputs(const PackSpec& pack, const LevelSpec& spec) {
    const RightLevelArt& art = rightLevelArt(spec.level);
    const std::string d = pack.levelDir(spec);
    std::vector<std::string> out = {d + "tex_paint.png",
                                    d + "tex_paint@2x.png",
                                    d + spec.level + "_atlas.png",
                                    d + spec.level + "_atlas@2x.png",
                                    d + spec.level + "_atlas.json",
                                    d + spec.level + "_paint.json"};
    if (art.hasEnd()) {
        out.push_back(d + "tex_paint_end.png");
        out.push_back(d + "tex_paint_end@2x.png");
    }
    // Object images go to a directory that the levels share, so their names have to be unique
    // across the pack; buildRightAnimList reports a repeated one.
    for (const auto& o : art.objects) {
        out.push_back("res/right/anim/tex_" + o.name + ".png");
        out.push_back("res/right/anim/tex_" + o.name + "@2x.png");
    }
    for (const auto& g : spec.groups)
        for (const auto& n : g.names) out.push_back(pack.maskFile(spec, n));
    return out;
}

// The limits are inclusive: a corner exactly at kRightMaxX or a side of exactly kRightMinSide
// passes. A piece can get one fault for its corner and another for its size.
std::vector<std::string> checkRightRecords(const LevelSpec&,
                                           const std::vector<PieceRecord>& pieces) {
    std::vector<std::string> faults;
    for (const auto& p : pieces) {
        const std::string r = p.path + " (" + rectText(p.w, p.h, p.x, p.y) + ")";
        if (p.x > kRightMaxX || p.y > kRightMaxY)
            faults.push_back(r + ": its corner lies beyond " + std::to_string(kRightMaxX) + ", " +
                             std::to_string(kRightMaxY));
        if (p.w < kRightMinSide || p.h < kRightMinSide || p.w > kRightMaxW || p.h > kRightMaxH)
            faults.push_back(r + ": the pack's pieces are " + std::to_string(kRightMinSide) +
                             " to " + std::to_string(kRightMaxW) + " wide and " +
                             std::to_string(kRightMinSide) + " to " + std::to_string(kRightMaxH) +
                             " high");
    }
    return faults;
}

// Throws ArtError for a picture that cannot be built; what is merely doubtful goes into
// res.warnings. The thumbnails and results are written at the end, after the last checkpoint.
LevelResult buildRightLevel(const PackSpec& pack, const LevelSpec& spec,
                            const std::string& svgBytes, const LevelPaths& paths) {
    const auto t0 = std::chrono::steady_clock::now();
    const std::string L = spec.level + ": ";
    const RightLevelArt& art = rightLevelArt(spec.level);
    LevelResult res;
    res.level = spec.level;
    Svg svg(svgBytes, spec.level + "/picture.svg");
    // The later renders take their rectangles from the tables in picture coordinates, so a
    // different viewBox would shift or cut them. This stops the build at once instead of joining
    // the gathered faults.
    if (std::fabs(svg.viewX() - spec.picX) > 1e-6 || std::fabs(svg.viewY() - spec.picY) > 1e-6 ||
        std::fabs(svg.viewWidth() - spec.picW) > 1e-6 ||
        std::fabs(svg.viewHeight() - spec.picH) > 1e-6) {
        std::ostringstream s;
        s << L << "picture.svg has viewBox \"" << svg.viewX() << " " << svg.viewY() << " "
          << svg.viewWidth() << " " << svg.viewHeight() << "\", the picture is \"" << spec.picX
          << " " << spec.picY << " " << spec.picW << " " << spec.picH << "\"";
        throw ArtError(s.str());
    }
    std::vector<std::string> faults;
    if (!svg.has("paint")) faults.push_back(L + "picture.svg has no <g id=\"paint\">");
    for (const auto& o : art.objects)
        if (!svg.has("o-" + o.name))
            faults.push_back(L + "picture.svg has no <g id=\"o-" + o.name + "\"> for the image \"" +
                             o.name + "\"");
    // An offset into the unmodified bytes, used again when the end picture is made. It may be npos
    // only for a level without an end picture, which does not use it.
    const size_t endAt = svgBytes.find(kHiddenEnd);
    if (art.hasEnd() && endAt == std::string::npos)
        faults.push_back(L + "the end picture needs " + kHiddenEnd + " in picture.svg");
    std::vector<std::string> names;
    for (const auto& g : spec.groups)
        for (const auto& n : g.names) {
            names.push_back(n);
            if (!svg.has(n))
                faults.push_back(L + n + " is not drawn (an element with id=\"" + n + "\")");
        }
    std::vector<std::string> order;  // pieces in drawing order: later ones hide earlier ones
    for (const auto& id : svg.ids()) {
        // Takes an id once, at its first appearance, and passes over groups and objects, whose ids
        // are not piece names.
        if (!isPieceName(id) || std::find(order.begin(), order.end(), id) != order.end()) continue;
        if (std::find(names.begin(), names.end(), id) == names.end())
            faults.push_back(L + id + " is drawn, but the table has no such piece");
        else
            order.push_back(id);
    }
    // First checkpoint: from here on the groups and objects to be rendered exist and `order` holds
    // known pieces only.
    if (!faults.empty()) throwAll(faults);

    const int W2 = kCanvasW * kScale, H2 = kCanvasH * kScale;
    const size_t N2 = size_t(W2) * H2;
    std::vector<Cover> covers(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        Cover& c = covers[i];
        c.name = order[i];
        // The part before the dash names the group, and group numbers start at 1 while the palette
        // starts at 0.
        c.group = groupNumber(c.name.substr(0, c.name.find('-')));
        // Each piece is drawn alone on the full @2x canvas, so the layers share one sample grid
        // and can be compared index by index.
        const Rgba layer = svg.renderView(c.name, 0, 0, kCanvasW, kCanvasH, W2, H2);
        const Rgb want = palette()[c.group - 1];
        c.vis.resize(N2);
        bool reported = false;
        for (size_t p = 0; p < N2; ++p) {
            const uint32_t px = layer.px[p];
            c.vis[p] = uint8_t(px >> 24);
            // Only opaque samples show the paint unmixed; antialiased edges are premultiplied and
            // would look wrong. The coverage is stored before this test because it is needed for
            // the skipped samples as well.
            if ((px >> 24) != 255 || reported) continue;
            const int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
            if (std::abs(r - want.r) > 3 || std::abs(g - want.g) > 3 || std::abs(b - want.b) > 3) {
                std::ostringstream s;
                s << L << c.name << " is painted " << hex(px) << " at (" << (p % W2) / kScale
                  << ", " << (p / W2) / kScale << "), its colour is "
                  << hex(uint32_t(want.r) << 16 | uint32_t(want.g) << 8 | uint32_t(want.b));
                faults.push_back(s.str());
                // One report per piece is enough, but the loop goes on to fill the rest of `vis`.
                reported = true;
            }
        }
    }
    {
        // Walks from the topmost piece down, with `acc` as the opacity already lying above a
        // sample. With alpha 0.5 over a solid piece, the upper one shows 0.5, the lower 1 * (1 -
        // 0.5) = 0.5, and whatever is further down gets 0. `covers` must still be in drawing order
        // here.
        std::vector<float> acc(N2, 0.f);
        for (auto it = covers.rbegin(); it != covers.rend(); ++it)
            for (size_t p = 0; p < N2; ++p) {
                const float a = it->vis[p] / 255.f;
                // Uses `acc` from before this piece is added; with the two lines swapped, the
                // piece would hide itself.
                it->vis[p] = uint8_t(std::lround(a * (1.f - acc[p]) * 255.f));
                acc[p] += a * (1.f - acc[p]);
            }
    }
    for (auto& c : covers) {
        // Two boxes in @2x samples with inclusive ends. The wider one frames free pieces so that
        // soft edges are kept; the solid one decides whether a piece is hidden and how it fits a
        // fixed rectangle.
        int x0 = W2, y0 = H2, x1 = -1, y1 = -1;      // where it shows at all
        int sx0 = W2, sy0 = H2, sx1 = -1, sy1 = -1;  // where it is solid
        for (int y = 0; y < H2; ++y)
            for (int x = 0; x < W2; ++x) {
                const uint8_t v = c.vis[size_t(y) * W2 + x];
                if (v >= kEdgeCoverage) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
                if (v >= 128) {
                    sx0 = std::min(sx0, x), sx1 = std::max(sx1, x);
                    sy0 = std::min(sy0, y), sy1 = std::max(sy1, y);
                }
            }
        // sx1 is still -1 when no sample reaches 128. The piece gets no frame, which does no harm
        // because the fault stops the build at the next checkpoint.
        if (sx1 < 0) {
            faults.push_back(L + c.name + " is hidden by the pieces drawn above it");
            continue;
        }
        // Given in whole units with an exclusive end, hence the + 1 on the last sample's unit.
        const auto extent = [&] {
            return std::to_string(sx0 / kScale) + "," + std::to_string(sy0 / kScale) + " to " +
                   std::to_string(sx1 / kScale + 1) + "," + std::to_string(sy1 / kScale + 1);
        };
        if (const FixedPiece* f = pack.findFixed(spec.level, c.name)) {
            // The table fixes the frame whatever the drawing does. Solid paint may stray one unit
            // outside: for x 10 and width 20, samples 18 to 61 pass. A gap of more than four units
            // inside an edge is only a warning; the limit is 8 on the near sides and 9 on the far
            // ones because sx1 and sy1 are themselves filled samples.
            c.frame = {f->x, f->y, f->coverW, f->coverH};
            // What lies outside the fixed rectangle would be cut off the frame.
            if (sx0 < (f->x - 1) * kScale || sy0 < (f->y - 1) * kScale ||
                sx1 >= (f->x + f->coverW + 1) * kScale || sy1 >= (f->y + f->coverH + 1) * kScale)
                faults.push_back(L + c.name + " is drawn from " + extent() +
                                 ", outside its fixed " + rectText(f->w, f->h, f->x, f->y));
            else if (sx0 - f->x * kScale > 8 || sy0 - f->y * kScale > 8 ||
                     (f->x + f->coverW) * kScale - sx1 > 9 || (f->y + f->coverH) * kScale - sy1 > 9)
                res.warnings.push_back(L + c.name + " fills its fixed " +
                                       rectText(f->w, f->h, f->x, f->y) + " only from " + extent());
        } else {
            // Rounds outwards to whole units: samples 21 to 40 give x 10 and width 20 - 10 + 1 =
            // 11, which covers samples 20 to 41.
            c.frame = {x0 / kScale, y0 / kScale, x1 / kScale - x0 / kScale + 1,
                       y1 / kScale - y0 / kScale + 1};
        }
    }
    if (!faults.empty()) throwAll(faults);
    // Drawing order is no longer needed once occlusion is settled. From here sizes, packed places,
    // frames1 and res.pieces share this order, and one index i links them.
    std::sort(covers.begin(), covers.end(),
              [](const Cover& a, const Cover& b) { return naturalLess(a.name, b.name); });

    // The picture with its object images, as the scene lays them out.
    std::map<std::string, std::string> outputs;
    const std::string dir = pack.levelDir(spec);
    Rgba composite[2];
    for (int s = 1; s <= 2; ++s) {
        // Both scales are rendered from the vector picture, so the @2x art is not an enlargement.
        // composite[0] is @1x and composite[1] is @2x.
        composite[s - 1] = svg.renderView("", 0, 0, kCanvasW, kCanvasH, kCanvasW * s, kCanvasH * s);
        const std::string suffix = s == 1 ? ".png" : "@2x.png";
        outputs[dir + "tex_paint" + suffix] = encodePng(svg.renderView(
            "paint", spec.picX, spec.picY, spec.picW, spec.picH, spec.picW * s, spec.picH * s));
        for (const auto& o : art.objects)
            outputs["res/right/anim/tex_" + o.name + suffix] =
                encodePng(svg.renderView("o-" + o.name, o.x, o.y, o.w, o.h, o.w * s, o.h * s));
    }
    // The end picture: the picture, the object images the animation leaves, and what it adds.
    Rgba endView;
    if (art.hasEnd()) {
        std::string shown = svgBytes;
        // Works on a copy of the text and parses it again, so `svg` keeps its end group hidden.
        shown.replace(endAt, std::string(kHiddenEnd).size(), "<g id=\"end\">");
        const Svg withEnd(shown, spec.level + "/picture.svg");
        for (int s = 1; s <= 2; ++s) {
            auto layer = [&](const std::string& id) {
                return withEnd.renderView(id, art.endX, art.endY, art.endW, art.endH, art.endW * s,
                                          art.endH * s);
            };
            // Bottom to top: the picture, the objects not named in endHides, then the end group.
            // The layers share one view, so they line up at 0,0.
            Rgba img = layer("paint");
            for (const auto& o : art.objects)
                if (std::find(art.endHides.begin(), art.endHides.end(), o.name) ==
                    art.endHides.end())
                    over(img, layer("o-" + o.name), 0, 0);
            over(img, layer("end"), 0, 0);
            outputs[dir + "tex_paint_end" + (s == 1 ? ".png" : "@2x.png")] = encodePng(img);
            // The @1x picture is kept for the contact sheet; moving it empties img, so the
            // encoding comes first.
            if (s == 1) endView = std::move(img);
        }
    }

    const Size tex = spec.texture.value_or(Size{0, 0});
    std::vector<Size> sizes;
    for (const auto& c : covers) sizes.push_back({c.frame.w, c.frame.h});
    // Packs in @1x pixels. The @2x atlas reuses the same places doubled, which keeps both atlases
    // in step with a single frame table.
    auto packed = packFixed(sizes, tex.w, tex.h);
    if (!packed) {
        long area = 0;
        std::ostringstream list;
        for (size_t i = 0; i < covers.size(); ++i) {
            area += long(sizes[i].w) * sizes[i].h;
            list << " " << covers[i].name << " " << sizes[i].w << "x" << sizes[i].h;
        }
        // Lists the frames and their summed area, so that it can be seen whether the texture is
        // too small or the shapes just pack badly.
        std::ostringstream s;
        s << L << "the " << sizes.size() << " frames (" << area
          << " square pixels) do not fit the atlas " << tex.w << " x " << tex.h
          << " with 2-pixel borders and gaps:" << list.str();
        throw ArtError(s.str());
    }
    Rgba atlas1(tex.w, tex.h), atlas2(tex.w * 2, tex.h * 2);
    std::vector<Rgba> frames1;
    std::vector<SheetFrame> sheetFrames;
    for (size_t i = 0; i < covers.size(); ++i) {
        const Cover& c = covers[i];
        const Rect& at = (*packed)[i];
        const Gray m1 = frameCoverage(c, 1), m2 = frameCoverage(c, 2);
        const Rgb own = palette()[c.group - 1];
        // Kept as well as drawn into the atlas, because the contact sheet smears some of these
        // frames later.
        frames1.push_back(frameImage(composite[0], m1, c.frame, 1, own));
        blit(atlas1, frames1.back(), at.x, at.y);
        blit(atlas2, frameImage(composite[1], m2, c.frame, 2, own), at.x * 2, at.y * 2);
        outputs[pack.maskFile(spec, c.name)] =
            encodePngGray(touchMask(m1, m2, c.frame.w, c.frame.h));
        PieceRecord pr;
        pr.group = "c" + std::to_string(c.group);
        pr.path = c.name;
        // w, h, x and y are in content units, while pr.frame is the place in the @1x atlas.
        pr.w = pr.coverW = c.frame.w;
        pr.h = pr.coverH = c.frame.h;
        pr.x = c.frame.x;
        pr.y = c.frame.y;
        pr.frame = at;
        res.pieces.push_back(pr);
        sheetFrames.push_back({c.name, at});
    }
    outputs[dir + spec.level + "_atlas.png"] = encodePng(atlas1);
    outputs[dir + spec.level + "_atlas@2x.png"] = encodePng(atlas2);
    outputs[dir + spec.level + "_atlas.json"] = sheetJson(sheetFrames, tex.w, tex.h);
    {
        // The ordered type keeps the keys as inserted. An entry is an array of path, width and
        // height, with the @1x size.
        nlohmann::ordered_json pj;
        pj["images"]["paint"] = {dir + "tex_paint.png", spec.picW, spec.picH};
        if (art.hasEnd())
            pj["images"]["paint_end"] = {dir + "tex_paint_end.png", art.endW, art.endH};
        outputs[dir + spec.level + "_paint.json"] = pj.dump(1) + "\n";
    }

    // Checks on what is about to ship; the records' own are the run's.
    {
        std::vector<Rect> fr;
        for (const auto& p : res.pieces) fr.push_back(p.frame);
        if (!layoutIsClean(fr, tex.w, tex.h, 2, 2))
            faults.push_back(L + "atlas frames overlap or touch the texture's border");
        auto sized = [&](const std::string& file, int w, int h, const std::string& what) {
            // Sizes are read back from the encoded bytes. Indexing adds an empty string for an
            // absent name, which reads as 0 x 0 and so becomes a fault, thrown before the loop
            // that writes `outputs`.
            const auto a = imageFileSize(outputs[file]), b = imageFileSize(outputs[at2x(file)]);
            if (a.first != w || a.second != h || b.first != 2 * w || b.second != 2 * h)
                faults.push_back(L + what + " is not " + std::to_string(w) + " x " +
                                 std::to_string(h));
        };
        sized(dir + spec.level + "_atlas.png", tex.w, tex.h, "the atlas");
        sized(dir + "tex_paint.png", spec.picW, spec.picH, "the picture");
        if (art.hasEnd()) sized(dir + "tex_paint_end.png", art.endW, art.endH, "the end picture");
        for (const auto& o : art.objects)
            sized("res/right/anim/tex_" + o.name + ".png", o.w, o.h,
                  "the image \"" + o.name + "\"");
        for (const auto& p : res.pieces) {
            const auto ms = imageFileSize(outputs[pack.maskFile(spec, p.path)]);
            if (ms.first != p.w || ms.second != p.h)
                faults.push_back(L + "the mask of " + p.path + " is not " + std::to_string(p.w) +
                                 " x " + std::to_string(p.h));
        }
    }
    // Last checkpoint; the first write comes below it.
    if (!faults.empty()) throwAll(faults);

    // The contact sheet's views: as first seen, with a few pieces smeared, and finished.
    {
        // The view is the smallest rectangle around the picture, its objects and the end picture,
        // since the latter two may reach beyond the picture. vx1 and vy1 are exclusive.
        int vx0 = spec.picX, vy0 = spec.picY, vx1 = spec.picX + spec.picW,
            vy1 = spec.picY + spec.picH;
        auto grow = [&](int x, int y, int w, int h) {
            vx0 = std::min(vx0, x), vy0 = std::min(vy0, y);
            vx1 = std::max(vx1, x + w), vy1 = std::max(vy1, y + h);
        };
        for (const auto& o : art.objects) grow(o.x, o.y, o.w, o.h);
        if (art.hasEnd()) grow(art.endX, art.endY, art.endW, art.endH);
        const int vw = vx1 - vx0, vh = vy1 - vy0;
        Rgba first = filled(vw, vh, 0xffffffffu);
        over(first, crop(composite[0], vx0, vy0, vw, vh, 1), 0, 0);
        Rgba smeared = first;
        const size_t n = res.pieces.size();
        for (size_t k = 0; k < 3 && k < n; ++k) {
            // Spreads up to three samples over the list: 12 pieces give indices 2, 6 and 10. The
            // largest is at most 5/6 of n, so it stays in range; a very short list can repeat a
            // piece.
            const size_t i = (k * n) / 3 + n / 6;
            const auto& p = res.pieces[i];
            const int own = groupNumber(p.group);
            // Picks another group's colour, varying with k: a piece of group 4 gets 7, 10 or 3.
            // This needs ten palette entries.
            int other = (own + 2 + 3 * int(k)) % 10 + 1;
            if (other == own) other = own % 10 + 1;
            // Smears a copy, cut from the same picture, so it lands exactly on the piece it
            // recolours.
            Rgba f = frames1[i];
            smear(f, palette()[other - 1], 0.16 + 0.18 * double(k));
            over(smeared, f, p.x - vx0, p.y - vy0);
        }
        Rgba finished = first;
        if (art.hasEnd()) {
            finished = filled(vw, vh, 0xffffffffu);
            over(finished, endView, art.endX - vx0, art.endY - vy0);
        }
        fs::create_directories(paths.thumbs);
        const std::string stem = pack.name + "_" + spec.level;
        writeFileIfChanged(paths.thumbs / (stem + "_first.png"), encodePng(first));
        // Despite its suffix, this file holds the smeared view at the same size as the other two.
        writeFileIfChanged(paths.thumbs / (stem + "_first2x.png"), encodePng(smeared));
        writeFileIfChanged(paths.thumbs / (stem + "_end.png"), encodePng(finished));
    }
    // A start value above any real side; it remains when there are no pieces.
    res.minSide = 1 << 20;
    for (const auto& p : res.pieces) res.minSide = std::min({res.minSide, p.w, p.h});
    for (const auto& [rel, bytes] : outputs) writeFileIfChanged(paths.res / rel, bytes);
    res.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return res;
}

// Returns faults instead of throwing, and a level that cannot be read does not keep the others
// from being checked. The descriptors are read from disk, so they must be up to date.
std::vector<std::string> checkRightSkeletons(const fs::path& res) {
    std::vector<std::string> faults;
    // The names every right level's sheet list shares, from the descriptors as written.
    std::set<std::string> shared;
    auto addNames = [&](const std::string& module, const char* field, std::set<std::string>& to) {
        try {
            const auto j = nlohmann::json::parse(readFile(res / moduleToPath(module)));
            for (const auto& [name, v] : j.at(field).items()) to.insert(name);
        } catch (const std::exception&) {
            faults.push_back("right: the skeletons' images need " + module);
        }
    };
    for (const char* m :
         {"res.right.anim.anim", "res.paint.paint", "res.right.right_bg", "res.common"})
        addNames(m, "images", shared);
    for (const auto& spec : rightPack().levels) {
        const RightLevelArt& art = rightLevelArt(spec.level);
        const std::string file = "res/right/" + spec.level + "/skeleton.json";
        const std::string L = "right." + spec.level + ": " + file;
        // A copy, so one level's frames and images do not count as known in the next.
        std::set<std::string> names = shared;
        addNames("res.right." + spec.level + "." + spec.level + "_atlas", "frameIndex", names);
        addNames("res.right." + spec.level + "." + spec.level + "_paint", "images", names);
        std::shared_ptr<const eng::SkeletonData> data;
        try {
            data = eng::SkeletonJson(1).readFile(res.string(), file);
        } catch (const std::exception& e) {
            faults.push_back(L + ": " + e.what());
            continue;
        }
        // Points into `data`, which keeps the animation alive for the checks below.
        const eng::Animation* anim = data->findAnimation(art.animation);
        if (!anim) {
            faults.push_back(L + " has no animation \"" + art.animation + "\"");
            continue;
        }
        if (anim->duration <= 0) faults.push_back(L + ": \"" + art.animation + "\" lasts no time");
        for (const auto& want : art.events)
            if (std::none_of(anim->events.begin(), anim->events.end(),
                             [&](const eng::Event& e) { return e.name == want; }))
                faults.push_back(L + ": \"" + art.animation + "\" keys no event \"" + want + "\"");
        for (const auto& skin : data->skins)
            for (const auto& [slot, atts] : skin.attachments)
                for (const auto& [key, att] : atts)
                    if (!names.count(att.path))
                        faults.push_back(L + ": the attachment \"" + att.path + "\" of slot \"" +
                                         data->slots[size_t(slot)].name +
                                         "\" is no image of the level's sheet list");
    }
    return faults;
}

// Merges two sources: the levels' object images, already rendered by buildRightLevel and sized by
// the tables, and separate SVG files rendered here.
std::vector<std::string> buildRightAnimList(const fs::path& art, const fs::path& res) {
    std::vector<std::string> faults;
    std::vector<std::pair<std::string, Size>> all;
    for (const auto& spec : rightPack().levels)
        for (const auto& o : rightLevelArt(spec.level).objects) all.push_back({o.name, {o.w, o.h}});
    for (const auto& name : rightAnimationImages()) {
        const fs::path src = art / "right" / "anim" / (name + ".svg");
        if (!fs::exists(src)) {
            faults.push_back("right: the animation image \"" + name + "\" needs art/right/anim/" +
                             name + ".svg");
            continue;
        }
        try {
            const Svg svg(readFile(src), "right/anim/" + name + ".svg");
            // The size is rounded before it is doubled, so @2x is exactly twice @1x: a width of
            // 63.6 gives 64 and 128, not 127.
            const int w = int(std::lround(svg.viewWidth())), h = int(std::lround(svg.viewHeight()));
            for (int s = 1; s <= 2; ++s)
                writeFileIfChanged(
                    res / ("res/right/anim/tex_" + name + (s == 1 ? ".png" : "@2x.png")),
                    encodePng(svg.render(w * s, h * s)));
            // Reached only when both scales are written, so an image that failed is left out of
            // the list.
            all.push_back({name, {w, h}});
        } catch (const ArtError& e) {
            faults.push_back(std::string("right: ") + e.what());
        }
    }
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return naturalLess(a.first, b.first); });
    nlohmann::ordered_json list;
    // Set explicitly so that an empty list still has an "images" object.
    list["images"] = nlohmann::ordered_json::object();
    std::set<std::string> seen;
    for (const auto& [name, size] : all) {
        // A repeated name is reported, and its later entry replaces the earlier one in the list.
        if (!seen.insert(name).second) faults.push_back("right: the image \"" + name + "\" twice");
        const std::string file = "res/right/anim/tex_" + name + ".png";
        list["images"][name] = {file, size.w, size.h};
        // An unreadable file leaves 0 x 0, so the comparison below reports it; this also catches
        // object images that have not been built yet.
        std::pair<int, int> got{0, 0};
        try {
            got = imageFileSize(readFile(res / file));
        } catch (const ArtError&) {
        }
        if (got.first != size.w || got.second != size.h)
            faults.push_back("right: " + file + " is " + std::to_string(got.first) + " x " +
                             std::to_string(got.second) + ", its list gives " +
                             std::to_string(size.w) + " x " + std::to_string(size.h));
    }
    // Counts distinct names, so a duplicate cannot make up for a missing image.
    if (int(seen.size()) != kRightAnimImages)
        faults.push_back("right: \"res.right.anim.anim\" holds " + std::to_string(seen.size()) +
                         " images, the pack needs " + std::to_string(kRightAnimImages));
    // Written even when there are faults, so the returned list decides whether the result is
    // usable.
    writeFileIfChanged(res / "res/right/anim/anim.json", list.dump(1) + "\n");
    return faults;
}

}  // namespace artgen
