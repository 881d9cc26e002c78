#include "tools/artgen/right_level.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "tools/artgen/color_pack.h"
#include "tools/artgen/packer.h"
#include "tools/artgen/raster.h"
#include "tools/artgen/svg.h"
#include "tools/artgen/util.h"

namespace artgen {

namespace fs = std::filesystem;

namespace {

// Everything is drawn on one content-space canvas; no right-pack art reaches beyond it.
constexpr int kCanvasW = 640, kCanvasH = 480;
constexpr int kScale = 2;          // coverage is measured on the @2x grid
constexpr int kEdgeCoverage = 24;  // fainter antialiasing than this does not widen a frame

std::string rectText(int w, int h, int x, int y) {
    std::ostringstream s;
    s << w << "x" << h << " at " << x << "," << y;
    return s.str();
}

std::string hex(uint32_t px) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", (px >> 16) & 255, (px >> 8) & 255, px & 255);
    return buf;
}

// Composites src (premultiplied) over dst, both the same size.
void overAll(Rgba& dst, const Rgba& src) {
    for (size_t i = 0; i < dst.px.size(); ++i) {
        uint32_t s = src.px[i], a = s >> 24;
        if (a == 0) continue;
        uint32_t d = dst.px[i], r = 0;
        for (int sh = 0; sh < 32; sh += 8) {
            uint32_t sc = (s >> sh) & 255, dc = (d >> sh) & 255;
            r |= std::min<uint32_t>(255, sc + (dc * (255 - a) + 127) / 255) << sh;
        }
        dst.px[i] = r;
    }
}

Rgba onWhite(const Rgba& img) {
    Rgba out(img.w, img.h);
    std::fill(out.px.begin(), out.px.end(), 0xffffffffu);
    overAll(out, img);
    return out;
}

// The part of a canvas-sized image inside a content rectangle, at `scale` pixels per unit.
Rgba crop(const Rgba& canvas, int x, int y, int w, int h, int scale) {
    Rgba out(w * scale, h * scale);
    for (int yy = 0; yy < out.h; ++yy)
        for (int xx = 0; xx < out.w; ++xx) {
            int sx = x * scale + xx, sy = y * scale + yy;
            if (sx < 0 || sy < 0 || sx >= canvas.w || sy >= canvas.h) continue;
            out.px[size_t(yy) * out.w + xx] = canvas.at(sx, sy);
        }
    return out;
}

struct Cover {
    std::string name;
    int group = 0;               // K
    std::vector<uint8_t> vis;    // visible share on the @2x canvas
    Rect frame;                  // content units
    bool fixed = false;
};

// Coverage of a frame at `scale` (1 or 2) from the @2x canvas coverage.
Gray frameCoverage(const Cover& c, int scale) {
    Gray g(c.frame.w * scale, c.frame.h * scale);
    const int f = kScale / scale, W2 = kCanvasW * kScale, H2 = kCanvasH * kScale;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            int sum = 0;
            for (int sy = 0; sy < f; ++sy)
                for (int sx = 0; sx < f; ++sx) {
                    int gx = (c.frame.x * scale + x) * f + sx, gy = (c.frame.y * scale + y) * f + sy;
                    if (gx < 0 || gy < 0 || gx >= W2 || gy >= H2) continue;
                    sum += c.vis[size_t(gy) * W2 + gx];
                }
            g.at(x, y) = uint8_t((sum + f * f / 2) / (f * f));
        }
    return g;
}

// The piece as the picture shows it, cut out by its coverage.
Rgba frameImage(const Rgba& composite, const Gray& cov, const Rect& frame, int scale) {
    Rgba out = crop(composite, frame.x, frame.y, frame.w, frame.h, scale);
    for (size_t i = 0; i < out.px.size(); ++i) {
        uint32_t p = out.px[i], m = cov.px[i], r = 0;
        for (int sh = 0; sh < 32; sh += 8) r |= ((((p >> sh) & 255) * m + 127) / 255) << sh;
        out.px[i] = r;
    }
    return out;
}

// A touch mask: white only where the piece is solid with a pixel to spare, so it never shows.
Gray binaryMask(const Gray& cov, int w, int h) {
    Gray m(w, h);
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < cov.w && y < cov.h && cov.at(x, y) >= 128;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool in = true;
            for (int dy = -1; dy <= 1 && in; ++dy)
                for (int dx = -1; dx <= 1 && in; ++dx) in = solid(x + dx, y + dy);
            m.at(x, y) = in ? 255 : 0;
        }
    return m;
}

