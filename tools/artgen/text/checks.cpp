/*
 * Compares generated output with requirements written down here as tables, and appends one message
 * per mismatch instead of stopping at the first. Sheet needs come from a table that is rebuilt for
 * each run, then held against the descriptor files on disk; image lists are held against the
 * manifests, and wordings against the loaded table. The three public checks share nothing but the
 * caller's error list, which they extend and do not clear, so they can run in any order. The sheet
 * check reads files under the resource folder, so these must be written first.
 */
#include "checks.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "natural.h"

namespace textgen {

using nlohmann::json;

namespace {

// Both ends belong to the range: 25 to 68 accepts 25 and 68 and rejects 24 and 69.
struct Range {
    int lo, hi;
    bool holds(int v) const { return v >= lo && v <= hi; }
};

// A side left unset accepts any size, so a frame given by name alone only has to exist.
struct NeedFrame {
    std::string name;
    std::optional<Range> w, h;
};

// One required sheet. The dotted module name also gives the file path, through moduleFile.
struct NeedSheet {
    std::string module;
    int texW = 0, texH = 0;  // 0: any
    std::vector<NeedFrame> frames;
    bool exact = false;  // the sheet holds these frames and no others
};

// An exact size written as a range with equal ends, so fixed and variable sizes pass through the
// same test.
Range one(int v) {
    return {v, v};
}

// The table is the contract with the screens: a frame, size or texture that changes there has to
// change here too. Frame names must stay distinct within an exact sheet, because its closing test
// compares counts.
std::vector<NeedSheet> needs() {
    std::vector<NeedSheet> out;
    NeedSheet main{"res.mainscreen.mainscreen_atlas", 489, 728, {}, false};
    // The inner sum has to come first: it makes a std::string, while base + "_" would add two char
    // pointers and not compile. For language en the first name is about_txt_en.
    for (const char* base :
         {"about_txt", "like_txt", "settings_txt", "music_txt", "lang_txt", "reset_txt"})
        for (const std::string& lang : kLanguages) main.frames.push_back({base + ("_" + lang)});
    // These frames are named by the bare language code, with no prefix.
    for (const std::string& lang : kLanguages) main.frames.push_back({lang});
    for (const char* n :
         {"gear", "txt_title", "txt_support", "txt_copy", "txt_download", "txt_url", "txt_email"})
        main.frames.push_back({n});
    out.push_back(main);

    // Heights may vary from 25 to 68 with the wording, while widths are left open. The sheet is
    // exact, so a fifth pack needs its name added here as well.
    NeedSheet packs{"res.packsscreen.packsscreen_atlas", 492, 463, {}, true};
    for (const char* pack : {"color", "symmetry", "simple", "right"})
        for (const std::string& lang : kLanguages)
            packs.frames.push_back(
                {std::string("txt_") + pack + "_" + lang, std::nullopt, Range{25, 68}});
    out.push_back(packs);

    // Wordings get ranges because their size depends on the language, while the signs and the
    // rectangle have one fixed size each.
    NeedSheet gate{"res.parental.parental_atlas", 994, 627, {}, true};
    for (const std::string& lang : kLanguages) {
        gate.frames.push_back({"parents_" + lang, Range{277, 594}, one(69)});
        gate.frames.push_back({"access_" + lang, Range{316, 513}, Range{26, 51}});
    }
    // Each digit is needed twice, under p and under nb_, with different size limits: p0 may be 30
    // to 60 wide, nb_0 must be 74.
    for (int d = 0; d <= 9; ++d) {
        gate.frames.push_back({"p" + std::to_string(d), Range{30, 60}, Range{70, 75}});
        gate.frames.push_back({"nb_" + std::to_string(d), one(74), Range{75, 76}});
    }
    gate.frames.push_back({"plus", one(55), one(56)});
    gate.frames.push_back({"mul", one(55), one(55)});
    gate.frames.push_back({"equal", one(55), one(31)});
    gate.frames.push_back({"parental_rect", one(149), one(108)});
    out.push_back(gate);

    // The level grid lays numbers out by these widths without measuring the images.
    NeedSheet nums{"res.levelsscreen.nums_atlas", 165, 25, {}, true};
    // Indexed by digit, so the order matters. The widths add up to 143; with nine gaps of 2 and a
    // border of 2 at both ends that makes 165, the texture width asked for above. The tallest
    // digit, 21, plus two borders gives the height 25. Changing a digit therefore usually means
    // changing the texture size too.
    const int widths[] = {16, 8, 14, 14, 17, 15, 15, 13, 16, 15};
    const int heights[] = {20, 20, 20, 20, 21, 20, 21, 20, 20, 20};
    for (int d = 0; d <= 9; ++d)
        nums.frames.push_back({"num_" + std::to_string(d), one(widths[d]), one(heights[d])});
    out.push_back(nums);

    // Tiles are square, so one number serves as both width and height.
    struct Pack {
        const char* name;
        int levels, tile, texW, texH;
    };
    // The texture sizes follow from the tiles: color has 4 columns, 4 * 129 + 3 * 2 + 2 * 2 = 526,
    // and 3 rows, 3 * 129 + 2 * 2 + 2 * 2 = 395. The zeros for symmetry switch off only the
    // texture size test; its 16 tiles are still checked by name, size and count.
    for (const Pack& p : {Pack{"color", 12, 129, 526, 395}, Pack{"right", 12, 130, 530, 398},
                          Pack{"simple", 16, 129, 788, 395}, Pack{"symmetry", 16, 129, 0, 0}}) {
        // The pack name goes in twice, as folder and as part of the file name: color gives
        // res.levelsscreen.color.levelsscreen_color_atlas.
        NeedSheet tiles{
            std::string("res.levelsscreen.") + p.name + ".levelsscreen_" + p.name + "_atlas",
            p.texW,
            p.texH,
            {},
            true};
        for (int i = 1; i <= p.levels; ++i) {
            char nn[16];
            // Level numbers are padded to two digits, so level 1 is frame 01 and level 12 is frame
            // 12.
            std::snprintf(nn, sizeof nn, "%02d", i);
            tiles.frames.push_back({nn, one(p.tile), one(p.tile)});
        }
        out.push_back(tiles);
    }
    return out;
}

// An empty result means the reason is already in errors, so callers just skip the item. The text
// in what opens the message and tells which sheet or area was being read.
std::optional<json> readJson(const std::filesystem::path& p, std::vector<std::string>& errors,
                             const std::string& what) {
    std::ifstream in(p);
    if (!in) {
        errors.push_back(what + ": missing " + p.string());
        return std::nullopt;
    }
    // The parser throws on malformed or empty input; catching it here turns one bad file into a
    // message and lets the other files still be checked.
    try {
        return json::parse(in);
    } catch (const std::exception& e) {
        errors.push_back(what + ": " + p.string() + " is not JSON: " + e.what());
        return std::nullopt;
    }
}

// Turns res.parental.parental_atlas into res/parental/parental_atlas. The extension is left to the
// caller, since one stem serves the descriptor and both textures.
std::string moduleFile(const std::string& module) {
    std::string s = module;
    std::replace(s.begin(), s.end(), '.', '/');
    return s;
}

}  // namespace

void checkSheets(const std::string& resDir, std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    for (const NeedSheet& need : needs()) {
        const std::string& m = need.module;
        // The module name already starts with res, so resDir is the folder that contains res, not
        // res itself.
        const fs::path stem = fs::path(resDir) / moduleFile(m);
        auto j = readJson(stem.string() + ".json", errors, m);
        // Without a descriptor there is nothing to compare, so the remaining tests of this sheet
        // are skipped, the one for its textures included.
        if (!j) continue;
        // Only the presence of the two textures is tested; the sizes compared below are those the
        // descriptor states.
        for (const char* png : {".png", "@2x.png"})
            if (!fs::exists(stem.string() + png))
                errors.push_back(m + ": missing texture " + stem.string() + png);
        // A missing size reads as 0. It then fails the comparison for sheets with a fixed size,
        // and every frame fails the border test.
        const int tw = j->value("sheetContentWidth", 0), th = j->value("sheetContentHeight", 0);
        // A zero texW turns off the whole comparison, height included, so a height given alone
        // would have no effect.
        if (need.texW && (tw != need.texW || th != need.texH))
            errors.push_back(m + ": texture is " + std::to_string(tw) + " x " + std::to_string(th) +
                             ", the screen needs " + std::to_string(need.texW) + " x " +
                             std::to_string(need.texH));
        const json frames = j->value("frames", json::array());
        const json index = j->value("frameIndex", json::object());
        // Numbers run 1..N in natural name order; every rectangle lies inside, none overlap.
        std::vector<std::pair<std::string, int>> names;
        for (auto it = index.begin(); it != index.end(); ++it)
            names.push_back({it.key(), it.value().get<int>()});
        // Together with the numbering test below this proves that names and rectangles pair up one
        // to one.
        if (names.size() != frames.size())
            errors.push_back(m + ": " + std::to_string(names.size()) + " names for " +
                             std::to_string(frames.size()) + " frames");
        std::sort(names.begin(), names.end(),
                  [](const auto& a, const auto& b) { return naturalLess(a.first, b.first); });
        // The name at sorted position i must carry number i + 1, so the first is 1. A gap, a
        // duplicate or a swapped pair shows up as at least one wrong number.
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i].second != static_cast<int>(i) + 1)
                errors.push_back(m + ": frame " + names[i].first + " is numbered " +
                                 std::to_string(names[i].second) + ", natural order gives " +
                                 std::to_string(i + 1));
        // Frame numbers start at 1 and the array at 0. Since at() is given an unchecked number
        // here, callers must test the range 1 to frames.size() first.
        auto rect = [&](int n) { return frames.at(static_cast<size_t>(n - 1)); };
        for (size_t a = 0; a < names.size(); ++a) {
            // A number out of range has already been reported, either by the numbering test or, if
            // it matches its position, by the count test. It is skipped here only because it has
            // no rectangle to look up.
            if (names[a].second < 1 || names[a].second > static_cast<int>(frames.size())) continue;
            const json r = rect(names[a].second);
            const int x = r["x"], y = r["y"], w = r["width"], h = r["height"];
            // Two pixels stay free along every edge. In a texture 165 wide, x starts at 2 or more
            // and x + w reaches 163 at most.
            if (x < 2 || y < 2 || x + w > tw - 2 || y + h > th - 2)
                errors.push_back(m + ": frame " + names[a].first + " leaves the texture border");
            // Starting after a visits each pair once, so two frames that collide give one message,
            // not two.
            for (size_t b = a + 1; b < names.size(); ++b) {
                if (names[b].second < 1 || names[b].second > static_cast<int>(frames.size()))
                    continue;
                const json o = rect(names[b].second);
                const int ox = o["x"], oy = o["y"], ow = o["width"], oh = o["height"];
                // Each rectangle is widened by 2 before the overlap test, and both axes must
                // overlap for an error. With x = 2 and w = 10, a neighbour in the same row at 14
                // passes, as 14 < 14 is false, while one at 13 is reported.
                if (x < ox + ow + 2 && ox < x + w + 2 && y < oy + oh + 2 && oy < y + h + 2)
                    errors.push_back(m + ": frames " + names[a].first + " and " + names[b].first +
                                     " lie closer than 2 pixels");
            }
        }
        // The needed names are looked up one by one, so a missing frame does not hide a wrong size
        // in another.
        for (const NeedFrame& f : need.frames) {
            if (!index.contains(f.name)) {
                errors.push_back(m + ": no frame " + f.name);
                continue;
            }
            const int n = index[f.name];
            if (n < 1 || n > static_cast<int>(frames.size())) continue;
            const json r = rect(n);
            const int w = r["width"], h = r["height"];
            if ((f.w && !f.w->holds(w)) || (f.h && !f.h->holds(h)))
                errors.push_back(m + ": frame " + f.name + " is " + std::to_string(w) + " x " +
                                 std::to_string(h) + ", outside its size");
        }
        // Every needed name was looked up above, so an equal count leaves no room for extra
        // frames.
        if (need.exact && frames.size() != need.frames.size())
            errors.push_back(m + ": holds " + std::to_string(frames.size()) + " frames, not " +
                             std::to_string(need.frames.size()));
    }
}

