/*
 * Draws PNGs for looking over the menu art: a contact sheet of captioned images and frames, and
 * mock-ups of the screens. Both entry points first build a Library, which reads the manifests,
 * renders the sheets to cairo surfaces and resolves names through an ordered list of modules. The
 * contact sheet wraps each picture in an Item and runs flow twice, to measure and then to paint.
 * The mock-ups place pieces on a Screen from back to front, so the order of calls is the stacking
 * order. Items and Screens refer to the Library, and it points to the caller's sheets, so these
 * must outlive them.
 */
#include "preview.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "look.h"
#include "texts.h"

namespace textgen {

using nlohmann::json;

namespace {

// Everything the menus can name: manifest images (drawn from their SVG) and sheet frames.
class Library {
  public:
    // A manifest that is absent or does not parse is skipped without a message; its names then
    // simply do not resolve.
    Library(const std::string& artDir, const std::vector<Sheet>& sheets) : art_(artDir) {
        for (const char* area : {"mainscreen", "packsscreen", "levelsscreen", "parental"}) {
            std::ifstream in(artDir + "/" + area + "/images.json");
            if (!in) continue;
            json j = json::parse(in, nullptr, false);
            if (j.is_discarded()) continue;
            // Keyed by the "out" path across all areas, so a later entry with the same path
            // replaces the earlier one.
            for (const json& img : j.value("images", json::array()))
                files_[img.value("out", "")] = {img.value("src", ""), img.value("w", 0),
                                                img.value("h", 0)};
            // A descriptor maps the names of one module to "out" paths: lists_ leads from module
            // and name to a key of files_, which leads on to the SVG and its size.
            for (const json& d : j.value("descriptors", json::array()))
                for (auto it = d["images"].begin(); it != d["images"].end(); ++it)
                    lists_[d.value("module", "")][it.key()] = it.value().get<std::string>();
        }
        for (const Sheet& s : sheets) {
            std::string err;
            // Rendered once and reused by each drawFrame call. The message is dropped, so a sheet
            // without a surface just stays undrawn.
            surfaces_[s.module] = renderSheet(s, 1.0, &err);
            sheets_[s.module] = &s;
        }
    }
    // The Library owns these surfaces through raw pointers, so pass it by reference: a copy would
    // destroy them a second time.
    ~Library() {
        for (auto& [m, s] : surfaces_)
            if (s) cairo_surface_destroy(s);
    }

    // The source path is relative to the art directory; w and h are the size used when the caller
    // gives none.
    struct File {
        std::string src;
        int w = 0, h = 0;
    };
    const std::map<std::string, File>& files() const { return files_; }

    // Size of a name in the first module that holds it; false when none does.
    bool size(const std::vector<std::string>& modules, const std::string& name, double& w,
              double& h) const {
        return find(modules, name, nullptr, &w, &h);
    }

    // Draws a name with its top-left corner at (x, y), like the game's lookup.
    bool draw(cairo_t* cr, const std::vector<std::string>& modules, const std::string& name,
              double x, double y) const {
        return find(modules, name, cr, nullptr, nullptr, x, y);
    }

    // Looks an image up by its "out" path, past the module lists. A w or h of 0 stands for the
    // manifest's own value.
    bool drawFile(cairo_t* cr, const std::string& out, double x, double y, double w = 0,
                  double h = 0) const {
        auto f = files_.find(out);
        if (f == files_.end()) return false;
        return drawSvg(cr, art_ + "/" + f->second.src, x, y, w ? w : f->second.w,
                       h ? h : f->second.h, nullptr);
    }

    void drawFrame(cairo_t* cr, const Sheet& s, const Frame& f, double x, double y) const {
        // at() throws for a module the constructor was not given; the null test covers a sheet
        // that yielded no surface.
        cairo_surface_t* surf = surfaces_.at(s.module);
        if (!surf) return;
        cairo_save(cr);
        cairo_rectangle(cr, x, y, f.w, f.h);
        cairo_clip(cr);
        // Shifts the whole sheet so that the frame's corner lands on (x, y), while the clip hides
        // its neighbours. A frame at (300, 40) drawn at (100, 100) puts the sheet's origin at
        // (-200, 60).
        cairo_set_source_surface(cr, surf, x - f.x, y - f.y);
        cairo_paint(cr);
        cairo_restore(cr);
    }

