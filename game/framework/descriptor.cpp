/*
 * Turns JSON into a Descriptor, either an image list or the frames of a sheet with their names.
 * fromText parses the text and passes the result to parse, which chooses the kind by the presence
 * of "images". Reading is all or nothing: the first malformed part gives nullptr and sets error.
 */
#include "game/framework/descriptor.h"

#include <algorithm>

#include "engine/net/Json.h"

using nlohmann::json;

namespace {
// A number that converts to int without overflow.
bool inIntRange(const json& v) {
    // The type is tested first because get<double> throws on a non-number. Fractions pass and are
    // cut when read as int: 10.7 becomes 10.
    return v.is_number() && v.get<double>() >= -2147483648.0 && v.get<double>() <= 2147483647.0;
}
}  // namespace

std::optional<int> Descriptor::getFrameIndex(const std::string& frame) const {
    auto it = frameIndex.find(frame);
    if (it == frameIndex.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<const Descriptor> Descriptor::fromText(const std::string& name,
                                                       const std::string& text,
                                                       std::string& error) {
    auto data = eng::parseJson(text);
    if (!data) {
        error = "not JSON";
        return nullptr;
    }
    return parse(name, *data, error);
}

std::string Descriptor::fileOf(const std::string& moduleName) {
    std::string f = moduleName;
    std::replace(f.begin(), f.end(), '.', '/');
    return f + ".json";
}

std::shared_ptr<const Descriptor> Descriptor::parse(const std::string& name, const json& data,
                                                    std::string& error) {
    auto d = std::make_shared<Descriptor>();
    d->name = name;
    if (!data.is_object()) {
        error = "not an object";
        return nullptr;
    }
    // "images" decides the kind, so frames beside it are ignored.
    if (auto images = data.find("images"); images != data.end()) {
        if (!images->is_object()) {
            error = "images is not an object";
            return nullptr;
        }
        // Makes isImageList() true even when the object has no rows.
        d->images.emplace();
        for (const auto& [key, row] : images->items()) {
            // The size is checked before the elements are touched; elements after the third are
            // ignored.
            if (!row.is_array() || row.size() < 3 || !row[0].is_string() || !row[1].is_number() ||
                !row[2].is_number()) {
                error = "bad image row " + key;
                return nullptr;
            }
            (*d->images)[key] = {row[0].get<std::string>(), row[1].get<float>(),
                                 row[2].get<float>()};
        }
        return d;
    }
    // A sheet_info: the sheet's fields may sit under "sheet" or at the top.
    const json& sheet = data.contains("sheet") ? data["sheet"] : data;
    auto frames = sheet.find("frames");
    // frameIndex is looked for at the top even when the frames sit under "sheet".
    auto fi = data.find("frameIndex");
    if (frames == sheet.end() || !frames->is_array() || fi == data.end() || !fi->is_object()) {
        error = "neither images nor frames with frameIndex";
        return nullptr;
    }
    for (const auto& f : *frames) {
        // A missing field comes back as null, which is no number, so it is refused like a wrong
        // type. value() throws on a non-object, hence the first test.
        if (!f.is_object() || !inIntRange(f.value("x", json())) ||
            !inIntRange(f.value("y", json())) || !inIntRange(f.value("width", json())) ||
            !inIntRange(f.value("height", json()))) {
            error = "bad frame rectangle";
            return nullptr;
        }
        d->frames.push_back(
            {f["x"].get<int>(), f["y"].get<int>(), f["width"].get<int>(), f["height"].get<int>()});
    }
    // Both sizes are optional and stay 0 when absent.
    for (auto [key, size] : {std::pair{"sheetContentWidth", &d->sheetContentWidth},
                             std::pair{"sheetContentHeight", &d->sheetContentHeight}}) {
        auto v = sheet.find(key);
        if (v == sheet.end()) continue;
        if (!inIntRange(*v)) {
            error = std::string("bad ") + key;
            return nullptr;
        }
        *size = v->get<int>();
    }
    for (const auto& [key, n] : fi->items()) {
        // Frame numbers count from 1 and are checked against the frames read above, so this loop
        // must come after that one: with 3 frames, 0 and 4 are refused.
        if (!n.is_number_integer() || n.get<int>() < 1 || n.get<int>() > int(d->frames.size())) {
            error = "bad frame number for " + key;
            return nullptr;
        }
        d->frameIndex[key] = n.get<int>();
    }
    return d;
}
