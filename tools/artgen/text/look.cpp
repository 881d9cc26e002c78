/*
 * Draws outlined text through Pango and Cairo, and SVG artwork through librsvg, onto a Cairo
 * context the caller supplies. A text is laid out and measured once on construction, so fitText
 * can try sizes without drawing and hand back the layout that fits, ready to draw. Missing fonts
 * can be listed beforehand, since Pango would otherwise substitute another face without an error.
 * The SVG functions return false on failure and fill the error string if one is given.
 */
#include "look.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace textgen {

// The leading # is optional, and #ff8000 gives 1.0, about 0.502 and 0. Any string without exactly
// six digits after it gives black.
Rgb Rgb::hex(const std::string& s) {
    unsigned v = 0;
    std::string digits = s.empty() || s[0] != '#' ? s : s.substr(1);
    if (digits.size() == 6) v = static_cast<unsigned>(std::stoul(digits, nullptr, 16));
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

namespace {

bool isCjk(const std::string& lang) {
    return lang == "ko" || lang == "ja" || lang == "zh";
}

// Han characters take their regional forms only when face and language agree.
const char* familyFor(const std::string& lang) {
    if (lang == "ko") return "Noto Sans CJK KR";
    if (lang == "ja") return "Noto Sans CJK JP";
    if (lang == "zh") return "Noto Sans CJK SC";
    return "Comfortaa";
}

// For other languages the result points into lang, so it is valid only while that string lives.
// Pango keeps its own copy of the tag, which makes the use below sound.
const char* pangoLanguage(const std::string& lang) {
    if (lang == "zh") return "zh-cn";
    return lang.c_str();
}

}  // namespace

SetText::SetText(const std::string& text, const std::string& lang, double px, double wrapWidth,
                 const TextLook& look)
    : look_(look), px_(px) {
    // Font options and language are set on the context before the layout is created from it; a
    // later change would need pango_layout_context_changed to take effect.
    ctx_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // No hinting: the @2x sheet must be the same layout at twice the pixels.
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(ctx_, fo);
    cairo_font_options_destroy(fo);
    PangoLanguage* pl = pango_language_from_string(pangoLanguage(lang));
    pango_context_set_language(ctx_, pl);

    layout_ = pango_layout_new(ctx_);
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, familyFor(lang));
    pango_font_description_set_weight(fd, PANGO_WEIGHT_BOLD);
    // An absolute size is in device units and ignores the font map's resolution, so px means
    // pixels. Pango counts in 1/1024 units: 24 px is passed as 24576.
    pango_font_description_set_absolute_size(fd, px * PANGO_SCALE);
    pango_layout_set_font_description(layout_, fd);
    pango_font_description_free(fd);
    PangoAttrList* attrs = pango_attr_list_new();
    // The list takes ownership of each inserted attribute, and the layout keeps its own reference
    // to the list, so only the list is released here.
    pango_attr_list_insert(attrs, pango_attr_language_new(pl));
    if (isCjk(lang)) pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(0));
    pango_layout_set_attributes(layout_, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_alignment(layout_, PANGO_ALIGN_CENTER);
    // Negative spacing pulls wrapped lines together: at 50 px they move 6 px closer.
    pango_layout_set_spacing(layout_, static_cast<int>(-0.12 * px * PANGO_SCALE));
    // The outline grows with the font size but never gets thinner than 1.5. It must be known
    // before the wrap width is worked out below.
    outline_ = std::max(1.5, px * look.outline);
    if (wrapWidth > 0) {
        // Room for the outline is taken off both sides: a wrap width of 200 with an outline of 3
        // leaves 194 for the glyphs. Lines break only between words, so one long word can still
        // exceed this, and fitText has to test the width as well.
        pango_layout_set_width(layout_, static_cast<int>((wrapWidth - 2 * outline_) * PANGO_SCALE));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD);
    }
    pango_layout_set_text(layout_, text.c_str(), -1);
    PangoRectangle ink, logical;
    // The ink box is the area the glyphs really cover. Its origin is seldom 0, for example on
    // centred lines, so draw subtracts it.
    pango_layout_get_extents(layout_, &ink, &logical);
    inkX_ = static_cast<double>(ink.x) / PANGO_SCALE;
    inkY_ = static_cast<double>(ink.y) / PANGO_SCALE;
    inkW_ = static_cast<double>(ink.width) / PANGO_SCALE;
    inkH_ = static_cast<double>(ink.height) / PANGO_SCALE;
}

SetText::~SetText() {
    if (layout_) g_object_unref(layout_);
    if (ctx_) g_object_unref(ctx_);
}

int SetText::lines() const {
    return pango_layout_get_line_count(layout_);
}

