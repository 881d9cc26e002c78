/*
 * Holds the table of shared images that must exist under fixed names and sizes, and compares the
 * manifests on disk with it. checkSharedArt walks expectedLists, finds each list's manifest
 * through moduleToPath and compares every entry, then looks for the files of expectedFiles.
 * Problems inside a manifest that exists are returned as faults, while things not there yet are
 * appended to the caller's warnings, which are not cleared first. Both tables are built once, on
 * first use, and handed out by reference.
 */
#include "tools/artgen/shared_art.h"

#include <nlohmann/json.hpp>

#include "tools/artgen/raster.h"
#include "tools/artgen/util.h"

namespace artgen {

namespace fs = std::filesystem;

namespace {

std::vector<ExpectedList> makeLists() {
    ExpectedList common{"res.common",
                        {{"back", "res/tex_back.png", 77, 77},
                         {"back_red", "res/tex_back_red.png", 77, 77},
                         {"back_red_small", "res/tex_back_red_small.png", 50, 50},
                         {"close", "res/tex_close.png", 59, 59},
                         {"next", "res/tex_next.png", 58, 58},
                         {"repeat", "res/tex_repeat.png", 58, 58},
                         {"rays", "res/rays.png", 576, 587}}};
    ExpectedList paint{"res.paint.paint", {}};
    // Derives the path from the name, so "volk_head" expects res/paint/tex_volk_head.png. It fills
    // `paint` by reference, and the return statement copies that list, so every add has to come
    // before it.
    auto add = [&](const std::string& name, int w, int h) {
        paint.images.push_back({name, "res/paint/tex_" + name + ".png", w, h});
    };
    add("bubble", 77, 68);
    add("murlo", 303, 308);
    add("kolba_bottom", 55, 384);
    add("kolba_top", 41, 373);
    // Width and height by n - 1. The kras and n-kras images of a number share one size and v-kras
    // has its own: n = 1 gives 68 x 67 twice and 81 x 79 once.
    const int pot[10][2] = {{68, 67}, {72, 65}, {66, 71}, {70, 70}, {71, 66},
                            {68, 67}, {69, 68}, {69, 69}, {66, 65}, {67, 67}};
    const int big[10][2] = {{81, 79}, {84, 77}, {77, 83}, {82, 81}, {83, 78},
                            {79, 78}, {80, 79}, {80, 81}, {77, 77}, {79, 79}};
    for (int n = 1; n <= 10; ++n) {
        add("kras" + std::to_string(n), pot[n - 1][0], pot[n - 1][1]);
        add("n-kras" + std::to_string(n), pot[n - 1][0], pot[n - 1][1]);
        add("v-kras" + std::to_string(n), big[n - 1][0], big[n - 1][1]);
    }
    add("star_congrat", 47, 45);
    add("star_congrat_gray", 47, 45);
    add("star_off", 28, 28);
    add("star_on", 28, 28);
    add("tablo_congrat", 331, 375);
    add("tutor_bubble", 108, 108);
    add("tutor_hand", 85, 84);
    add("voda", 32, 32);
    add("voda_top", 32, 8);
    add("volk_eyes", 111, 47);
    add("volk_hand", 249, 426);
    add("volk_head", 367, 260);
    ExpectedList bg{"res.color.color_bg", {{"bg", "res/color/tex_bg.jpg", 854, 602}}};
    ExpectedList rightBg{"res.right.right_bg", {{"bg", "res/right/tex_bg.jpg", 854, 602}}};
    ExpectedList symmetryBg{"res.symmetry.symmetry_bg",
                            {{"bg", "res/symmetry/tex_bg.jpg", 854, 602}}};
    return {common, paint, bg, rightBg, symmetryBg};
}

}  // namespace

const std::vector<ExpectedList>& expectedLists() {
    static const std::vector<ExpectedList> lists = makeLists();
    return lists;
}

const std::vector<std::string>& expectedFiles() {
    static const std::vector<std::string> files = {
        "res/gfx_particles/bubble.png",  "res/gfx_particles/spark.png",
        "res/paint/anim_volk_head.json", "res/right/l10/water1.png",
        "res/right/l10/water8.png",      "res/right/l10/smoke.png"};
    return files;
}

std::vector<std::string> checkSharedArt(const fs::path& resDir,
                                        std::vector<std::string>& warnings) {
    std::vector<std::string> faults;
    for (const auto& list : expectedLists()) {
        const fs::path file = resDir / moduleToPath(list.module);
        // An absent manifest gives one warning and skips its images, instead of a fault for each
        // of them.
        if (!fs::exists(file)) {
            warnings.push_back(list.module + " is not made yet (no manifest describes it)");
            continue;
        }
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(readFile(file));
        } catch (const std::exception& e) {
            faults.push_back(list.module + ": unreadable (" + e.what() + ")");
            continue;
        }
        for (const auto& img : list.images) {
            const std::string where = list.module + ": \"" + img.name + "\"";
            // contains is false on anything but an object, so a manifest with an array at its top
            // is reported as missing its images. Testing "images" first also keeps the operator[]
            // below from inserting a null entry.
            if (!j.contains("images") || !j["images"].contains(img.name)) {
                faults.push_back(where + " is missing");
                continue;
            }
            // Becomes an array such as ["res/tex_back.png",77,77]. The whole value is compared, so
            // an entry with an extra element is a mismatch too.
            nlohmann::json want = {img.file, img.w, img.h};
            if (j["images"][img.name] != want) {
                faults.push_back(where + " is " + j["images"][img.name].dump() + ", expected " +
                                 want.dump());
                continue;
            }
            // Reached only when the entry matches. The 1x and 2x files are looked for separately,
            // so an image without either gives two faults; their pixel sizes are not read.
            for (const auto& f : {img.file, at2x(img.file)})
                if (!fs::exists(resDir / f))
                    faults.push_back(where + ": file " + f + " is missing");
        }
    }
    for (const auto& f : expectedFiles())
        if (!fs::exists(resDir / f)) warnings.push_back(f + " is not made yet");
    return faults;
}

}  // namespace artgen