  private:
    // Serves both size and draw, so that measuring and drawing settle on the same module. The
    // first module in the list that holds the name wins, and within a module a manifest image goes
    // before a sheet frame. Null outputs are skipped, and a null cr means nothing is drawn.
    bool find(const std::vector<std::string>& modules, const std::string& name, cairo_t* cr,
              double* w, double* h, double x = 0, double y = 0) const {
        for (const std::string& m : modules) {
            auto l = lists_.find(m);
            if (l != lists_.end() && l->second.count(name)) {
                // Each descriptor entry has to name an image that some manifest lists, or at()
                // throws.
                const File& f = files_.at(l->second.at(name));
                if (w) *w = f.w;
                if (h) *h = f.h;
                if (cr) drawSvg(cr, art_ + "/" + f.src, x, y, f.w, f.h, nullptr);
                // True says that the name was found, not that drawSvg succeeded.
                return true;
            }
            auto s = sheets_.find(m);
            if (s != sheets_.end()) {
                if (const Frame* fr = s->second->find(name)) {
                    if (w) *w = fr->w;
                    if (h) *h = fr->h;
                    if (cr) drawFrame(cr, *s->second, *fr, x, y);
                    return true;
                }
            }
        }
        return false;
    }

    std::string art_;
    std::map<std::string, File> files_;
    std::map<std::string, std::map<std::string, std::string>> lists_;
    // Borrowed from the caller's vector, which must not be resized while the Library is in use.
    std::map<std::string, const Sheet*> sheets_;
    std::map<std::string, cairo_surface_t*> surfaces_;
};

// Fill and light are the same colour here, so the caption is flat. It is kept to one line of at
// most 13 px within maxW, and is left out if fitText returns null.
void caption(cairo_t* cr, const std::string& text, double x, double y, double maxW) {
    TextLook look;
    look.fill = look.light = Rgb::hex("#2b2233");
    look.outline = 0;
    auto t = fitText(text, "en", 13, 1, maxW, 20, look);
    if (t) t->draw(cr, x, y);
}

void heading(cairo_t* cr, const std::string& text, double x, double y) {
    TextLook look;
    look.fill = Rgb::hex("#2b7bd6");
    look.light = Rgb::hex("#6fb6ff");
    look.outline = 0.1;
    auto t = fitText(text, "en", 30, 1, 1800, 44, look);
    if (t) t->draw(cr, x, y);
}

// A simple flow layout: items left to right, wrapping, each with its caption below.
struct Item {
    // The size before scaling. flow chooses the scale, and draw must keep to w * scale by h *
    // scale from (x, y).
    double w, h;
    std::string label;
    std::function<void(cairo_t*, double, double, double)> draw;  // x, y, scale
};

// Places the items from y downwards and returns the y at which the next section may start. With a
// null cr it only measures, using the same arithmetic as when it paints.
double flow(cairo_t* cr, std::vector<Item>& items, double y, double width, double maxW,
            double maxH) {
    double x = 20, rowH = 0;
    for (Item& it : items) {
        // The 1.0 keeps small items from being enlarged; otherwise the tighter limit wins. With
        // limits of 420 x 300, an 840 x 300 item gets 0.5 and is drawn 420 x 150. A width or
        // height of 0 divides to infinity and so sets no limit.
        const double s = std::min({1.0, maxW / it.w, maxH / it.h});
        const double w = std::max(it.w * s, 90.0), h = it.h * s;
        if (x + w > width - 20) {
            x = 20;
            // The 30 clears the captions of the finished row, which start 4 below their item in a
            // box 20 high.
            y += rowH + 30;
            rowH = 0;
        }
        if (cr) {
            cairo_save(cr);
            // The plate follows the drawn size, not the padded w, so it shows the item's true
            // extent with a rim of 2.
            cairo_rectangle(cr, x - 2, y - 2, it.w * s + 4, h + 4);
            cairo_set_source_rgb(cr, 0.86, 0.85, 0.88);
            cairo_fill(cr);
            cairo_restore(cr);
            it.draw(cr, x, y, s);
            caption(cr, it.label, x, y + h + 4, std::max(w, 140.0));
        }
        // Gives a narrow item the 140 its caption may take: one 50 wide still moves x on by 156.
        x += std::max(w, 140.0) + 16;
        rowH = std::max(rowH, h);
    }
    // The last row has not been added to y yet. An empty list returns y + 40.
    return y + rowH + 40;
}

// Writes to error without testing it, so callers must pass a valid pointer.
bool savePng(cairo_surface_t* s, const std::string& file, std::string* error) {
    const cairo_status_t st = cairo_surface_write_to_png(s, file.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        *error = file + ": " + cairo_status_to_string(st);
        return false;
    }
    return true;
}

}  // namespace

bool writeContactSheet(const std::string& artDir, const std::vector<Sheet>& sheets,
                       const std::string& file, std::string* error) {
    Library lib(artDir, sheets);
    const double W = 2400;
    std::vector<std::pair<std::string, std::vector<Item>>> sections;
    std::vector<Item> art;
    for (const auto& [out, f] : lib.files()) {
        // The lambda captures this copy, because C++17 does not let it capture a structured
        // binding.
        const std::string o = out;
        art.push_back({double(f.w), double(f.h),
                       std::filesystem::path(o).filename().string() + " " + std::to_string(f.w) +
                           "x" + std::to_string(f.h),
                       [&lib, o](cairo_t* cr, double x, double y, double s) {
                           auto it = lib.files().at(o);
                           // The SVG is drawn at its final size, whereas the sheet frames further
                           // down are pixels and get scaled through the context.
                           lib.drawFile(cr, o, x, y, it.w * s, it.h * s);
                       }});
    }
    sections.push_back({"Menu art", std::move(art)});
    for (const Sheet& sh : sheets) {
        std::vector<Item> items;
        // Texts by language, so that one row of the sheet is one text in ten languages.
        std::vector<const Frame*> order;
        // Sorts pointers rather than frames, as the sheets are const; they stay valid because the
        // caller's sheets outlive this function.
        for (const Frame& f : sh.frames) order.push_back(&f);
        // Gives the index of the language that the name equals or ends in after an underscore, or
        // -1. Both "en" and "like_txt_en" count as "en", but "_en" does not, since something must
        // stand before the underscore.
        auto langOf = [](const std::string& n) {
            for (size_t i = 0; i < kLanguages.size(); ++i) {
                const std::string& l = kLanguages[i];
                if (n == l || (n.size() > l.size() + 1 &&
                               n.compare(n.size() - l.size() - 1, l.size() + 1, "_" + l) == 0))
                    return static_cast<int>(i);
            }
            return -1;
        };
        std::stable_sort(order.begin(), order.end(), [&](const Frame* a, const Frame* b) {
            const int la = langOf(a->name), lb = langOf(b->name);
            // Drops the language code and keeps the underscore: "music_txt_en" and "music_txt_ru"
            // both become "music_txt_", so the language index decides between them. A bare "en"
            // becomes empty and sorts to the front. The 2 relies on language codes of two letters.
            const std::string ba = la < 0 ? a->name : a->name.substr(0, a->name.size() - 2);
            const std::string bb = lb < 0 ? b->name : b->name.substr(0, b->name.size() - 2);
            if (ba != bb) return naturalLess(ba, bb);
            return la < lb;
        });
        for (const Frame* f : order)
            items.push_back({double(f->w), double(f->h),
                             f->name + " " + std::to_string(f->w) + "x" + std::to_string(f->h),
                             [&lib, &sh, f](cairo_t* cr, double x, double y, double s) {
                                 cairo_save(cr);
                                 cairo_translate(cr, x, y);
                                 cairo_scale(cr, s, s);
                                 // Drawn at the origin, because the translation and scale above
                                 // already place the frame.
                                 lib.drawFrame(cr, sh, *f, 0, 0);
                                 cairo_restore(cr);
                             }});
        sections.push_back({sh.module + " (" + std::to_string(sh.w) + " x " + std::to_string(sh.h) +
                                ", " + std::to_string(sh.frames.size()) + " frames)",
                            std::move(items)});
    }
    double y = 20;
    // Measures the height before there is a surface to draw on. Start value, heading space of 50
    // and limits must match the painting pass below, or the sheet would be cut off or end in blank
    // space.
    for (auto& [title, items] : sections) y = flow(nullptr, items, y + 50, W, 420, 300);
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(W), int(y));
    cairo_t* cr = cairo_create(surf);
    cairo_set_source_rgb(cr, 0.97, 0.96, 0.93);
    cairo_paint(cr);
    // Back to the start value of the measuring pass.
    y = 20;
    for (auto& [title, items] : sections) {
        heading(cr, title, 20, y);
        y = flow(cr, items, y + 50, W, 420, 300);
    }
    cairo_destroy(cr);
    const bool ok = savePng(surf, file, error);
    cairo_surface_destroy(surf);
    return ok;
}