// What the smear does to a frame: texture times the fill colour, then the brightness added.
void smear(Rgba& img, Rgb tint, double brightness) {
    const double t[3] = {tint.b / 255.0, tint.g / 255.0, tint.r / 255.0};
    for (auto& p : img.px) {
        uint32_t a = p >> 24, r = a << 24;
        for (int c = 0; c < 3; ++c) {
            double v = ((p >> (8 * c)) & 255) * t[c] + brightness * a;
            r |= uint32_t(std::min(double(a), std::lround(v) * 1.0)) << (8 * c);
        }
        p = r;
    }
}

void blitOver(Rgba& dst, const Rgba& src, int dx, int dy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            int tx = dx + x, ty = dy + y;
            if (tx < 0 || ty < 0 || tx >= dst.w || ty >= dst.h) continue;
            uint32_t s = src.at(x, y), a = s >> 24;
            if (a == 0) continue;
            uint32_t& d = dst.px[size_t(ty) * dst.w + tx];
            uint32_t r = 0;
            for (int sh = 0; sh < 32; sh += 8) {
                uint32_t sc = (s >> sh) & 255, dc = (d >> sh) & 255;
                r |= std::min<uint32_t>(255, sc + (dc * (255 - a) + 127) / 255) << sh;
            }
            d = r;
        }
}

void blit(Rgba& dst, const Rgba& src, int dx, int dy) {
    for (int y = 0; y < src.h; ++y)
        std::copy(src.px.begin() + size_t(y) * src.w, src.px.begin() + size_t(y + 1) * src.w,
                  dst.px.begin() + size_t(dy + y) * dst.w + dx);
}

int groupOf(const std::string& name) { return std::atoi(name.c_str() + 1); }

bool isPieceName(const std::string& id) {
    if (id.size() < 4 || id[0] != 'c') return false;
    size_t dash = id.find('-');
    if (dash == std::string::npos || dash < 2) return false;
    for (size_t i = 1; i < id.size(); ++i)
        if (i != dash && !std::isdigit(static_cast<unsigned char>(id[i]))) return false;
    return true;
}

}  // namespace

std::vector<std::string> rightLevelSources(const RightLevelSpec& spec) {
    std::vector<std::string> s = {"right/" + spec.level + "/picture.svg"};
    if (spec.hasEnd()) s.push_back("right/" + spec.level + "/end.svg");
    return s;
}

std::vector<std::string> rightLevelOutputs(const RightLevelSpec& spec) {
    const std::string d = "res/right/" + spec.level + "/";
    std::vector<std::string> out = {d + "tex_paint.png", d + "tex_paint@2x.png",
                                    d + spec.level + "_atlas.png",
                                    d + spec.level + "_atlas@2x.png",
                                    d + spec.level + "_atlas.json", d + spec.level + "_paint.json"};
    if (spec.hasEnd()) {
        out.push_back(d + "tex_paint_end.png");
        out.push_back(d + "tex_paint_end@2x.png");
    }
    for (const auto& o : spec.objects) {
        out.push_back("res/right/anim/tex_" + o.name + ".png");
        out.push_back("res/right/anim/tex_" + o.name + "@2x.png");
    }
    for (const auto& n : spec.names())
        out.push_back("res/mask/res_right_" + spec.level + "_" + n + ".png");
    return out;
}

