/*
 * Turns the plan's sheet specs into sheets of placed frames. For each sheet, collectFrames makes
 * the frames by kind, fitting texts but drawing nothing, and packSkyline places their sizes; if
 * they do not fit, everything is built again with smaller texts. Each frame carries a draw
 * callback for later, which holds its own copies or shared pointers of what it needs. A sheet that
 * fails is still returned, without frames, so the caller has to look at the errors.
 */
#include "build.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "look.h"
#include "skyline.h"

namespace textgen {

using nlohmann::json;

namespace {

// A plan value is either one number for every language or a map by language.
std::optional<double> num(const json& spec, const char* key, const std::string& lang) {
    // A missing key, a language the map lacks and a value that is not a number all give nullopt,
    // and the caller falls back. {"en": 120} gives 120 for en and nothing for the other languages.
    if (!spec.contains(key)) return std::nullopt;
    const json& v = spec[key];
    if (v.is_number()) return v.get<double>();
    if (v.is_object() && v.contains(lang) && v[lang].is_number()) return v[lang].get<double>();
    return std::nullopt;
}

// Takes one [x, y] pair for all languages or a map of pairs. Without a usable pair the frame has
// no position, and makeTextFrame measures its box from 0,0.
std::optional<std::pair<double, double>> at(const json& spec, const std::string& lang) {
    if (!spec.contains("at")) return std::nullopt;
    const json& a = spec["at"];
    const json* p = nullptr;
    if (a.is_array()) p = &a;
    if (a.is_object() && a.contains(lang)) p = &a[lang];
    if (!p || !p->is_array() || p->size() < 2) return std::nullopt;
    return std::make_pair((*p)[0].get<double>(), (*p)[1].get<double>());
}

// There are two levels of defaults: a style the plan does not define leaves TextLook's own values,
// while a defined style that lacks a key gets the value written here.
TextLook lookOf(const json& plan, const json& spec) {
    TextLook look;
    const std::string style = spec.value("style", "default");
    if (plan.contains("styles") && plan["styles"].contains(style)) {
        const json& s = plan["styles"][style];
        look.fill = Rgb::hex(s.value("fill", "#ff8a1e"));
        look.light = Rgb::hex(s.value("light", "#ffc15a"));
        look.ink = Rgb::hex(s.value("ink", "#2b2233"));
        look.outline = s.value("outline", 0.16);
    }
    return look;
}

// Sizes the frame from its box rule and the text that fits in it.
bool makeTextFrame(const json& plan, const json& spec, const std::string& name,
                   const std::string& text, const std::string& lang, double shrink, Frame& out,
                   std::string* error) {
    const auto pos = at(spec, lang);
    const double x = pos ? pos->first : 0, y = pos ? pos->second : 0;
    double bw = 0, bh = 0;
    // A frame placed by its top-left corner is centred on (cx, cy) only when it is exactly
    // twice as wide and high as its corner is from that point: such a frame never grows, its
    // text shrinks instead.
    const bool centreX = num(spec, "cx", lang).has_value();
    const bool centreY = num(spec, "cy", lang).has_value();
    if (auto cx = num(spec, "cx", lang)) {
        // The first of cx, xr and bw that is present decides the width. From x = 100, cx = 160
        // gives 120, since the corner is 60 from the centre, and xr = 300 gives 200.
        bw = 2 * (*cx - x);
    } else if (auto xr = num(spec, "xr", lang)) {
        bw = *xr - x;
    } else if (auto w = num(spec, "bw", lang)) {
        bw = *w;
    }
    if (auto cy = num(spec, "cy", lang)) {
        bh = 2 * (*cy - y);
    } else if (auto h = num(spec, "bh", lang)) {
        bh = *h;
    }
    // The maximum is not applied to a centred axis: a smaller box at the same corner would no
    // longer have its middle on the given point.
    if (!centreY)
        if (auto hmax = num(spec, "hmax", lang)) bh = std::min(bh, *hmax);
    if (!centreX)
        if (auto wmax = num(spec, "wmax", lang)) bw = std::min(bw, *wmax);
    // A fixed frame height, or 0.
    const double fixedH =
        spec.contains("fh") && spec["fh"].is_number() ? spec["fh"].get<double>() : 0;
    // Shrinking a crowded sheet takes height away, or width where the height is fixed.
    if (fixedH > 0) {
        // With the height fixed, only a narrower box can free space in the texture. In the other
        // case a 200 x 40 box at shrink 0.9 becomes 200 x 36.
        if (!centreX) bw *= shrink;
    } else if (!centreY) {
        bh *= shrink;
    }
    // Catches a spec that gives no width or height, and a cx, cy or xr that lies before the
    // corner.
    if (bw <= 0 || bh <= 0) {
        *error = name + ": no room for the text (box " + std::to_string(bw) + " x " +
                 std::to_string(bh) + ")";
        return false;
    }
    const TextLook look = lookOf(plan, spec);
    const int lines = spec.value("lines", 1);
    // Without "px" the box height is the upper limit. A box centred in height keeps its size on a
    // crowded sheet, so this factor is what makes its text smaller.
    const double maxPx = num(spec, "px", lang).value_or(bh) * (fixedH > 0 ? 1.0 : shrink);
    const double minPx = num(spec, "pxmin", lang).value_or(0);
    std::unique_ptr<SetText> t = fitText(text, lang, maxPx, lines, bw, bh, look);
    // Also taken when the text fits but comes out below "pxmin". A box 100 wide is tried again as
    // 800 wide, with the height kept, so this can still fail. Centred frames may not grow: they
    // keep a text below "pxmin", and fail when nothing fits.
    if ((!t || t->px() < minPx) && !centreX && !centreY) {
        // Too narrow a place for a readable size: keep the size, let the frame grow sideways.
        t = fitText(text, lang, std::max(minPx, 6.0), lines, 4 * bw + 400, bh, look);
    }
    if (!t) {
        *error = name + ": \"" + text + "\" does not fit " + std::to_string(int(bw)) + " x " +
                 std::to_string(int(bh));
        return false;
    }
    // Rounds up and adds a pixel, so the edges of the text have room: a width of 57.2 gives 59.
    const int tw = static_cast<int>(std::ceil(t->width())) + 1;
    const int th = static_cast<int>(std::ceil(t->height())) + 1;
    const std::string fw =
        spec.contains("fw") && spec["fw"].is_string() ? spec["fw"].get<std::string>() : "tight";
    const std::string fhs =
        spec.contains("fh") && spec["fh"].is_string() ? spec["fh"].get<std::string>() : "tight";
    // "fw" is a number, "box" or, by default, tight around the text. A "box" frame is never
    // smaller than its text: with a box of 120.4 and a text of 130 it is 130 wide. The height
    // follows the same rule.
    int w = spec.contains("fw") && spec["fw"].is_number()
                ? spec["fw"].get<int>()
                : (fw == "box" ? std::max(tw, static_cast<int>(std::lround(bw))) : tw);
    int h = fixedH > 0 ? static_cast<int>(fixedH)
                       : (fhs == "box" ? std::max(th, static_cast<int>(std::lround(bh))) : th);
    if (auto wmin = num(spec, "wmin", lang)) w = std::max(w, static_cast<int>(*wmin));
    if (auto hmin = num(spec, "hmin", lang)) h = std::max(h, static_cast<int>(*hmin));
    // Comes last so that it overrides the minimums and "fw": a centred frame must have exactly the
    // size its corner implies.
    if (centreX) w = static_cast<int>(std::lround(bw));
    if (centreY) h = static_cast<int>(std::lround(bh));
    out.name = name;
    out.w = w;
    out.h = h;
    out.at = pos;
    const std::string align = spec.value("align", "center");
    // The callback shares ownership of the text, which has to outlive this function. Capturing the
    // unique_ptr itself would make the lambda impossible to copy.
    std::shared_ptr<SetText> shared(std::move(t));
    out.draw = [shared, align, w, h](cairo_t* cr, std::string*) {
        // Left and right alignment keep half a pixel from the edge; any other value centres the
        // text.
        const double ox = align == "left"    ? 0.5
                          : align == "right" ? w - shared->width() - 0.5
                                             : (w - shared->width()) / 2;
        shared->draw(cr, ox, (h - shared->height()) / 2);
        return true;
    };
    return true;
}

// Takes the size straight from the plan and no shrink factor, so drawings keep their size when a
// sheet is crowded. The SVG's path is only stored here; a problem with the file shows when the
// callback runs.
bool makeSvgFrame(const Plan& plan, const json& spec, Frame& out, std::string* error) {
    out.name = spec.value("name", "");
    out.w = spec.value("w", 0);
    out.h = spec.value("h", 0);
    if (out.name.empty() || out.w <= 0 || out.h <= 0) {
        *error = "frame without a name or size: " + spec.dump();
        return false;
    }
    const std::string svg = plan.artDir + "/" + spec.value("svg", "");
    std::shared_ptr<SetText> label;
    if (spec.contains("label")) {
        const json& l = spec["label"];
        const TextLook look = lookOf(plan.json, l);
        // Unless the label says otherwise it gets 80 % of the frame: 80 x 40 in a frame of 100 x
        // 50.
        const double bw = l.value("bw", out.w * 0.8), bh = l.value("bh", out.h * 0.8);
        label = fitText(l.value("text", ""), "en", l.value("px", bh), 1, bw, bh, look);
        if (!label) {
            *error = out.name + ": label does not fit";
            return false;
        }
    }
    // Moves the label from the frame's centre, for drawings whose free area is not in the middle.
    const double lx = spec.contains("label") ? spec["label"].value("dx", 0.0) : 0.0;
    const double ly = spec.contains("label") ? spec["label"].value("dy", 0.0) : 0.0;
    const int w = out.w, h = out.h;
    out.draw = [svg, label, w, h, lx, ly](cairo_t* cr, std::string* err) {
        if (!drawSvg(cr, svg, 0, 0, w, h, err)) return false;
        if (label) label->draw(cr, (w - label->width()) / 2 + lx, (h - label->height()) / 2 + ly);
        return true;
    };
    return true;
}

// The level tiles: a card, the level's picture (or its number) in the window, the frame on top.
bool makeTiles(const Plan& plan, const json& spec, std::vector<Frame>& frames, std::string* error) {
    const int count = spec.value("count", 0), size = spec.value("size", 0);
    const std::string back = plan.artDir + "/" + spec.value("back", "");
    const std::string front = plan.artDir + "/" + spec.value("front", "");
    const std::string pattern = spec.value("picture", "");
    const json win = spec.value("window", json::array({14, 14, 101, 101}));
    // "contain": a picture that is one object on its own shows whole, with a little room.
    const bool whole = spec.value("fit", "cover") == "contain";
    const double pad = whole ? spec.value("pad", 0.0) : 0.0;
    // The window is x, y, width and height within the tile, so the array needs four numbers.
    const double wx = win[0], wy = win[1], ww = win[2], wh = win[3];
    const TextLook look = lookOf(plan.json, spec);
    for (int i = 1; i <= count; ++i) {
        char nn[16];
        std::snprintf(nn, sizeof nn, "%02d", i);
        Frame f;
        f.name = nn;
        f.w = f.h = size;
        std::string picture;
        if (!pattern.empty()) {
            char buf[256];
            std::snprintf(buf, sizeof buf, pattern.c_str(), i);
            const std::string p = plan.artDir + "/" + buf;
            // A tile whose picture file does not exist leaves `picture` empty and gets its number
            // instead, so a sheet can be built before all pictures are there.
            if (std::filesystem::exists(p)) picture = p;
        }
        std::shared_ptr<SetText> number;
        if (picture.empty()) {
            // The lower part of the tile holds the star row, so the number sits above it.
            number = fitText(std::to_string(i), "en", wh * 0.75, 1, ww * 0.8, wh * 0.66, look);
            if (!number) {
                *error = f.name + ": number does not fit";
                return false;
            }
        }
        // Captures by value because the loop's variables are gone when the callback runs. Either
        // `picture` is set or `number` is, so the else branch can use `number` without a test.
        f.draw = [=](cairo_t* cr, std::string* err) {
            if (!drawSvg(cr, back, 0, 0, size, size, err)) return false;
            if (!picture.empty()) {
                // The padding comes off both sides: a window 101 wide with a pad of 5 leaves 91.
                // It is 0 unless "fit" is "contain".
                if (!drawSvgCover(cr, picture, wx + pad, wy + pad, ww - 2 * pad, wh - 2 * pad, 10,
                                  err, whole))
                    return false;
            } else {
                number->draw(cr, wx + (ww - number->width()) / 2, wy + (wh - number->height()) / 2);
            }
            // Drawn last so that the frame lies over the edges of the picture.
            return drawSvg(cr, front, 0, 0, size, size, err);
        };
        frames.push_back(std::move(f));
    }
    return true;
}

// The first key found in the order tiles, svg, literal, text decides the kind. It stops at the
// first error, leaving `frames` partly filled, and buildSheets then drops them.
bool collectFrames(const Plan& plan, const json& sheetSpec, const Texts& texts, double shrink,
                   std::vector<Frame>& frames, std::string* error) {
    for (const json& spec : sheetSpec.value("frames", json::array())) {
        if (spec.contains("tiles")) {
            if (!makeTiles(plan, spec["tiles"], frames, error)) return false;
        } else if (spec.contains("svg")) {
            Frame f;
            if (!makeSvgFrame(plan, spec, f, error)) return false;
            frames.push_back(std::move(f));
        } else if (spec.contains("literal")) {
            Frame f;
            const std::string name = spec.value("name", "");
            if (!makeTextFrame(plan.json, spec, name, spec["literal"].get<std::string>(), "en",
                               shrink, f, error))
                return false;
            frames.push_back(std::move(f));
        } else if (spec.contains("text")) {
            const std::string id = spec["text"];
            const bool single = spec.value("single", false);
            const bool bare = spec.value("bare", false);
            for (const std::string& lang : single ? std::vector<std::string>{"en"} : kLanguages) {
                const std::string text = texts.get(id, lang);
                // A text "play" becomes "play" when single, "en" when bare and "play_en"
                // otherwise. Single texts are set in the en wording only.
                const std::string name = single ? id : bare ? lang : id + "_" + lang;
                // An empty wording stops the sheet, so a missing translation cannot turn into a
                // blank frame.
                if (text.empty()) {
                    *error = name + ": text " + id + " has no " + lang + " wording";
                    return false;
                }
                Frame f;
                if (!makeTextFrame(plan.json, spec, name, text, lang, shrink, f, error))
                    return false;
                frames.push_back(std::move(f));
            }
        } else {
            *error = "frame of unknown kind: " + spec.dump();
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<Sheet> buildSheets(const Plan& plan, const Texts& texts,
                               std::vector<std::string>& errors) {
    std::vector<Sheet> sheets;
    for (const json& spec : plan.json.value("sheets", json::array())) {
        Sheet sheet;
        sheet.module = spec.value("module", "");
        sheet.w = spec.value("w", 0);
        sheet.h = spec.value("h", 0);
        bool packed = false;
        std::string error;
        // A crowded texture gets its texts a little smaller until everything fits.
        for (double shrink = 1.0; shrink > 0.6 && error.empty(); shrink *= 0.985) {
            // Built anew in each round, since the frame sizes and the callbacks depend on the
            // shrink factor. The factor goes 1, 0.985, 0.970 and so on, which makes at most 34
            // rounds before it falls below 0.6.
            std::vector<Frame> frames;
            if (!collectFrames(plan, spec, texts, shrink, frames, &error)) break;
            std::vector<Size> sizes;
            double area = 0;
            for (const Frame& f : frames) {
                sizes.push_back({f.w, f.h});
                // An estimate for the message below, counting 2 extra on each dimension: a 10 x 10
                // frame counts as 144. It does not decide whether the frames fit.
                area += (f.w + 2.0) * (f.h + 2.0);
            }
            if (std::getenv("TEXTGEN_VERBOSE"))
                std::fprintf(stderr, "textgen: %s at %.2f: frames cover %.0f%% of the texture\n",
                             sheet.module.c_str(), shrink, 100 * area / (sheet.w * sheet.h));
            if (auto placed = packSkyline(sizes, sheet.w, sheet.h)) {
                // The places are matched to the frames by index, so they must be copied before the
                // sort below changes the order.
                for (size_t i = 0; i < frames.size(); ++i) {
                    frames[i].x = (*placed)[i].x;
                    frames[i].y = (*placed)[i].y;
                }
                std::stable_sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) {
                    return naturalLess(a.name, b.name);
                });
                sheet.frames = std::move(frames);
                packed = true;
                if (std::getenv("TEXTGEN_VERBOSE") && shrink < 1.0)
                    std::fprintf(stderr, "textgen: %s: texts at %.0f%% to fit the texture\n",
                                 sheet.module.c_str(), shrink * 100);
                break;
            }
            // With "shrink": false the sheet gets one try at full size.
            if (!spec.value("shrink", true)) break;
        }
        if (!error.empty()) {
            // An error in making a frame ends the loop and is reported instead of the message
            // about fitting, which would hide the cause.
            errors.push_back(sheet.module + ": " + error);
        } else if (!packed) {
            errors.push_back(sheet.module + ": the frames do not fit a " + std::to_string(sheet.w) +
                             " x " + std::to_string(sheet.h) + " texture");
        }
        // Failed sheets are added too, so the result has one sheet for each spec, in the plan's
        // order.
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

}  // namespace textgen