namespace {

// One 800 x 480 screen: the content area with the 854 x 602 background's margins cut off.
class Screen {
  public:
    // The black ground shows wherever a screen's pieces leave the surface uncovered.
    explicit Screen(const Library& lib) : lib_(lib) {
        surf_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 480);
        cr_ = cairo_create(surf_);
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_paint(cr_);
    }
    // Both handles belong to the Screen, so it too is handed on by reference and not copied.
    ~Screen() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surf_);
    }
    cairo_t* cr() { return cr_; }
    cairo_surface_t* surface() { return surf_; }

    // The result of draw is ignored: a name that no module holds leaves a gap in the picture and
    // gives no error.
    void at(const std::vector<std::string>& m, const std::string& name, double x, double y) {
        lib_.draw(cr_, m, name, x, y);
    }
    void centred(const std::vector<std::string>& m, const std::string& name, double cx, double cy) {
        double w = 0, h = 0;
        // The size has to be known before the corner can be. An 854 x 602 background centred on
        // (400, 240) starts at (-27, -61), so the surface edges cut its margins off.
        if (lib_.size(m, name, w, h)) lib_.draw(cr_, m, name, cx - w / 2, cy - h / 2);
    }
    void topCentre(const std::vector<std::string>& m, const std::string& name, double cx, double y,
                   double* h = nullptr) {
        double w = 0, hh = 0;
        if (lib_.size(m, name, w, hh)) lib_.draw(cr_, m, name, cx - w / 2, y);
        // Stays 0 for a name that was not found.
        if (h) *h = hh;
    }
    // An unknown name counts as 0 wide.
    double width(const std::vector<std::string>& m, const std::string& name) {
        double w = 0, h = 0;
        lib_.size(m, name, w, h);
        return w;
    }

  private:
    const Library& lib_;
    cairo_surface_t* surf_;
    cairo_t* cr_;
};

