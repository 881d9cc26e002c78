/*
 * Draws the frames of a sheet into a cairo surface and stores the result as PNG at scales 1 and 2,
 * with a JSON index beside them. writeSheet calls renderSheet once per scale and then builds the
 * index from the same frame rectangles, so packing must have set the positions before either runs.
 * The first failure ends the work, and files written before it stay on disk.
 */
#include "sheet.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace textgen {

std::string Sheet::pathStem() const {
    std::string s = module;
    std::replace(s.begin(), s.end(), '.', '/');
    return s;
}

const Frame* Sheet::find(const std::string& name) const {
    for (const Frame& f : frames)
        if (f.name == name) return &f;
    return nullptr;
}

cairo_surface_t* renderSheet(const Sheet& sheet, double scale, std::string* error) {
    cairo_surface_t* surf = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(sheet.w * scale), static_cast<int>(sheet.h * scale));
    cairo_t* cr = cairo_create(surf);
    bool ok = true;
    for (const Frame& f : sheet.frames) {
        // The save and restore pair keeps the clip and shift of one frame from reaching the next.
        // Scaling comes first, so the rectangle, the clip and the drawing all stay in content
        // units at both sizes.
        cairo_save(cr);
        cairo_scale(cr, scale, scale);
        cairo_rectangle(cr, f.x, f.y, f.w, f.h);
        cairo_clip(cr);
        cairo_translate(cr, f.x, f.y);
        std::string err;
        if (f.draw && !f.draw(cr, &err)) {
            if (error) *error = sheet.module + " frame " + f.name + ": " + err;
            ok = false;
        }
        cairo_restore(cr);
        if (!ok) break;
    }
    cairo_destroy(cr);
    if (!ok) {
        cairo_surface_destroy(surf);
        return nullptr;
    }
    // The caller owns the returned surface and must destroy it, as writeSheet does right after
    // saving.
    cairo_surface_flush(surf);
    return surf;
}

bool writeSheet(const Sheet& sheet, const std::string& resDir, std::string* error) {
    namespace fs = std::filesystem;
    const fs::path stem = fs::path(resDir) / sheet.pathStem();
    fs::create_directories(stem.parent_path());
    for (double scale : {1.0, 2.0}) {
        cairo_surface_t* surf = renderSheet(sheet, scale, error);
        if (!surf) return false;
        const std::string file = stem.string() + (scale == 1.0 ? ".png" : "@2x.png");
        const cairo_status_t st = cairo_surface_write_to_png(surf, file.c_str());
        cairo_surface_destroy(surf);
        if (st != CAIRO_STATUS_SUCCESS) {
            if (error) *error = file + ": " + cairo_status_to_string(st);
            return false;
        }
    }
    nlohmann::ordered_json j;
    j["frames"] = nlohmann::json::array();
    j["frameIndex"] = nlohmann::ordered_json::object();
    int n = 1;
    for (const Frame& f : sheet.frames) {
        j["frames"].push_back({{"x", f.x}, {"y", f.y}, {"width", f.w}, {"height", f.h}});
        // Indices count from 1 in frame order, so the first entry of "frames" has index 1.
        j["frameIndex"][f.name] = n++;
    }
    j["sheetContentWidth"] = sheet.w;
    j["sheetContentHeight"] = sheet.h;
    std::ofstream out(stem.string() + ".json");
    out << j.dump(1) << "\n";
    if (!out) {
        if (error) *error = stem.string() + ".json: cannot write";
        return false;
    }
    return true;
}

}  // namespace textgen
