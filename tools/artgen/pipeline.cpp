#include "tools/artgen/pipeline.h"

#include <pango/pangocairo.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include "tools/artgen/manifest.h"
#include "tools/artgen/raster.h"
#include "tools/artgen/shared_art.h"
#include "tools/artgen/util.h"

namespace artgen {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
double since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

void runParallel(std::vector<std::function<void()>>& jobs, int threads) {
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (size_t i; (i = next++) < jobs.size();) jobs[i]();
        });
    for (auto& th : pool) th.join();
}

uint64_t selfHash() {
    // A new generator redoes everything it made before.
    try {
        return hashBytes(readFile("/proc/self/exe"));
    } catch (const ArtError&) {
        return 0;
    }
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, int size) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font =
        pango_font_description_from_string(("Sans Bold " + std::to_string(size)).c_str());
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
}

// One picture of the contact sheet; `pieces` < 0 when it has no picture yet.
struct SheetCell {
    std::string pack, level;
    int pieces = -1;
};

// A band per pack, three pictures a row, each as the engine first draws it (half size, and a
// crop at 2x pixel for pixel) and finished.
void writeContactSheet(const fs::path& thumbs, const fs::path& out,
                       const std::vector<SheetCell>& cells) {
    const double s = 0.5;
    const int pw = int(532 * s), ph = int(374 * s), pad = 14, label = 28, band = 36;
    const int cellW = 3 * pw + 4 * pad, cellH = ph + label + 2 * pad, cols = 3;
    std::vector<std::string> packNames;
    for (const auto& c : cells)
        if (std::find(packNames.begin(), packNames.end(), c.pack) == packNames.end())
            packNames.push_back(c.pack);
    int height = 0;
    for (const auto& pn : packNames) {
        int n = int(std::count_if(cells.begin(), cells.end(),
                                  [&](const SheetCell& c) { return c.pack == pn; }));
        height += band + std::max(1, (n + cols - 1) / cols) * cellH;
    }
    Rgba sheet(cols * cellW, std::max(1, height));
    CairoView v(sheet);
    cairo_set_source_rgb(v.cr, 0.93, 0.94, 0.96);
    cairo_paint(v.cr);
    int top = 0;
    for (const auto& pn : packNames) {
        std::vector<const SheetCell*> line;
        int have = 0, pieces = 0;
        for (const auto& c : cells)
            if (c.pack == pn) {
                line.push_back(&c);
                if (c.pieces >= 0) {
                    ++have;
                    pieces += c.pieces;
                }
            }
        cairo_set_source_rgb(v.cr, 0.15, 0.12, 0.2);
        drawText(v.cr,
                 pn + " pack: " + std::to_string(have) + " of " + std::to_string(line.size()) +
                     " pictures, " + std::to_string(pieces) + " pieces",
                 pad, top + pad / 2, 16);
        top += band;
        for (size_t i = 0; i < line.size(); ++i) {
            const SheetCell& c = *line[i];
            int cx = int(i % cols) * cellW, cy = top + int(i / cols) * cellH;
            cairo_set_source_rgb(v.cr, 0.15, 0.12, 0.2);
            std::string caption = pn + "." + c.level + "  (no picture yet)";
            if (c.pieces >= 0)
                caption = pn + "." + c.level + "  ·  " + std::to_string(c.pieces) + " pieces  ·  " +
                          findPack(pn)->views;
            drawText(v.cr, caption, cx + pad, cy + pad / 2, 13);
            if (c.pieces < 0) continue;
            const char* which[3] = {"_first.png", "_first2x.png", "_end.png"};
            for (int k = 0; k < 3; ++k) {
                Rgba img;
                try {
                    img = decodePng(readFile(thumbs / (pn + "_" + c.level + which[k])));
                } catch (const ArtError&) {
                    continue;
                }
                const double scale = k == 1 ? findPack(pn)->middleScale : s;
                CairoView src(img);
                cairo_save(v.cr);
                cairo_translate(v.cr, cx + pad + k * (pw + pad), cy + label + pad);
                cairo_rectangle(v.cr, 0, 0, pw, ph);
                cairo_clip(v.cr);
                cairo_scale(v.cr, scale, scale);
                cairo_set_source_surface(v.cr, src.surface, 0, 0);
                cairo_pattern_set_filter(cairo_get_source(v.cr),
                                         k == 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
                cairo_paint(v.cr);
                cairo_restore(v.cr);
            }
        }
        top += std::max(1, int(line.size() + cols - 1) / cols) * cellH;
    }
    cairo_surface_flush(v.surface);
    writeFileIfChanged(out, encodePng(sheet));
}

}  // namespace