// Searched in this order, so a name held by several of these modules comes from the first.
const std::vector<std::string> kMain = {"res.mainscreen.main", "res.mainscreen.main1x",
                                        "res.mainscreen.mainscreen_atlas"};

struct Pt {
    double x, y;
};

// Each language has two positions, the first for "like_txt_" and the second for "about_txt_"; at()
// throws for a language not in the table. Without captionLayer the bird's cloud and its text are
// left out, as under the settings and about panels.
void mainScreen(Screen& s, const std::string& lang, bool captionLayer) {
    const std::map<std::string, std::pair<Pt, Pt>> langs = {
        {"en", {{18, 51}, {701, 235}}}, {"ru", {{36, 57}, {681, 235}}},
        {"es", {{23, 54}, {685, 235}}}, {"fr", {{29, 54}, {691, 232}}},
        {"de", {{30, 61}, {690, 223}}}, {"pt", {{22, 42}, {686, 235}}},
        {"it", {{22, 54}, {698, 235}}}, {"ko", {{25, 53}, {703, 232}}},
        {"ja", {{26, 61}, {681, 236}}}, {"zh", {{46, 54}, {704, 233}}}};
    s.centred(kMain, "bg", 400, 240);
    // Entry i belongs to "cloud" i + 1. The third and sixth start at x 1041 and 814, beyond the
    // 800 wide surface, so they do not show.
    const Pt clouds[] = {{139, -33}, {617, -36}, {1041, -25}, {179, 66}, {471, 108}, {814, 66}};
    for (int i = 0; i < 6; ++i)
        s.at(kMain, "cloud" + std::to_string(i + 1), clouds[i].x, clouds[i].y);
    // Half of 854 is 427, so the tree shares its left edge with the centred background.
    s.at(kMain, "tree", 400 - 427, 8);
    // The balloon group halfway through its bob, the worm peeking with its eye open.
    const double by = 17;
    // The worm is drawn before "gruz" and "baloon", which cover it where they overlap. Adding by
    // to each piece moves the group as one.
    s.at(kMain, "wormy", 80, 194 + by - 15);
    s.at(kMain, "wormy_eye", 84, 196 + by - 15);
    s.at(kMain, "gruz", 58, 221 + by);
    s.at(kMain, "baloon", 11, 27 + by);
    auto l = langs.at(lang);
    s.at(kMain, "like_txt_" + lang, l.first.x, l.first.y + by);
    s.at(kMain, "molbert", 68, 334);
    s.at(kMain, "mailbox", 620, 349);
    s.at(kMain, "bird", 689, 314);
    s.at(kMain, "head", 200, 81);
    s.at(kMain, "logo", 146, 105);
    s.centred(kMain, "eyes", 290 + 3, 130 + 2);
    s.at(kMain, "settings", 101, 356);
    s.at(kMain, "btn_about", 654, 360);
    s.at(kMain, "door1", 407, 321);
    if (captionLayer) {
        s.at(kMain, "bird_cloud", 662, 206);
        s.at(kMain, "about_txt_" + lang, l.second.x, l.second.y);
    }
}