std::vector<std::string> checkRightRecords(const RightLevelSpec& spec,
                                           const std::vector<PieceRecord>& pieces) {
    std::vector<std::string> faults;
    const std::string L = spec.level + ": ";
    std::map<std::string, std::vector<std::string>> byGroup;
    for (const auto& p : pieces) byGroup[p.group].push_back(p.path);
    for (const auto& [k, count] : spec.groups) {
        const std::string g = "c" + std::to_string(k);
        const auto& got = byGroup[g];
        if (int(got.size()) != count)
            faults.push_back(L + g + " has " + std::to_string(got.size()) +
                             " pieces, the table counts " + std::to_string(count));
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i] != g + "-" + std::to_string(i + 1)) {
                faults.push_back(L + g + " piece " + std::to_string(i + 1) + " is named " + got[i]);
                break;
            }
        byGroup.erase(g);
    }
    for (const auto& [g, list] : byGroup)
        if (!list.empty()) faults.push_back(L + "group " + g + " is not in the table");
    if (int(pieces.size()) != spec.pieceCount())
        faults.push_back(L + std::to_string(pieces.size()) + " pieces in all, the table counts " +
                         std::to_string(spec.pieceCount()));
    for (const auto& p : pieces) {
        const std::string r = " (" + rectText(p.w, p.h, p.x, p.y) + ")";
        if (p.x < kRightMinX || p.x > kRightMaxX || p.y < kRightMinY || p.y > kRightMaxY)
            faults.push_back(L + p.path + r + ": its corner leaves the pack's bounds");
        if (p.w < kRightMinSide || p.h < kRightMinSide || p.w > kRightMaxW || p.h > kRightMaxH)
            faults.push_back(L + p.path + r + ": its size leaves the pack's bounds");
        if (p.x + p.w > kRightFarX || p.y + p.h > kRightFarY)
            faults.push_back(L + p.path + r + " reaches beyond " + std::to_string(kRightFarX) +
                             ", " + std::to_string(kRightFarY));
        if (p.w < p.coverW || p.w > p.coverW + 1 || p.h < p.coverH || p.h > p.coverH + 1)
            faults.push_back(L + p.path + r + " does not match its frame " +
                             std::to_string(p.coverW) + "x" + std::to_string(p.coverH));
    }
    for (const auto& f : rightFixedPieces()) {
        if (f.level != spec.level) continue;
        auto it = std::find_if(pieces.begin(), pieces.end(),
                               [&](const PieceRecord& p) { return p.path == f.path; });
        if (it == pieces.end())
            faults.push_back(L + f.path + " is missing");
        else if (it->w != f.w || it->h != f.h || it->x != f.x || it->y != f.y)
            faults.push_back(L + f.path + " must be " + rectText(f.w, f.h, f.x, f.y) + ", got " +
                             rectText(it->w, it->h, it->x, it->y));
    }
    return faults;
}

