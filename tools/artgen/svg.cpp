/*
 * Loads an SVG with librsvg and draws all of it, or one element, into new images. The constructor
 * parses the bytes, settles the drawing's rectangle in user space and collects the ids. The render
 * methods wrap an image in a CairoView and give librsvg a viewport to fit the drawing to; of
 * these, only renderView uses the stored rectangle. What librsvg reports as an error is thrown as
 * ArtError.
 */
#include "tools/artgen/svg.h"

#include <librsvg/rsvg.h>

#include <regex>

#include "tools/artgen/util.h"

namespace artgen {

Svg::Svg(const std::string& bytes, const std::string& name) : name_(name) {
    GError* err = nullptr;
    handle_ = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(),
                                        &err);
    if (!handle_) {
        // The message is copied before g_error_free, which releases the text it points to.
        std::string msg = err ? err->message : "unknown error";
        if (err) g_error_free(err);
        throw ArtError(name + ": not a readable SVG (" + msg + ")");
    }
    gboolean hasW = FALSE, hasH = FALSE, hasVb = FALSE;
    RsvgLength w{}, h{};
    RsvgRectangle vb{};
    rsvg_handle_get_intrinsic_dimensions(handle_, &hasW, &w, &hasH, &h, &hasVb, &vb);
    if (hasVb) {
        vbX_ = vb.x;
        vbY_ = vb.y;
        vbW_ = vb.width;
        vbH_ = vb.height;
    } else {
        // Without a viewBox the origin stays at 0,0 and the pixel size serves as the extent.
        gdouble pw = 0, ph = 0;
        if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_, &pw, &ph))
            throw ArtError(name + ": has neither a viewBox nor a size");
        vbW_ = pw;
        vbH_ = ph;
    }
    // Accepts either kind of quote and blanks around the equals sign; group 1 is the bare id.
    static const std::regex idRe("\\bid\\s*=\\s*[\"']([^\"']+)[\"']");
    for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), idRe);
         it != std::sregex_iterator(); ++it)
        ids_.push_back((*it)[1].str());
}

Svg::~Svg() {
    if (handle_) g_object_unref(handle_);
}

bool Svg::has(const std::string& id) const {
    // librsvg takes ids as fragments, so "hat" is asked for as "#hat".
    return rsvg_handle_has_sub(handle_, ("#" + id).c_str());
}

Rgba Svg::render(int pw, int ph) const {
    Rgba img(pw, ph);
    CairoView v(img);
    RsvgRectangle vp{0, 0, double(pw), double(ph)};
    GError* err = nullptr;
    if (!rsvg_handle_render_document(handle_, v.cr, &vp, &err)) {
        std::string msg = err ? err->message : "unknown error";
        if (err) g_error_free(err);
        throw ArtError(name_ + ": cannot render (" + msg + ")");
    }
    return img;
}

// The element keeps its place and scale within the whole drawing; it is not enlarged to fill the
// image.
Rgba Svg::renderLayer(const std::string& id, int pw, int ph) const {
    Rgba img(pw, ph);
    CairoView v(img);
    RsvgRectangle vp{0, 0, double(pw), double(ph)};
    GError* err = nullptr;
    if (!rsvg_handle_render_layer(handle_, v.cr, ("#" + id).c_str(), &vp, &err)) {
        std::string msg = err ? err->message : "unknown error";
        if (err) g_error_free(err);
        throw ArtError(name_ + ": cannot render element " + id + " (" + msg + ")");
    }
    return img;
}

Rgba Svg::renderView(const std::string& id, double x, double y, double w, double h, int pw,
                     int ph) const {
    Rgba img(pw, ph);
    CairoView v(img);
    const double sx = pw / w, sy = ph / h;
    // Places the whole drawing so that the wanted rectangle lands on the image. With a viewBox 300
    // wide from 0, x = 10, w = 100 and pw = 200, the scale is 2 and the viewport runs from -20 for
    // 600 pixels, which puts user x 10 at pixel 0. w and h must not be zero.
    RsvgRectangle vp{(vbX_ - x) * sx, (vbY_ - y) * sy, vbW_ * sx, vbH_ * sy};
    GError* err = nullptr;
    const bool ok = id.empty()
                        ? rsvg_handle_render_document(handle_, v.cr, &vp, &err)
                        : rsvg_handle_render_layer(handle_, v.cr, ("#" + id).c_str(), &vp, &err);
    if (!ok) {
        std::string msg = err ? err->message : "unknown error";
        if (err) g_error_free(err);
        throw ArtError(name_ + ": cannot render " + (id.empty() ? "the drawing" : id) + " (" + msg +
                       ")");
    }
    return img;
}

}  // namespace artgen