void checkManifests(const std::string& artDir, std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    // The name is the key in an image list, the file is the path under which a manifest must
    // render it, and w and h are the size the screen expects.
    struct Img {
        std::string name, file;
        int w, h;
    };
    std::map<std::string, std::vector<Img>> lists;
    auto& main = lists["res.mainscreen.main"];
    // The path stays empty in this table because the loop below derives it from the name.
    const std::vector<Img> scenery = {
        {"back_main", "", 67, 67},    {"baloon", "", 157, 205},  {"bird", "", 51, 50},
        {"bird_cloud", "", 124, 109}, {"btn_about", "", 48, 53}, {"btn_mendrak", "", 291, 150},
        {"bubble", "", 633, 419},     {"check_off", "", 45, 45}, {"check_on", "", 45, 45},
        {"door1", "", 151, 127},      {"eyes", "", 50, 32},      {"gruz", "", 22, 69},
        {"head", "", 187, 124},       {"logo", "", 490, 204},    {"mailbox", "", 158, 160},
        {"molbert", "", 139, 186},    {"music_off", "", 60, 58}, {"music_on", "", 70, 68},
        {"reset", "", 46, 44},        {"settings", "", 67, 67},  {"tree", "", 854, 533},
        {"wormy", "", 25, 36},        {"wormy_eye", "", 15, 8}};
    // The copy is deliberate, as scenery is const: bird becomes res/mainscreen/tex_bird.png and is
    // then added to the list.
    for (Img i : scenery) {
        i.file = "res/mainscreen/tex_" + i.name + ".png";
        main.push_back(i);
    }
    lists["res.mainscreen.main1x"] = {{"bg", "res/mainscreen/tex_bg.png", 854, 602},
                                      {"cloud1", "res/mainscreen/tex_cloud1.png", 214, 66},
                                      {"cloud2", "res/mainscreen/tex_cloud2.png", 160, 72},
                                      {"cloud3", "res/mainscreen/tex_cloud3.png", 172, 62},
                                      {"cloud4", "res/mainscreen/tex_cloud4.png", 92, 46},
                                      {"cloud5", "res/mainscreen/tex_cloud5.png", 144, 62},
                                      {"cloud6", "res/mainscreen/tex_cloud6.png", 116, 36}};
    lists["res.packsscreen.packsscreen"] = {
        {"bg", "res/packsscreen/tex_bg.jpg", 854, 602},
        {"color", "res/packsscreen/tex_color.png", 233, 187},
        {"symmetry", "res/packsscreen/tex_symmetry.png", 243, 182},
        {"simple", "res/packsscreen/tex_simple.png", 251, 187},
        {"right", "res/packsscreen/tex_right.png", 225, 199}};
    lists["res.levelsscreen.levelsscreen"] = {
        {"locked", "res/levelsscreen/tex_locked.png", 120, 120},
        {"star_circle", "res/levelsscreen/tex_star_circle.png", 93, 93},
        {"star_gold", "res/levelsscreen/tex_star_gold.png", 30, 29},
        {"stars_gray", "res/levelsscreen/tex_stars_gray.png", 88, 25}};
    for (const char* pack : {"color", "right", "simple", "symmetry"})
        lists[std::string("res.levelsscreen.") + pack + ".ls" + pack + "_bg"] = {
            {"bg", std::string("res/levelsscreen/") + pack + "/tex_bg.jpg", 854, 602}};
    // Files the screens open directly, not through a list.
    const std::vector<Img> files = {{"", "res/mainscreen/tex_door.png", 767, 131},
                                    {"", "res/mainscreen/tex_veki.png", 141, 50},
                                    {"", "res/parental/parental_bg.jpg", 843, 558},
                                    {"", "res/parental/button_back.png", 89, 89}};

    // The key is the output path, so rows from all areas land in one map and a later row with the
    // same path replaces the earlier one.
    std::map<std::string, json> rendered;   // out -> image row of a manifest
    std::map<std::string, json> described;  // module -> images
    // All manifests are read before anything is looked up, so a list may use a file that another
    // area renders. If one cannot be read, its images are also reported further down as not
    // rendered or not listed.
    for (const char* area : {"mainscreen", "packsscreen", "levelsscreen", "parental"}) {
        const fs::path p = fs::path(artDir) / area / "images.json";
        auto j = readJson(p, errors, std::string("art/") + area);
        if (!j) continue;
        for (const json& img : j->value("images", json::array())) {
            const std::string out = img.value("out", "");
            rendered[out] = img;
            const fs::path src = fs::path(artDir) / img.value("src", "");
            if (!fs::exists(src))
                errors.push_back(std::string("art/") + area + ": " + out + " has no source " +
                                 src.string());
        }
        for (const json& d : j->value("descriptors", json::array()))
            described[d.value("module", "")] = d.value("images", json::object());
    }
    // Compares the size the manifest asks for, without opening the rendered image. A missing w or
    // h counts as 0 and is reported as a wrong size.
    auto checkFile = [&](const std::string& what, const Img& i) {
        auto r = rendered.find(i.file);
        if (r == rendered.end()) {
            errors.push_back(what + ": nothing renders " + i.file);
            return;
        }
        if (r->second.value("w", 0) != i.w || r->second.value("h", 0) != i.h)
            errors.push_back(what + ": " + i.file + " renders at " +
                             std::to_string(r->second.value("w", 0)) + " x " +
                             std::to_string(r->second.value("h", 0)) + ", the screen shows it at " +
                             std::to_string(i.w) + " x " + std::to_string(i.h));
    };
    for (const auto& [module, imgs] : lists) {
        auto d = described.find(module);
        if (d == described.end()) {
            errors.push_back(module + ": no image list");
            continue;
        }
        for (const Img& i : imgs) {
            // This test must precede the lookup by name, because operator[] on a non-const json
            // object would insert a null for an absent key.
            if (!d->second.contains(i.name)) {
                errors.push_back(module + ": no image " + i.name);
                continue;
            }
            // A value that is not a string also counts as different, which is why the message
            // prints it with dump().
            if (d->second[i.name] != i.file)
                errors.push_back(module + ": image " + i.name + " is " + d->second[i.name].dump() +
                                 ", not " + i.file);
            // Runs even if the list names another path: the expected file is checked on its own,
            // so one image can give two messages.
            checkFile(module + " " + i.name, i);
        }
    }
    // These entries have no list name, so the path itself serves as the label.
    for (const Img& i : files) checkFile(i.file, i);
}

// Each pair of id and language is tested separately, so a row lacking two languages gives two
// messages. A new text id is covered only once it is added to this list.
void checkTexts(const Texts& texts, std::vector<std::string>& errors) {
    for (const char* id :
         {"about_txt", "like_txt", "settings_txt", "music_txt", "lang_txt", "reset_txt",
          "txt_color", "txt_right", "txt_simple", "txt_symmetry", "parents", "access", "label",
          "txt_title", "txt_support", "txt_copy", "txt_download", "txt_url", "txt_email"})
        for (const std::string& lang : kLanguages)
            if (texts.get(id, lang).empty())
                errors.push_back(std::string("art/text/texts.tsv: text ") + id + " has no " + lang +
                                 " wording");
}

}  // namespace textgen