LevelResult buildRightLevel(const RightLevelSpec& spec, const RightPaths& paths) {
    const auto t0 = std::chrono::steady_clock::now();
    const std::string L = spec.level + ": ";
    LevelResult res;
    res.level = spec.level;
    const fs::path dirArt = paths.art / "right" / spec.level;
    Svg svg(readFile(dirArt / "picture.svg"), spec.level + "/picture.svg");
    if (std::fabs(svg.viewX() - spec.picX) > 1e-6 || std::fabs(svg.viewY() - spec.picY) > 1e-6 ||
        std::fabs(svg.viewWidth() - spec.picW) > 1e-6 ||
        std::fabs(svg.viewHeight() - spec.picH) > 1e-6) {
        std::ostringstream s;
        s << L << "picture.svg has viewBox \"" << svg.viewX() << " " << svg.viewY() << " "
          << svg.viewWidth() << " " << svg.viewHeight() << "\", the picture is \"" << spec.picX
          << " " << spec.picY << " " << spec.picW << " " << spec.picH << "\"";
        throw ArtError(s.str());
    }
    if (!svg.has("paint")) throw ArtError(L + "picture.svg has no <g id=\"paint\">");
    for (const auto& o : spec.objects)
        if (!svg.has("o-" + o.name))
            throw ArtError(L + "picture.svg has no <g id=\"o-" + o.name + "\"> for the image \"" +
                           o.name + "\"");
    const auto names = spec.names();
    std::vector<std::string> faults;
    for (const auto& n : names)
        if (!svg.has(n)) faults.push_back(L + n + " is not drawn (an element with id=\"" + n + "\")");
    std::vector<std::string> order;  // pieces in drawing order: later ones hide earlier ones
    for (const auto& id : svg.ids())
        if (isPieceName(id) && std::find(order.begin(), order.end(), id) == order.end()) {
            if (std::find(names.begin(), names.end(), id) == names.end())
                faults.push_back(L + id + " is drawn, but the table has no such piece");
            else
                order.push_back(id);
        }
    if (!faults.empty()) {
        std::string all;
        for (const auto& f : faults) all += (all.empty() ? "" : "\n") + f;
        throw ArtError(all);
    }

    const int W2 = kCanvasW * kScale, H2 = kCanvasH * kScale;
    const size_t N2 = size_t(W2) * H2;
    std::vector<Cover> covers(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        Cover& c = covers[i];
        c.name = order[i];
        c.group = groupOf(c.name);
        Rgba layer = svg.renderView(c.name, 0, 0, kCanvasW, kCanvasH, W2, H2);
        const Rgb want = palette()[c.group - 1];
        c.vis.resize(N2);
        for (size_t p = 0; p < N2; ++p) {
            uint32_t px = layer.px[p];
            c.vis[p] = uint8_t(px >> 24);
            if ((px >> 24) != 255) continue;
            int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
            if (std::abs(r - want.r) > 3 || std::abs(g - want.g) > 3 || std::abs(b - want.b) > 3) {
                std::ostringstream s;
                s << L << c.name << " is painted " << hex(px) << " at (" << (p % W2) / kScale
                  << ", " << (p / W2) / kScale << "), its colour is "
                  << hex(uint32_t(want.r) << 16 | uint32_t(want.g) << 8 | uint32_t(want.b));
                faults.push_back(s.str());
                break;
            }
        }
    }
    {
        std::vector<float> acc(N2, 0.f);
        for (auto it = covers.rbegin(); it != covers.rend(); ++it)
            for (size_t p = 0; p < N2; ++p) {
                float a = it->vis[p] / 255.f;
                it->vis[p] = uint8_t(std::lround(a * (1.f - acc[p]) * 255.f));
                acc[p] += a * (1.f - acc[p]);
            }
    }
    for (auto& c : covers) {
        const RightFixedPiece* fixed = nullptr;
        for (const auto& f : rightFixedPieces())
            if (f.level == spec.level && f.path == c.name) fixed = &f;
        int x0 = W2, y0 = H2, x1 = -1, y1 = -1;
        int sx0 = W2, sy0 = H2, sx1 = -1, sy1 = -1;  // where it is solid
        for (int y = 0; y < H2; ++y)
            for (int x = 0; x < W2; ++x) {
                uint8_t v = c.vis[size_t(y) * W2 + x];
                if (v >= kEdgeCoverage) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
                if (v >= 128) {
                    sx0 = std::min(sx0, x), sx1 = std::max(sx1, x);
                    sy0 = std::min(sy0, y), sy1 = std::max(sy1, y);
                }
            }
        if (sx1 < 0) {
            faults.push_back(L + c.name + " is hidden by what is drawn above it");
            continue;
        }
        if (fixed) {
            c.fixed = true;
            c.frame = {fixed->x, fixed->y, fixed->w, fixed->h};
            const int fx0 = (fixed->x - 1) * kScale, fy0 = (fixed->y - 1) * kScale,
                      fx1 = (fixed->x + fixed->w + 1) * kScale,
                      fy1 = (fixed->y + fixed->h + 1) * kScale;
            if (sx0 < fx0 || sy0 < fy0 || sx1 >= fx1 || sy1 >= fy1)
                faults.push_back(L + c.name + " is drawn from " + std::to_string(sx0 / kScale) +
                                 "," + std::to_string(sy0 / kScale) + " to " +
                                 std::to_string(sx1 / kScale + 1) + "," +
                                 std::to_string(sy1 / kScale + 1) + ", outside its fixed " +
                                 rectText(fixed->w, fixed->h, fixed->x, fixed->y));
            else if (sx0 - fixed->x * kScale > 6 || sy0 - fixed->y * kScale > 6 ||
                     (fixed->x + fixed->w) * kScale - sx1 > 7 ||
                     (fixed->y + fixed->h) * kScale - sy1 > 7)
                res.warnings.push_back(L + c.name + " fills its fixed " +
                                       rectText(fixed->w, fixed->h, fixed->x, fixed->y) +
                                       " only from " + std::to_string(sx0 / kScale) + "," +
                                       std::to_string(sy0 / kScale) + " to " +
                                       std::to_string(sx1 / kScale + 1) + "," +
                                       std::to_string(sy1 / kScale + 1));
        } else {
            c.frame = {x0 / kScale, y0 / kScale, x1 / kScale - x0 / kScale + 1,
                       y1 / kScale - y0 / kScale + 1};
        }
    }
    if (!faults.empty()) {
        std::string all;
        for (const auto& f : faults) all += (all.empty() ? "" : "\n") + f;
        throw ArtError(all);
    }
    std::sort(covers.begin(), covers.end(),
              [](const Cover& a, const Cover& b) { return naturalLess(a.name, b.name); });

    // The picture with its object images, as the scene lays them out.
    std::map<std::string, std::string> outputs;
    const std::string dir = "res/right/" + spec.level + "/";
    Rgba composite[2];
    for (int s = 1; s <= 2; ++s)
        composite[s - 1] = svg.renderView("", 0, 0, kCanvasW, kCanvasH, kCanvasW * s, kCanvasH * s);
    for (int s = 1; s <= 2; ++s) {
        const std::string suffix = s == 1 ? ".png" : "@2x.png";
        outputs[dir + "tex_paint" + suffix] = encodePng(
            svg.renderView("paint", spec.picX, spec.picY, spec.picW, spec.picH, spec.picW * s,
                           spec.picH * s));
        for (const auto& o : spec.objects)
            outputs["res/right/anim/tex_" + o.name + suffix] = encodePng(
                svg.renderView("o-" + o.name, o.x, o.y, o.w, o.h, o.w * s, o.h * s));
    }
    Rgba endView;
    if (spec.hasEnd()) {
        const fs::path endPath = dirArt / "end.svg";
        if (!fs::exists(endPath))
            throw ArtError(L + "the end picture needs art/right/" + spec.level + "/end.svg");
        Svg end(readFile(endPath), spec.level + "/end.svg");
        for (int s = 1; s <= 2; ++s) {
            const int w = spec.endW * s, h = spec.endH * s;
            auto layer = [&](const Svg& from, const std::string& id) {
                return from.renderView(id, spec.endX, spec.endY, spec.endW, spec.endH, w, h);
            };
            Rgba img = layer(svg, "paint");
            for (const auto& o : spec.objects)
                if (std::find(spec.endHides.begin(), spec.endHides.end(), o.name) ==
                    spec.endHides.end())
                    overAll(img, layer(svg, "o-" + o.name));
            overAll(img, layer(end, ""));
            outputs[dir + "tex_paint_end" + (s == 1 ? ".png" : "@2x.png")] = encodePng(img);
            if (s == 1) endView = std::move(img);
        }
    }

    std::vector<Size> sizes;
    for (const auto& c : covers) sizes.push_back({c.frame.w, c.frame.h});
    auto packed = packFixed(sizes, spec.texW, spec.texH);
    if (!packed) {
        long area = 0;
        std::ostringstream list;
        for (size_t i = 0; i < covers.size(); ++i) {
            area += long(sizes[i].w) * sizes[i].h;
            list << " " << covers[i].name << " " << sizes[i].w << "x" << sizes[i].h;
        }
        std::ostringstream s;
        s << L << "the " << sizes.size() << " frames (" << area
          << " square pixels) do not fit the atlas " << spec.texW << " x " << spec.texH
          << " with 2-pixel borders and gaps:" << list.str();
        throw ArtError(s.str());
    }
    Rgba atlas1(spec.texW, spec.texH), atlas2(spec.texW * 2, spec.texH * 2);
    std::vector<Rgba> frames1;
    for (size_t i = 0; i < covers.size(); ++i) {
        const Cover& c = covers[i];
        const Rect& at = (*packed)[i];
        Gray m1 = frameCoverage(c, 1), m2 = frameCoverage(c, 2);
        frames1.push_back(frameImage(composite[0], m1, c.frame, 1));
        blit(atlas1, frames1.back(), at.x, at.y);
        blit(atlas2, frameImage(composite[1], m2, c.frame, 2), at.x * 2, at.y * 2);
        outputs["res/mask/res_right_" + spec.level + "_" + c.name + ".png"] =
            encodePngGray(binaryMask(m1, c.frame.w, c.frame.h));
        PieceRecord pr;
        pr.group = "c" + std::to_string(c.group);
        pr.path = c.name;
        pr.w = c.frame.w;
        pr.h = c.frame.h;
        pr.x = c.frame.x;
        pr.y = c.frame.y;
        pr.coverW = c.frame.w;
        pr.coverH = c.frame.h;
        pr.frame = at;
        res.pieces.push_back(pr);
    }
    outputs[dir + spec.level + "_atlas.png"] = encodePng(atlas1);
    outputs[dir + spec.level + "_atlas@2x.png"] = encodePng(atlas2);
    {
        nlohmann::ordered_json j;
        j["frames"] = nlohmann::ordered_json::array();
        j["frameIndex"] = nlohmann::ordered_json::object();
        int n = 1;
        for (const auto& p : res.pieces) {
            j["frames"].push_back(
                {{"x", p.frame.x}, {"y", p.frame.y}, {"width", p.frame.w}, {"height", p.frame.h}});
            j["frameIndex"][p.path] = n++;
        }
        j["sheetContentWidth"] = spec.texW;
        j["sheetContentHeight"] = spec.texH;
        outputs[dir + spec.level + "_atlas.json"] = j.dump(1) + "\n";
        nlohmann::ordered_json pj;
        pj["images"]["paint"] = {dir + "tex_paint.png", spec.picW, spec.picH};
        if (spec.hasEnd())
            pj["images"]["paint_end"] = {dir + "tex_paint_end.png", spec.endW, spec.endH};
        outputs[dir + spec.level + "_paint.json"] = pj.dump(1) + "\n";
    }

    // Checks on what is about to ship.
    faults = checkRightRecords(spec, res.pieces);
    {
        std::vector<Rect> fr;
        for (const auto& p : res.pieces) fr.push_back(p.frame);
        if (!layoutIsClean(fr, spec.texW, spec.texH, 2, 2))
            faults.push_back(L + "atlas frames overlap or touch the texture's border");
        auto a1 = imageFileSize(outputs[dir + spec.level + "_atlas.png"]);
        auto a2 = imageFileSize(outputs[dir + spec.level + "_atlas@2x.png"]);
        if (a1.first != spec.texW || a1.second != spec.texH || a2.first != 2 * spec.texW ||
            a2.second != 2 * spec.texH)
            faults.push_back(L + "the atlas is not " + std::to_string(spec.texW) + " x " +
                             std::to_string(spec.texH));
        for (const auto& p : res.pieces) {
            auto ms = imageFileSize(outputs["res/mask/res_right_" + spec.level + "_" + p.path + ".png"]);
            if (ms.first != p.w || ms.second != p.h)
                faults.push_back(L + "the mask of " + p.path + " is not " + std::to_string(p.w) +
                                 " x " + std::to_string(p.h));
        }
        auto sized = [&](const std::string& file, int w, int h, const std::string& what) {
            auto a = imageFileSize(outputs[file]), b = imageFileSize(outputs[at2x(file)]);
            if (a.first != w || a.second != h || b.first != 2 * w || b.second != 2 * h)
                faults.push_back(L + what + " is not " + std::to_string(w) + " x " +
                                 std::to_string(h));
        };
        sized(dir + "tex_paint.png", spec.picW, spec.picH, "the picture");
        if (spec.hasEnd()) sized(dir + "tex_paint_end.png", spec.endW, spec.endH, "the end picture");
        for (const auto& o : spec.objects)
            sized("res/right/anim/tex_" + o.name + ".png", o.w, o.h, "the image \"" + o.name + "\"");
    }
    if (!faults.empty()) {
        std::string all;
        for (const auto& f : faults) all += (all.empty() ? "" : "\n") + f;
        throw ArtError(all);
    }

    // The contact sheet's views: as first seen, with a few pieces smeared, and finished.
    {
        int vx0 = spec.picX, vy0 = spec.picY, vx1 = spec.picX + spec.picW,
            vy1 = spec.picY + spec.picH;
        for (const auto& o : spec.objects) {
            vx0 = std::min(vx0, o.x), vy0 = std::min(vy0, o.y);
            vx1 = std::max(vx1, o.x + o.w), vy1 = std::max(vy1, o.y + o.h);
        }
        if (spec.hasEnd()) {
            vx0 = std::min(vx0, spec.endX), vy0 = std::min(vy0, spec.endY);
            vx1 = std::max(vx1, spec.endX + spec.endW), vy1 = std::max(vy1, spec.endY + spec.endH);
        }
        Rgba first = onWhite(crop(composite[0], vx0, vy0, vx1 - vx0, vy1 - vy0, 1));
        Rgba smeared = first;
        const size_t n = res.pieces.size();
        for (size_t k = 0; k < 3 && k < n; ++k) {
            const size_t i = (k * n) / 3 + n / 6;
            const auto& p = res.pieces[i];
            int own = groupOf(p.path), other = own % 10 + 1 + int(k) * 3 % 7;
            other = (other - 1) % 10 + 1;
            if (other == own) other = own % 10 + 1;
            Rgba f = frames1[i];
            smear(f, palette()[other - 1], 0.16 + 0.18 * double(k));
            blitOver(smeared, f, p.x - vx0, p.y - vy0);
        }
        Rgba finished = first;
        if (spec.hasEnd()) {
            Rgba canvas(vx1 - vx0, vy1 - vy0);
            std::fill(canvas.px.begin(), canvas.px.end(), 0xffffffffu);
            blitOver(canvas, endView, spec.endX - vx0, spec.endY - vy0);
            finished = std::move(canvas);
        }
        fs::create_directories(paths.thumbs);
        writeFileIfChanged(paths.thumbs / ("right_" + spec.level + "_first.png"), encodePng(first));
        writeFileIfChanged(paths.thumbs / ("right_" + spec.level + "_smeared.png"),
                           encodePng(smeared));
        writeFileIfChanged(paths.thumbs / ("right_" + spec.level + "_end.png"), encodePng(finished));
    }
    res.minSide = 1 << 20;
    for (const auto& p : res.pieces) res.minSide = std::min({res.minSide, p.w, p.h});
    for (const auto& [rel, bytes] : outputs) writeFileIfChanged(paths.res / rel, bytes);
    res.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return res;
}

