/*
 * Turns the images.json manifests below the art folder into lists of entries, and those into files
 * in the resource folder. loadManifests parses them all and refuses image, copy and module outputs
 * that collide; the other steps work from its lists. renderImage draws one SVG at 1x and 2x,
 * writeDescriptors reads such PNGs back to pack sheets, and checkImageSizes compares the files on
 * disk with the declared sizes. Images must therefore be rendered before descriptors are written.
 * Malformed entries throw ArtError, while size mismatches come back as messages.
 */
#include "tools/artgen/manifest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tools/artgen/packer.h"
#include "tools/artgen/raster.h"
#include "tools/artgen/sheet.h"
#include "tools/artgen/svg.h"
#include "tools/artgen/util.h"

namespace artgen {

namespace fs = std::filesystem;

namespace {

// Returns a string that is present and not empty. The tests run in this order because operator[]
// on a const JSON object requires the key to exist.
std::string field(const nlohmann::json& e, const char* key, const std::string& where) {
    if (!e.is_object() || !e.contains(key) || !e[key].is_string() ||
        e[key].get<std::string>().empty())
        throw ArtError(where + ": entry without \"" + key + "\"");
    return e[key].get<std::string>();
}

// Accepts 1 to 8192. The limit applies to the 1x size, so a rendered 2x file can reach 16384 on a
// side.
int size(const nlohmann::json& e, const char* key, const std::string& where) {
    if (!e.contains(key) || !e[key].is_number_integer() || e[key].get<int>() <= 0 ||
        e[key].get<int>() > 8192)
        throw ArtError(where + ": \"" + key + "\" must be a positive whole number");
    return e[key].get<int>();
}

// Needs a non-empty path because of front(), which field() has ensured for its callers. Two dots
// in a row are refused anywhere, so a name like "a..b.png" fails too.
void checkRelative(const std::string& p, const std::string& where) {
    if (p.front() == '/' || p.find("..") != std::string::npos)
        throw ArtError(where + ": path \"" + p + "\" leaves its folder");
}

}  // namespace

// Appends to `into` without clearing it, so several manifests add up. The first bad entry throws,
// and entries appended before it stay in the lists.
void parseManifest(const nlohmann::json& j, const std::string& name, Manifests& into) {
    if (!j.is_object()) throw ArtError(name + ": not a JSON object");
    // Section names are checked before any entry is read, so a misspelt section stops the run
    // instead of being ignored.
    for (const auto& [key, v] : j.items()) {
        if (key != "images" && key != "copies" && key != "descriptors")
            throw ArtError(name + ": unknown section \"" + key + "\"");
        if (!v.is_array()) throw ArtError(name + ": \"" + key + "\" must be a list");
    }
    if (j.contains("images"))
        for (const auto& e : j["images"]) {
            ManifestImage img;
            std::string where = name + " image";
            // Once the output is known it joins `where`, so later messages point at the entry and
            // not just at the manifest.
            img.out = field(e, "out", where);
            where += " \"" + img.out + "\"";
            img.src = field(e, "src", where);
            img.w = size(e, "w", where);
            img.h = size(e, "h", where);
            checkRelative(img.out, where);
            checkRelative(img.src, where);
            // The extension matters later: renderImage picks the encoder by it, and sheets accept
            // just .png frames.
            if (!endsWith(img.out, ".png") && !endsWith(img.out, ".jpg"))
                throw ArtError(where + ": output must be .png or .jpg");
            if (!endsWith(img.src, ".svg")) throw ArtError(where + ": source must be an .svg");
            img.manifest = name;
            into.images.push_back(img);
        }
    if (j.contains("copies"))
        for (const auto& e : j["copies"]) {
            ManifestCopy c;
            std::string where = name + " copy";
            c.out = field(e, "out", where);
            c.src = field(e, "src", where + " \"" + c.out + "\"");
            checkRelative(c.out, where);
            checkRelative(c.src, where);
            c.manifest = name;
            into.copies.push_back(c);
        }
    if (j.contains("descriptors"))
        for (const auto& e : j["descriptors"]) {
            Descriptor d;
            std::string where = name + " descriptor";
            d.module = field(e, "module", where);
            where += " \"" + d.module + "\"";
            d.type = field(e, "type", where);
            d.manifest = name;
            // Only the outer shape is checked here. Whether each listed path is a string and names
            // a manifest image is left to writeDescriptors, when all manifests are known. An image
            // list may be empty, a sheet may not.
            if (d.type == "image_list") {
                if (!e.contains("images") || !e["images"].is_object())
                    throw ArtError(where + ": needs \"images\"");
            } else if (d.type == "sheet") {
                // Called for its check alone; writeDescriptors later reads "texture" from the body
                // without testing it again.
                field(e, "texture", where);
                if (!e.contains("frames") || !e["frames"].is_object() || e["frames"].empty())
                    throw ArtError(where + ": needs \"frames\"");
            } else {
                throw ArtError(where + ": unknown type \"" + d.type + "\"");
            }
            d.body = e;
            into.descriptors.push_back(d);
        }
}

// A missing art folder gives empty lists, not an error. The collision check runs after all files
// are parsed, so it also finds clashes between manifests.
Manifests loadManifests(const fs::path& artDir) {
    Manifests m;
    if (!fs::exists(artDir)) return m;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(artDir))
        if (e.is_regular_file() && e.path().filename() == "images.json") files.push_back(e.path());
    // Directory iteration has no fixed order. Sorting keeps the entry order, and which of two
    // clashing manifests is named as the second, the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::string name = fs::relative(f, artDir).string();
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(readFile(f));
        } catch (const nlohmann::json::exception& e) {
            // Parser errors are rethrown as ArtError because runPipeline catches that type around
            // this call.
            throw ArtError(name + ": " + e.what());
        }
        parseManifest(j, name, m);
    }
    std::map<std::string, std::string> outs;
    // emplace leaves an existing entry alone, so it->second is still the first claimant and the
    // message can name both sides.
    auto claim = [&](const std::string& out, const std::string& by) {
        auto [it, fresh] = outs.emplace(out, by);
        if (!fresh) throw ArtError(by + ": \"" + out + "\" is also made by " + it->second);
    };
    for (const auto& i : m.images) {
        claim(i.out, i.manifest);
        // The 2x file is claimed as well, so another entry that declares that name as its own
        // output is caught here.
        claim(at2x(i.out), i.manifest);
    }
    for (const auto& c : m.copies) claim(c.out, c.manifest);
    for (const auto& d : m.descriptors) claim(moduleToPath(d.module), d.manifest);
    return m;
}