// Here x and y are the top left corner of the text with its outline. For x = 10, an outline of 3
// and ink starting at -1, ox is 14 and the ink begins at 13, leaving 3 for the stroke.
void SetText::draw(cairo_t* cr, double x, double y) const {
    cairo_save(cr);
    const double ox = x + outline_ - inkX_;
    const double oy = y + outline_ - inkY_;
    cairo_move_to(cr, ox, oy);
    pango_cairo_layout_path(cr, layout_);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A stroke is centred on its path, so double width puts one full outline outside the glyphs.
    // The inner half is covered by the fill, which is why the fill comes second.
    cairo_set_line_width(cr, 2 * outline_);
    cairo_set_source_rgb(cr, look_.ink.r, look_.ink.g, look_.ink.b);
    // Keeps the path, which the fill below uses again.
    cairo_stroke_preserve(cr);
    // The gradient spans the ink of all lines together, not each line: light at the top, the fill
    // colour from 55% down.
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, y + outline_, 0, y + outline_ + inkH_);
    cairo_pattern_add_color_stop_rgb(grad, 0, look_.light.r, look_.light.g, look_.light.b);
    cairo_pattern_add_color_stop_rgb(grad, 0.55, look_.fill.r, look_.fill.g, look_.fill.b);
    cairo_pattern_add_color_stop_rgb(grad, 1, look_.fill.r, look_.fill.g, look_.fill.b);
    cairo_set_source(cr, grad);
    cairo_fill(cr);
    cairo_pattern_destroy(grad);
    cairo_restore(cr);
}

// With one line allowed, wrapping is off and only the font size can make the text fit. The result
// is null if even 6 px is too large or maxPx is below 6, so callers must test it.
std::unique_ptr<SetText> fitText(const std::string& text, const std::string& lang, double maxPx,
                                 int maxLines, double boxW, double boxH, const TextLook& look) {
    // Half-pixel steps downwards: the first size that fits is the largest one.
    for (double px = maxPx; px >= 6; px -= 0.5) {
        auto t = std::make_unique<SetText>(text, lang, px, maxLines > 1 ? boxW : -1, look);
        if (t->lines() <= maxLines && t->width() <= boxW && t->height() <= boxH) return t;
    }
    return nullptr;
}

std::vector<std::string> missingFaces() {
    PangoFontFamily** families = nullptr;
    int n = 0;
    pango_font_map_list_families(pango_cairo_font_map_get_default(), &families, &n);
    std::vector<std::string> missing;
    // One language per face is enough, because every language other than ko, ja and zh shares the
    // face of en.
    for (const char* lang : {"en", "ko", "ja", "zh"}) {
        const std::string want = familyFor(lang);
        bool found = false;
        for (int i = 0; i < n && !found; ++i)
            found = want == pango_font_family_get_name(families[i]);
        if (!found) missing.push_back(want);
    }
    // Only the array is freed; the families in it belong to the font map.
    g_free(families);
    return missing;
}

// Only adds a path, leaving the caller to fill or clip it. Cairo joins the four arcs with straight
// edges, and the new sub-path prevents a line from an earlier point. The radius should not exceed
// half the shorter side.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

namespace {

// On success the caller owns the handle and must unref it; on failure the result is null.
RsvgHandle* openSvg(const std::string& path, std::string* error) {
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(path.c_str(), &err);
    if (!h) {
        if (error) *error = path + ": " + (err ? err->message : "cannot read");
        if (err) g_error_free(err);
    }
    return h;
}

bool render(cairo_t* cr, RsvgHandle* h, const RsvgRectangle& vp, const std::string& path,
            std::string* error) {
    GError* err = nullptr;
    const bool ok = rsvg_handle_render_document(h, cr, &vp, &err);
    if (!ok && error) *error = path + ": " + (err ? err->message : "cannot render");
    if (err) g_error_free(err);
    return ok;
}

}  // namespace

bool drawSvg(cairo_t* cr, const std::string& path, double x, double y, double w, double h,
             std::string* error) {
    RsvgHandle* hd = openSvg(path, error);
    if (!hd) return false;
    const RsvgRectangle vp{x, y, w, h};
    const bool ok = render(cr, hd, vp, path, error);
    g_object_unref(hd);
    return ok;
}

bool drawSvgCover(cairo_t* cr, const std::string& path, double x, double y, double w, double h,
                  double radius, std::string* error, bool whole) {
    RsvgHandle* hd = openSvg(path, error);
    if (!hd) return false;
    double iw = 0, ih = 0;
    // An SVG without a usable pixel size is treated as being as large as the box, which makes the
    // scale 1.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(hd, &iw, &ih) || iw <= 0 || ih <= 0) {
        iw = w;
        ih = h;
    }
    // The larger ratio fills the box and crops the excess, the smaller one shows the whole image
    // with margins. For a 100 x 50 image in an 80 x 80 box, 1.6 gives 160 x 80 shifted left by 40,
    // while 0.8 gives 80 x 40 moved down by 20.
    const double s = whole ? std::min(w / iw, h / ih) : std::max(w / iw, h / ih);
    const RsvgRectangle vp{x + (w - iw * s) / 2, y + (h - ih * s) / 2, iw * s, ih * s};
    // A clip can only be narrowed, so save and restore are what remove it again, also when
    // rendering fails.
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, radius);
    cairo_clip(cr);
    const bool ok = render(cr, hd, vp, path, error);
    cairo_restore(cr);
    g_object_unref(hd);
    return ok;
}

}  // namespace textgen