// Darkens all that has been drawn so far, so a panel calls it before placing its own pieces.
void dim(Screen& s, double alpha) {
    cairo_set_source_rgba(s.cr(), 0, 0, 0, alpha);
    cairo_paint(s.cr());
}

void settingsPanel(Screen& s, const std::string& lang) {
    // label and check place a language's entry in the list and are used for all the rows. music,
    // heading and reset place the texts written in that language and are used only when it is the
    // current one.
    struct Row {
        const char* lang;
        Pt label, check, music, heading, reset;
    };
    const Row rows[] = {{"en", {153, 162}, {230, 146}, {336, 363}, {175, 104}, {520, 64}},
                        {"ru", {322, 161}, {407, 147}, {319, 364}, {175, 104}, {528, 52}},
                        {"es", {534, 162}, {614, 146}, {324, 363}, {175, 104}, {507, 52}},
                        {"fr", {141, 215}, {230, 202}, {312, 363}, {175, 104}, {508, 52}},
                        {"de", {320, 216}, {407, 200}, {336, 363}, {175, 104}, {492, 52}},
                        {"pt", {509, 215}, {614, 199}, {323, 363}, {175, 104}, {528, 52}},
                        {"it", {151, 269}, {230, 254}, {324, 363}, {175, 104}, {530, 52}},
                        {"ko", {344, 267}, {407, 254}, {342, 358}, {178, 96}, {519, 60}},
                        {"ja", {170, 321}, {230, 307}, {302, 364}, {177, 96}, {480, 60}},
                        {"zh", {571, 268}, {614, 254}, {343, 359}, {177, 96}, {502, 60}}};
    dim(s, 0.1);
    s.at(kMain, "bubble", 87, 23);
    s.at(kMain, "gear", 120, 47);
    s.at(kMain, "reset", 630, 47);
    s.at(kMain, "music_on", 402, 340);
    s.at(kMain, "settings_txt_" + lang, 174, 55);
    for (const Row& r : rows) {
        // Compares the characters, not the pointers, because one side is a std::string.
        if (r.lang == lang) {
            s.at(kMain, "music_txt_" + lang, r.music.x, r.music.y);
            s.at(kMain, "lang_txt_" + lang, r.heading.x, r.heading.y);
            s.at(kMain, "reset_txt_" + lang, r.reset.x, r.reset.y);
        }
    }
    // The full list appears whatever the current language is; only the choice of check mark
    // depends on it.
    for (const Row& r : rows) {
        s.at(kMain, r.lang, r.label.x, r.label.y);
        s.at(kMain, r.lang == lang ? "check_on" : "check_off", r.check.x, r.check.y);
    }
    // Drawn a second time at the same spots as in mainScreen, so that these three stand undimmed
    // in front of the bubble.
    s.at(kMain, "molbert", 68, 334);
    s.at(kMain, "mailbox", 620, 349);
    s.at(kMain, "bird", 689, 314);
    // Takes the spot that "settings" has in mainScreen.
    s.at(kMain, "back_main", 101, 356);
}

// Takes no language, as none of its names carries a language suffix.
void aboutPanel(Screen& s) {
    dim(s, 0.1);
    s.at(kMain, "bubble", 87, 23);
    s.at(kMain, "txt_title", 243, 61);
    s.at(kMain, "txt_support", 223, 143);
    s.at(kMain, "txt_copy", 229, 169);
    s.at(kMain, "txt_download", 224, 217);
    s.at(kMain, "txt_url", 273, 105);
    s.at(kMain, "txt_email", 340, 140);
    s.at(kMain, "btn_mendrak", 255, 251);
    s.at(kMain, "molbert", 68, 334);
    s.at(kMain, "mailbox", 620, 349);
    s.at(kMain, "bird", 689, 314);
    s.at(kMain, "back_main", 101, 356);
}

