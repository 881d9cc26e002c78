// Drawing primitives of the text tool: outlined text through Pango, SVG through librsvg.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

namespace textgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
    static Rgb hex(const std::string& s);
};

// How a text looks: a bright fill that lightens towards the top, a thick dark outline.
struct TextLook {
    Rgb fill{1, 0.55, 0.1};
    Rgb light{1, 0.8, 0.35};
    Rgb ink{0.169, 0.133, 0.2};
    double outline = 0.16;  // outline half-width as a share of the font size
};

// A laid-out text: its Pango layout and the size of its ink with the outline.
class SetText {
  public:
    SetText(const std::string& text, const std::string& lang, double px, double wrapWidth,
            const TextLook& look);
    ~SetText();
    SetText(const SetText&) = delete;
    SetText& operator=(const SetText&) = delete;

    double width() const { return inkW_ + 2 * outline_; }
    double height() const { return inkH_ + 2 * outline_; }
    int lines() const;
    double px() const { return px_; }
    // Draws the text with its outlined ink box's top-left corner at (x, y) in user space.
    void draw(cairo_t* cr, double x, double y) const;

  private:
    PangoContext* ctx_ = nullptr;
    PangoLayout* layout_ = nullptr;
    TextLook look_;
    double px_ = 0, outline_ = 0;
    double inkX_ = 0, inkY_ = 0, inkW_ = 0, inkH_ = 0;
};

// The largest text of at most maxPx that fits boxW x boxH in at most maxLines lines.
std::unique_ptr<SetText> fitText(const std::string& text, const std::string& lang, double maxPx,
                                 int maxLines, double boxW, double boxH, const TextLook& look);

// Renders an SVG file into the rectangle; false (with a message) when it cannot be read.
bool drawSvg(cairo_t* cr, const std::string& path, double x, double y, double w, double h,
             std::string* error);
// Renders an SVG to cover the rectangle (cropping the overflow), clipped to a rounded rectangle;
// with `whole`, the whole drawing fits inside it instead, centred.
bool drawSvgCover(cairo_t* cr, const std::string& path, double x, double y, double w, double h,
                  double radius, std::string* error, bool whole = false);

// The faces the texts are set in; Pango would quietly substitute another one for a missing face.
std::vector<std::string> missingFaces();

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

}  // namespace textgen