std::vector<std::string> buildRightAnimList(const fs::path& art, const fs::path& res) {
    std::vector<std::string> faults;
    nlohmann::ordered_json list;
    list["images"] = nlohmann::ordered_json::object();
    std::vector<std::pair<std::string, std::pair<int, int>>> all;
    for (const auto& l : rightPack())
        for (const auto& o : l.objects) all.push_back({o.name, {o.w, o.h}});
    for (const auto& name : rightAnimationImages()) {
        const fs::path src = art / "right" / "anim" / (name + ".svg");
        if (!fs::exists(src)) {
            faults.push_back("right: the animation image \"" + name + "\" needs art/right/anim/" +
                             name + ".svg");
            continue;
        }
        try {
            Svg svg(readFile(src), "right/anim/" + name + ".svg");
            const int w = int(std::lround(svg.viewWidth())), h = int(std::lround(svg.viewHeight()));
            for (int s = 1; s <= 2; ++s) {
                const std::string out = "res/right/anim/tex_" + name + (s == 1 ? ".png" : "@2x.png");
                writeFileIfChanged(res / out,
                                   encodePng(svg.renderView("", svg.viewX(), svg.viewY(),
                                                            svg.viewWidth(), svg.viewHeight(),
                                                            w * s, h * s)));
            }
            all.push_back({name, {w, h}});
        } catch (const ArtError& e) {
            faults.push_back(std::string("right: ") + e.what());
        }
    }
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return naturalLess(a.first, b.first); });
    std::set<std::string> seen;
    for (const auto& [name, size] : all) {
        if (!seen.insert(name).second) faults.push_back("right: the image \"" + name + "\" twice");
        const std::string file = "res/right/anim/tex_" + name + ".png";
        list["images"][name] = {file, size.first, size.second};
        std::pair<int, int> got{0, 0};
        try {
            got = imageFileSize(readFile(res / file));
        } catch (const ArtError&) {
        }
        if (got.first != size.first || got.second != size.second)
            faults.push_back("right: " + file + " is " + std::to_string(got.first) + " x " +
                             std::to_string(got.second) + ", its list gives " +
                             std::to_string(size.first) + " x " + std::to_string(size.second));
    }
    if (int(all.size()) != kRightAnimImages)
        faults.push_back("right: \"res.right.anim.anim\" holds " + std::to_string(all.size()) +
                         " images, the pack needs " + std::to_string(kRightAnimImages));
    writeFileIfChanged(res / "res/right/anim/anim.json", list.dump(1) + "\n");
    return faults;
}

}  // namespace artgen