void packsScreen(Screen& s, const std::string& lang) {
    const std::vector<std::string> m = {"res.packsscreen.packsscreen_atlas",
                                        "res.packsscreen.packsscreen", "res.common"};
    // Pack, then language, to the top-left corner of the label. Both lookups below use at(), so a
    // new language needs an entry under each pack.
    const std::map<std::string, std::map<std::string, Pt>> labels = {{"color",
                                                                      {{"en", {217, 148}},
                                                                       {"ru", {215, 146}},
                                                                       {"es", {208, 148}},
                                                                       {"fr", {200, 148}},
                                                                       {"de", {230, 149}},
                                                                       {"pt", {217, 148}},
                                                                       {"it", {211, 148}},
                                                                       {"ko", {224, 155}},
                                                                       {"ja", {237, 155}},
                                                                       {"zh", {225, 155}}}},
                                                                     {"symmetry",
                                                                      {{"en", {467, 159}},
                                                                       {"ru", {458, 158}},
                                                                       {"es", {478, 158}},
                                                                       {"fr", {475, 158}},
                                                                       {"de", {449, 158}},
                                                                       {"pt", {478, 158}},
                                                                       {"it", {466, 158}},
                                                                       {"ko", {510, 156}},
                                                                       {"ja", {497, 156}},
                                                                       {"zh", {509, 157}}}},
                                                                     {"simple",
                                                                      {{"en", {202, 361}},
                                                                       {"ru", {186, 362}},
                                                                       {"es", {198, 360}},
                                                                       {"fr", {220, 361}},
                                                                       {"de", {183, 364}},
                                                                       {"pt", {198, 360}},
                                                                       {"it", {194, 360}},
                                                                       {"ko", {208, 369}},
                                                                       {"ja", {209, 369}},
                                                                       {"zh", {221, 369}}}},
                                                                     {"right",
                                                                      {{"en", {487, 366}},
                                                                       {"ru", {447, 362}},
                                                                       {"es", {464, 366}},
                                                                       {"fr", {458, 365}},
                                                                       {"de", {450, 360}},
                                                                       {"pt", {472, 366}},
                                                                       {"it", {484, 365}},
                                                                       {"ko", {464, 374}},
                                                                       {"ja", {478, 375}},
                                                                       {"zh", {466, 375}}}}};
    s.centred(m, "bg", 400, 240);
    s.at(m, "color", 152, 31);
    s.at(m, "symmetry", 405, 33);
    s.at(m, "simple", 161, 249);
    s.at(m, "right", 419, 237);
    // The labels go over the pack pictures and must come after them. "color" with "en" draws
    // "txt_color_en" at (217, 148).
    for (const char* pack : {"right", "color", "simple", "symmetry"}) {
        const Pt p = labels.at(pack).at(lang);
        s.at(m, std::string("txt_") + pack + "_" + lang, p.x, p.y);
    }
    s.at(m, "back_red", 20, 20);
}