// Reads the source first, so a missing SVG is reported against the manifest entry that asked for
// it.
void renderImage(const ManifestImage& img, const fs::path& artDir, const fs::path& resDir) {
    const std::string where = img.manifest + " image \"" + img.out + "\"";
    std::string bytes;
    try {
        bytes = readFile(artDir / img.src);
    } catch (const ArtError&) {
        throw ArtError(where + ": source " + img.src + " is missing");
    }
    Svg svg(bytes, img.src);
    // The SVG is rendered anew for each scale instead of enlarging the 1x pixels: a 40 x 30 entry
    // gives files of 40 x 30 and 80 x 60.
    for (int s = 1; s <= 2; ++s) {
        Rgba r = svg.render(img.w * s, img.h * s);
        std::string out = s == 1 ? img.out : at2x(img.out);
        writeFileIfChanged(resDir / out, endsWith(out, ".jpg") ? encodeJpeg(r, 90) : encodePng(r));
    }
}

// Sheets need their frame images already on disk in resDir; runPipeline calls this after its
// render jobs have joined, and only if no fault has been found so far.
void writeDescriptors(const Manifests& m, const fs::path& resDir) {
    // The map points into m.images, so that vector must stay unchanged while the descriptors are
    // written.
    std::map<std::string, const ManifestImage*> byOut;
    for (const auto& i : m.images) byOut[i.out] = &i;
    for (const auto& d : m.descriptors) {
        const std::string where = d.manifest + " descriptor \"" + d.module + "\"";
        nlohmann::ordered_json out;
        if (d.type == "image_list") {
            out["images"] = nlohmann::ordered_json::object();
            for (const auto& [name, path] : d.body["images"].items()) {
                if (!path.is_string())
                    throw ArtError(where + ": image \"" + name + "\" needs a path");
                auto it = byOut.find(path.get<std::string>());
                if (it == byOut.end())
                    throw ArtError(where + ": image \"" + name + "\" names \"" +
                                   path.get<std::string>() + "\", which no manifest makes");
                // Each entry becomes a three-element array of path, width and height at 1x, such
                // as ["ui/a.png", 40, 30].
                out["images"][name] = {it->second->out, it->second->w, it->second->h};
            }
        } else {
            std::string texture = d.body["texture"].get<std::string>();
            std::vector<std::string> names;
            for (const auto& [name, path] : d.body["frames"].items()) names.push_back(name);
            // The parsed JSON iterates its keys in byte order, which puts "c1-10" before "c1-2";
            // the frames need natural order.
            std::sort(names.begin(), names.end(),
                      [](const std::string& a, const std::string& b) { return naturalLess(a, b); });
            std::vector<Size> sizes;
            std::vector<std::pair<Rgba, Rgba>> pics;
            for (const auto& name : names) {
                const auto& path = d.body["frames"][name];
                if (!path.is_string())
                    throw ArtError(where + ": frame \"" + name + "\" needs a path");
                auto it = byOut.find(path.get<std::string>());
                if (it == byOut.end() || !endsWith(it->second->out, ".png"))
                    throw ArtError(where + ": frame \"" + name + "\" names \"" +
                                   path.get<std::string>() +
                                   "\", which is no .png image of a manifest");
                Rgba one = decodePng(readFile(resDir / it->second->out));
                Rgba two = decodePng(readFile(resDir / at2x(it->second->out)));
                sizes.push_back({one.w, one.h});
                pics.emplace_back(std::move(one), std::move(two));
            }
            // Packing uses the 1x sizes only. The 2x sheet doubles every position, so a frame at
            // (2, 2) lies at (4, 4) there and one set of frames describes both textures.
            Packed p = packAuto(sizes);
            Rgba t1(p.w, p.h), t2(p.w * 2, p.h * 2);
            // The whole of src must fit into dst at (x0, y0). The size_t cast makes the row offset
            // a size_t product, so a large sheet does not overflow int.
            auto put = [](Rgba& dst, const Rgba& src, int x0, int y0) {
                for (int y = 0; y < src.h; ++y)
                    for (int x = 0; x < src.w; ++x)
                        dst.px[size_t(y0 + y) * dst.w + x0 + x] = src.at(x, y);
            };
            std::vector<SheetFrame> frames;
            // names, pics and p.rects share one index, since packAuto returns its rectangles in
            // the order of the sizes given.
            for (size_t i = 0; i < names.size(); ++i) {
                const Rect& r = p.rects[i];
                put(t1, pics[i].first, r.x, r.y);
                put(t2, pics[i].second, r.x * 2, r.y * 2);
                frames.push_back({names[i], r});
            }
            // Parsed back so that sheets and image lists go through the same dump below; the
            // ordered type keeps the key order.
            out = nlohmann::ordered_json::parse(sheetJson(frames, p.w, p.h));
            writeFileIfChanged(resDir / texture, encodePng(t1));
            writeFileIfChanged(resDir / at2x(texture), encodePng(t2));
        }
        writeFileIfChanged(resDir / moduleToPath(d.module), out.dump(1) + "\n");
    }
}

// A file that cannot be read leaves 0 x 0, which no declared size can equal, so it is reported as
// a mismatch instead of ending the check.
std::vector<std::string> checkImageSizes(const Manifests& m, const fs::path& resDir) {
    std::vector<std::string> faults;
    for (const auto& i : m.images)
        for (int s = 1; s <= 2; ++s) {
            std::string out = s == 1 ? i.out : at2x(i.out);
            std::pair<int, int> got{0, 0};
            try {
                got = imageFileSize(readFile(resDir / out));
            } catch (const ArtError&) {
            }
            if (got.first != i.w * s || got.second != i.h * s)
                faults.push_back(i.manifest + ": " + out + " is " + std::to_string(got.first) +
                                 " x " + std::to_string(got.second) + ", declared " +
                                 std::to_string(i.w * s) + " x " + std::to_string(i.h * s));
        }
    return faults;
}

}  // namespace artgen