std::string piecesInclude(const std::string& pack, const std::vector<LevelResult>& levels,
                          const std::vector<std::string>& missing) {
    std::ostringstream s;
    s << "// Generated by tools/artgen from the " << pack << " pack's pictures. Do not edit.\n"
      << "// ZOLVY_PIECE(pack, level, group, path, w, h, x, y)\n";
    for (const auto& m : missing) s << "// " << m << ": no picture yet\n";
    for (const auto& l : levels)
        for (const auto& p : l.pieces)
            s << "ZOLVY_PIECE(\"" << pack << "\", \"" << l.level << "\", \"" << p.group << "\", \""
              << p.path << "\", " << p.w << ", " << p.h << ", " << p.x << ", " << p.y << ")\n";
    return s.str();
}

std::vector<std::string> runPipeline(const Options& o) {
    const auto t0 = Clock::now();
    std::vector<std::string> faults;
    std::mutex mu;
    auto fault = [&](const std::string& f) {
        std::lock_guard<std::mutex> lock(mu);
        faults.push_back(f);
    };
    const int threads =
        o.jobs > 0 ? o.jobs : int(std::max(1u, std::thread::hardware_concurrency()));
    fs::create_directories(o.res);
    fs::create_directories(o.gen);
    fs::create_directories(o.cache);

    Manifests m;
    try {
        m = loadManifests(o.art);
    } catch (const ArtError& e) {
        return {e.what()};
    }

    // What was made from which sources, so an unchanged source is not made again.
    const fs::path statePath = o.cache / "state.json";
    nlohmann::json state = nlohmann::json::object(), newState = nlohmann::json::object();
    try {
        state = nlohmann::json::parse(readFile(statePath));
    } catch (...) {
        state = nlohmann::json::object();
    }
    const uint64_t salt = selfHash();
    auto upToDate = [&](const std::string& key, const std::string& hash,
                        const std::vector<fs::path>& outs) {
        if (!state.contains(key) || state[key] != hash) return false;
        for (const auto& p : outs)
            if (!fs::exists(p)) return false;
        return true;
    };

    std::vector<std::function<void()>> jobs;
    int imagesMade = 0;
    std::vector<std::pair<std::string, std::string>> done;  // key, hash
    for (const auto& img : m.images) {
        std::string src;
        try {
            src = readFile(o.art / img.src);
        } catch (const ArtError&) {
            faults.push_back(img.manifest + " image \"" + img.out + "\": source " + img.src +
                             " is missing");
            continue;
        }
        std::string key = "image:" + img.out;
        std::string hash =
            hexHash(hashBytes(src, salt ^ (uint64_t(img.w) << 32 | uint32_t(img.h))));
        if (upToDate(key, hash, {o.res / img.out, o.res / at2x(img.out)})) {
            newState[key] = hash;
            continue;
        }
        ++imagesMade;
        jobs.push_back([&, img, key, hash] {
            try {
                renderImage(img, o.art, o.res);
                std::lock_guard<std::mutex> lock(mu);
                done.push_back({key, hash});
            } catch (const std::exception& e) {
                fault(e.what());
            }
        });
    }

    // Each pack's results; the list is complete before any job runs, so jobs may hold on to it.
    struct PackRun {
        const PackSpec* pack;
        std::vector<LevelResult> levels;
        std::vector<std::string> missing;
        int made = 0;
    };
    std::vector<PackRun> runs;
    for (const PackSpec* p : packs()) runs.push_back({p, {}, {}, 0});
    std::vector<std::string> warnings;
    for (PackRun& run : runs) {
        const PackSpec& pack = *run.pack;
        for (const auto& spec : pack.levels) {
            const std::string id = pack.name + "." + spec.level;
            fs::path svgPath = o.art / pack.name / spec.level / "picture.svg";
            if (!fs::exists(svgPath)) {
                run.missing.push_back(spec.level);
                warnings.push_back(id + ": art/" + pack.name + "/" + spec.level +
                                   "/picture.svg does not exist yet; level skipped");
                continue;
            }
            std::string src = readFile(svgPath);
            std::string key = "level:" + id;
            std::string hash = hexHash(hashBytes(src, salt));
            const std::string stem = pack.name + "_" + spec.level;
            fs::path resultPath = o.cache / (stem + ".json");
            std::vector<fs::path> outs{resultPath, o.cache / (stem + "_first.png"),
                                       o.cache / (stem + "_first2x.png"),
                                       o.cache / (stem + "_end.png")};
            for (const auto& rel :
                 pack.outputs ? pack.outputs(pack, spec) : levelOutputs(pack, spec))
                outs.push_back(o.res / rel);
            if (upToDate(key, hash, outs)) {
                try {
                    run.levels.push_back(
                        levelFromJson(nlohmann::json::parse(readFile(resultPath))));
                    newState[key] = hash;
                    continue;
                } catch (...) {
                }
            }
            ++run.made;
            jobs.push_back([&, &pack = pack, spec, src, key, hash, resultPath, id] {
                try {
                    const LevelPaths paths{o.res, o.cache};
                    LevelResult r = pack.builder ? pack.builder(pack, spec, src, paths)
                                                 : buildLevel(pack, spec, src, paths);
                    writeFileIfChanged(resultPath, toJson(r).dump(1));
                    std::lock_guard<std::mutex> lock(mu);
                    run.levels.push_back(r);
                    done.push_back({key, hash});
                } catch (const std::exception& e) {
                    fault(pack.name + "." + e.what());
                }
            });
        }
    }
    // Levels take longest: start them first.
    std::reverse(jobs.begin(), jobs.end());
    const auto tJobs = Clock::now();
    runParallel(jobs, threads);
    const double jobSeconds = since(tJobs);

    for (const auto& c : m.copies) {
        try {
            writeFileIfChanged(o.res / c.out, readFile(o.art / c.src));
        } catch (const ArtError&) {
            faults.push_back(c.manifest + " copy \"" + c.out + "\": source " + c.src +
                             " is missing");
        }
    }
    if (faults.empty()) {
        try {
            writeDescriptors(m, o.res);
        } catch (const ArtError& e) {
            faults.push_back(e.what());
        }
    }
    for (const auto& f : checkImageSizes(m, o.res)) faults.push_back(f);
    for (const auto& f : checkSharedArt(o.res, warnings)) faults.push_back(f);

    std::vector<SheetCell> cells;
    for (PackRun& run : runs) {
        const PackSpec& pack = *run.pack;
        std::sort(run.levels.begin(), run.levels.end(),
                  [](const LevelResult& a, const LevelResult& b) { return a.level < b.level; });
        int pieces = 0;
        for (const auto& l : run.levels) {
            for (const auto& f : checkRecords(pack, *pack.findLevel(l.level), l.pieces))
                faults.push_back(pack.name + "." + f);
            for (const auto& w : l.warnings) warnings.push_back(pack.name + "." + w);
            pieces += int(l.pieces.size());
        }
        if (run.missing.empty() && pieces != pack.total)
            faults.push_back(pack.name + ": " + std::to_string(pieces) +
                             " pieces in all, the pack counts " + std::to_string(pack.total));
        if (pack.finish && run.missing.empty())
            for (const auto& f : pack.finish(pack, o.art, o.res)) faults.push_back(f);
        writeFileIfChanged(o.gen / ("pieces_" + pack.name + ".inc"),
                           piecesInclude(pack.name, run.levels, run.missing));
        for (const auto& spec : pack.levels) {
            SheetCell c{pack.name, spec.level, -1};
            for (const auto& l : run.levels)
                if (l.level == spec.level) c.pieces = int(l.pieces.size());
            cells.push_back(c);
        }
    }
    writeContactSheet(o.cache, o.res / "contact-sheet.png", cells);

    std::ostringstream rep;
    rep << "artgen report\n\n";
    rep << "manifest images: " << m.images.size() << " (" << imagesMade
        << " made this run), copies: " << m.copies.size()
        << ", descriptors: " << m.descriptors.size() << "\n";
    for (const PackRun& run : runs) {
        int pieces = 0;
        for (const auto& l : run.levels) pieces += int(l.pieces.size());
        rep << "\n"
            << run.pack->name << " pack: " << run.levels.size() << " of " << run.pack->levels.size()
            << " pictures, " << pieces << " pieces (pack total " << run.pack->total << "), "
            << run.made << " made this run\n";
        rep << "level  pieces  smallest side  under 30 units  crumbs joined  seconds\n";
        for (const auto& l : run.levels) {
            char line[160];
            std::snprintf(line, sizeof line, "%-6s %6zu %14d %15d %14d %8.2f\n", l.level.c_str(),
                          l.pieces.size(), l.minSide, l.smallPieces, l.crumbs, l.seconds);
            rep << line;
        }
        for (const auto& mm : run.missing) rep << mm << "     no picture yet\n";
        for (const auto& l : run.levels)
            if (!l.small.empty()) {
                rep << "\n" << l.level << " pieces under 30 units across:";
                for (const auto& sp : l.small) rep << "  " << sp;
                rep << "\n";
            }
    }
    rep << "\nthreads: " << threads << ", jobs " << jobSeconds << " s, whole run " << since(t0)
        << " s\n";
    if (!warnings.empty()) {
        rep << "\nwarnings:\n";
        for (const auto& w : warnings) rep << "  " << w << "\n";
    }
    if (!faults.empty()) {
        rep << "\nfaults:\n";
        for (const auto& f : faults) rep << "  " << f << "\n";
    }
    writeFileIfChanged(o.res / "artgen-report.txt", rep.str());
    for (const auto& w : warnings) std::cerr << "artgen: warning: " << w << "\n";

    // Only what was made and checked is remembered.
    for (const auto& [k, h] : done) newState[k] = h;
    // A failing level must be made again next time.
    for (const PackSpec* p : packs())
        for (const auto& l : p->levels)
            for (const auto& f : faults)
                if (f.rfind(p->name + "." + l.level, 0) == 0)
                    newState.erase("level:" + p->name + "." + l.level);
    writeFileIfChanged(statePath, newState.dump(1));
    return faults;
}

}  // namespace artgen