// levels may be at most 16, the number of entries in stars and need and of cells in the 4 x 4
// grid.
void levelsScreen(const Library& lib, Screen& s, const std::string& pack, int levels) {
    const std::vector<std::string> m = {
        "res.levelsscreen." + pack + ".ls" + pack + "_bg",
        "res.levelsscreen." + pack + ".levelsscreen_" + pack + "_atlas",
        "res.levelsscreen.nums_atlas", "res.levelsscreen.levelsscreen", "res.common"};
    // Unscaled digit widths, indexed by the digit itself.
    const int widths[] = {16, 8, 14, 14, 17, 15, 15, 13, 16, 15};
    // Draws n as two digits centred on cx, with a leading zero, so n must lie in 0 to 99. For 6 at
    // scale 1 with a gap of 2 around 736, the width is 2 + 16 + 15 = 33, and the digits start at
    // 719.5 and 737.5.
    auto number = [&](int n, double scale, double cx, double top, double gap) {
        const int u = n % 10, d = n / 10;
        const double w = gap + widths[d] * scale + widths[u] * scale;
        const double left = cx - w / 2;
        const double xs[] = {left, left + gap + widths[d] * scale};
        const int ds[] = {d, u};
        for (int k = 0; k < 2; ++k) {
            cairo_save(s.cr());
            // Translating before scaling keeps the position in screen units; only the digit
            // shrinks.
            cairo_translate(s.cr(), xs[k], top);
            cairo_scale(s.cr(), scale, scale);
            lib.draw(s.cr(), m, "num_" + std::to_string(ds[k]), 0, 0);
            cairo_restore(s.cr());
        }
    };
    s.centred(m, "bg", 400, 240);
    s.at(m, "star_circle", 689, 17);
    // The fourth row starts at 450 + 18 = 468, so just its top 12 pixels show on the 480 high
    // surface.
    const double cols[] = {118, 265, 412, 558}, rows[] = {10, 150, 300, 450};
    const int stars[] = {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const int need[] = {0, 1, 2, 3, 5, 7, 10, 12, 15, 18, 21, 24, 27, 30, 33, 36};
    // The sum of stars, 3 + 2 + 1; change both together. Against need it leaves levels 1 to 5 open
    // and locks those from 6 on, which asks for 7.
    const int total = 6;
    for (int i = 0; i < levels; ++i) {
        const double x = cols[i % 4], y = rows[i / 4] + 18;
        char nn[16];
        std::snprintf(nn, sizeof nn, "%02d", i + 1);
        s.at(m, nn, x, y);
        if (need[i] > total) {
            s.at(m, "locked", x + 3, y + 1);
            number(need[i], 0.55, x + 64, y + 70, 1);
        }
        if (stars[i] >= 1) {
            s.at(m, "stars_gray", x + 17, y + 87);
            // The gold stars cover the grey ones from the left at x + 14, x + 46 and x + 78, so
            // the grey left over shows what is still to be won.
            for (int k = 1; k <= stars[i]; ++k) s.at(m, "star_gold", x + 32 * k - 18, y + 86);
        }
    }
    number(total, 1, 736, 49, 2);
    s.at(m, "back_red", 20, 20);
}

void parentalGate(const Library& lib, Screen& s, const std::string& lang) {
    const std::vector<std::string> m = {"res.parental.parental_atlas"};
    cairo_t* cr = s.cr();
    // Comes before the scaling and outside the save, directly over the main screen.
    dim(s, 0.7);
    const double k = 0.625;
    cairo_save(cr);
    // The gate is laid out at 1136 x 768 and shown at 0.625 about the content centre.
    cairo_translate(cr, 400 - 400 * k, 240 - 240 * k);
    // Together with the shift above, this leaves the point (400, 240) in place: 150 + 400 * 0.625
    // = 400 and 90 + 240 * 0.625 = 240.
    cairo_scale(cr, k, k);
    lib.drawFile(cr, "res/parental/parental_bg.jpg", 400 - 421.5, 240 - 279);
    lib.drawFile(cr, "res/parental/button_back.png", 400 - 421.5 + 20, 240 - 279 + 20);
    double h = 0;
    s.topCentre(m, "parents_" + lang, 400, -9, &h);
    s.topCentre(m, "access_" + lang, 400, 81, &h);
    // The task 7 + 8 with the first digit of the answer typed.
    struct Part {
        std::string name;
        // gap is the space before the part; y is its offset from the top of the row.
        double gap, y;
    };
    const Part row[] = {{"p7", 0, 0},
                        {"plus", 10, 10},
                        {"p8", 10, 0},
                        {"equal", 20, 20},
                        {"parental_rect", 20, -20}};
    double width = 0;
    std::vector<double> xs;
    // Collects left edges relative to the start of the row. The row can be centred only
    // afterwards, when width holds the whole sum.
    for (const Part& p : row) {
        xs.push_back(width + p.gap);
        width += p.gap + s.width(m, p.name);
    }
    const double left = 400 - width / 2, top = 181 + 20;
    for (size_t i = 0; i < 5; ++i) s.at(m, row[i].name, left + xs[i], top + row[i].y);
    // The typed digit lies over "parental_rect", the fifth part, and so is drawn after it.
    s.at(m, "p1", left + xs[4] + 15, top);
    // Five keys span four steps of 90 plus a last key of 74, 434 in all, which puts the first one
    // at x 183.
    const double kx = 400 - (4 * 90 + 74) / 2.0;
    const int keys[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    for (int i = 1; i <= 10; ++i) {
        // Keys 1 to 5 form the upper row and 6 to 9 and 0 the lower. The tenth is "nb_0", at 4 *
        // 90 = 360 from the left.
        const double x = i <= 5 ? (i - 1) * 90 : (i - 6) * 90;
        const double y = i <= 5 ? 0 : 86;
        s.at(m, "nb_" + std::to_string(keys[i - 1]), kx + x, 301 + y);
    }
    cairo_restore(cr);
}

bool save(Screen& s, const std::string& file, std::string* error) {
    cairo_surface_flush(s.surface());
    return savePng(s.surface(), file, error);
}

}  // namespace

// Stops at the first file that cannot be written and keeps those already done. It does not create
// dir; main does so before the call.
bool writeMockups(const std::string& artDir, const std::vector<Sheet>& sheets,
                  const std::string& dir, std::string* error) {
    Library lib(artDir, sheets);
    // Each grid holds one screen in all ten languages, five across.
    auto grid = [&](const std::string& name,
                    const std::function<void(Screen&, const std::string&)>& paint) {
        cairo_surface_t* g = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 5 * 800, 2 * 480);
        cairo_t* cr = cairo_create(g);
        for (size_t i = 0; i < kLanguages.size(); ++i) {
            // A new Screen for each language, so nothing carries over from the one before.
            Screen s(lib);
            paint(s, kLanguages[i]);
            cairo_surface_flush(s.surface());
            const std::string one =
                dir + "/" + name.substr(0, name.size() - 4) + "-" + kLanguages[i] + ".png";
            if (!savePng(s.surface(), one, error)) return false;
            // Integer division picks the row: language 7 goes to column 2 of row 1, at (1600,
            // 480).
            cairo_set_source_surface(cr, s.surface(), double(i % 5) * 800, double(i / 5) * 480);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        const bool ok = savePng(g, dir + "/" + name, error);
        cairo_surface_destroy(g);
        return ok;
    };
    // The && chain skips the remaining grids after a failure, so error keeps the message of the
    // grid that failed.
    bool ok =
        grid("mock-main.png", [&](Screen& s, const std::string& l) { mainScreen(s, l, true); }) &&
        grid("mock-settings.png",
             [&](Screen& s, const std::string& l) {
                 mainScreen(s, l, false);
                 settingsPanel(s, l);
             }) &&
        grid("mock-packs.png", [&](Screen& s, const std::string& l) { packsScreen(s, l); }) &&
        grid("mock-parental.png", [&](Screen& s, const std::string& l) {
            mainScreen(s, l, true);
            parentalGate(lib, s, l);
        });
    if (!ok) return false;
    {
        Screen s(lib);
        mainScreen(s, "en", false);
        aboutPanel(s);
        if (!save(s, dir + "/mock-about.png", error)) return false;
    }
    {
        // Eyelids shut (frame 1 of the blink) and the door at its fourth frame.
        Screen s(lib);
        mainScreen(s, "en", true);
        cairo_t* cr = s.cr();
        cairo_save(cr);
        cairo_rectangle(cr, 254, 105, 70, 50);
        cairo_clip(cr);
        lib.drawFile(cr, "res/mainscreen/tex_veki.png", 254, 105);
        // Lifts the eyelid clip; otherwise the door would be cut to that small rectangle.
        cairo_restore(cr);
        cairo_save(cr);
        cairo_rectangle(cr, 407, 321, 151, 127);
        cairo_clip(cr);
        // Moves the image 461 left and 2 up from the door's place, so that its part starting at
        // (461, 2) shows through the clip.
        lib.drawFile(cr, "res/mainscreen/tex_door.png", 407 - 461, 321 - 2);
        cairo_restore(cr);
        if (!save(s, dir + "/mock-main-blink-door.png", error)) return false;
    }
    // Each count must stay within the 16 that levelsScreen can place.
    for (const auto& [pack, levels] : std::vector<std::pair<std::string, int>>{
             {"color", 12}, {"right", 12}, {"simple", 16}, {"symmetry", 16}}) {
        Screen s(lib);
        levelsScreen(lib, s, pack, levels);
        if (!save(s, dir + "/mock-levels-" + pack + ".png", error)) return false;
    }
    return true;
}

}  // namespace textgen
