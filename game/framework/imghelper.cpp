/*
 * Finds and creates images by name, and turns display objects into buttons. collectSheets loads
 * descriptors and textures into a list, findInSheets searches that list in order, and newImg
 * creates the image through GB.engine, from a sheet frame or from a file that fileIn has resolved.
 * newButtonFromElement puts the press, release and drag behaviour into one touch listener that
 * shares the Button's state.
 */
#include "game/framework/imghelper.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Folder.h"
#include "game/globals.h"

namespace {
std::string dotsToSlashes(std::string s) {
    std::replace(s.begin(), s.end(), '.', '/');
    return s;
}
}  // namespace

std::string imghelper::fileIn(const std::string& base, const std::string& path) {
    // Paths come from descriptor files: like every other name from a file they must stay
    // inside the folder (a refused one is logged and gives no file).
    using eng::Folder;
    std::optional<std::filesystem::path> file;
    // With a base folder the path is taken as it stands, "res/" included; only the resource folder
    // drops that prefix, so "res/color/a.png" becomes "color/a.png".
    if (!base.empty()) {
        file = Folder(base, Folder::Subfolders::Allowed).resolve(path);
    } else {
        std::string rel = path.rfind("res/", 0) == 0 ? path.substr(4) : path;
        // With no GB.files there is no folder to resolve against, so the checked relative name
        // itself is returned.
        if (!GB.files) return Folder::isSafeName(rel, Folder::Subfolders::Allowed) ? rel : "";
        file = GB.files->resources().resolve(rel);
    }
    return file ? file->string() : std::string();
}

SheetList imghelper::collectSheets(const std::string& prefix,
                                   const std::vector<CollectEntry>& entries) {
    const std::string modulePrefix = prefix + ".";
    const std::string pathPrefix = dotsToSlashes(modulePrefix);
    SheetList list;
    for (const auto& entry : entries) {
        std::string module, texture;
        // A plain string is relative to prefix: "l01_atlas" under "res.color.l01" gives the module
        // "res.color.l01.l01_atlas" and the texture "res/color/l01/l01_atlas.png". A record
        // carries its full module name and ignores prefix.
        if (const auto* s = std::get_if<std::string>(&entry)) {
            module = modulePrefix + *s;
            texture = pathPrefix + *s + ".png";
        } else {
            const auto& r = std::get<AtlasEntry>(entry);
            module = r.atlas;
            texture = r.image ? *r.image : dotsToSlashes(r.atlas) + ".png";
        }
        auto d = atlas_add(module);
        if (!d) {
            list.push_back({});  // keeps positions; an empty element knows no name
            continue;
        }
        if (d->isImageList()) {
            list.push_back({d, nullptr, nullptr});
            continue;
        }
        std::shared_ptr<eng::ImageSheet> sheet;
        if (GB.engine)
            sheet = GB.engine->newImageSheet(fileIn(baseDir, texture), d->frames,
                                             d->sheetContentWidth, d->sheetContentHeight);
        // The entry is added even when sheet is null, so that findInSheets still recognises its
        // names.
        list.push_back({nullptr, sheet, d});
    }
    return list;
}

std::shared_ptr<eng::Image> imghelper::findInSheets(const std::string& name,
                                                    const SheetList& sheet_list, float x, float y,
                                                    eng::Group* group) {
    // The first entry that knows the name wins, so the order of the list settles duplicates.
    for (const auto& e : sheet_list) {
        if (e.image_list) {
            // images is dereferenced unchecked: image_list may only hold a descriptor for which
            // isImageList() is true, as collectSheets ensures.
            auto row = e.image_list->images->find(name);
            if (row == e.image_list->images->end()) continue;
            NewImgParams p;
            p.path = row->second.path;
            p.w = row->second.w;
            p.h = row->second.h;
            p.x = x;
            p.y = y;
            p.group = group;
            return newImg(p);
        }
        if (e.sheet_info && e.sheet_info->getFrameIndex(name)) {
            // The sheet knows the name but its texture is missing: no image, and no file
            // lookup by the frame's name either.
            if (!e.sheet) return nullptr;
            NewImgParams p;
            // Together with a sheet, path is the name of a frame and not a file.
            p.path = name;
            p.sheet = e.sheet;
            p.sheet_info = e.sheet_info;
            p.x = x;
            p.y = y;
            p.group = group;
            return newImg(p);
        }
    }
    pr("ERROR: element " + name + " not found in sheets!");
    return nullptr;
}

std::shared_ptr<eng::Image> imghelper::newImg(const NewImgParams& params) {
    check_required_params({{"path", params.path.has_value()}});
    if (!GB.engine) return nullptr;
    std::shared_ptr<eng::Image> img;
    if (params.sheet && params.sheet_info) {
        // A name the sheet does not know leaves img null. w and h play no part for sheet frames.
        if (auto n = params.sheet_info->getFrameIndex(*params.path))
            img = GB.engine->newImageFromSheet(params.sheet, *n);
    } else {
        // An empty baseDir in params is still a value: it selects the resource folder even when
        // the toolkit's own baseDir is set.
        img = GB.engine->newImage(fileIn(params.baseDir.value_or(baseDir), *params.path), params.w,
                                  params.h);
    }
    if (!img) return nullptr;
    img->x = params.x;
    img->y = params.y;
    if (params.group) params.group->insert(img);
    return img;
}

std::shared_ptr<Button> imghelper::newButtonFromElement(const ButtonParams& params) {
    check_required_params({{"btn", params.btn != nullptr}, {"onRelease", bool(params.onRelease)}});
    auto b = std::make_shared<Button>();
    // A weak reference: the object owns the listener and the listener owns the Button, so a strong
    // one would close a cycle and neither would be freed.
    b->obj = params.btn;
    b->onRelease = params.onRelease;
    b->clickScale = params.clickScale;
    b->scrollView = params.scrollView;
    b->noCancelEvent = params.noCancelEvent;
    b->filterMultiClick = params.filterMultiClick;

    eng::DisplayObject& o = *params.btn;
    // The anchor goes to the middle so that the press shrinks the button around its centre. The
    // shift of half a size fits an anchor of 0: x 100 with width 60 becomes 130.
    if (o.anchorX != 0.5f) {
        o.anchorX = 0.5f;
        o.x += o.width() / 2;
    }
    if (o.anchorY != 0.5f) {
        o.anchorY = 0.5f;
        o.y += o.height() / 2;
    }

    o.addTouchListener([b](eng::TouchEvent& e) {
        auto obj = b->obj.lock();
        if (!obj) return false;
        // Clearing savedScale makes a second call harmless, for instance a release after a drag
        // has already restored the scale.
        auto restore = [&] {
            if (b->savedScale) {
                obj->xScale = b->savedScale->first;
                obj->yScale = b->savedScale->second;
                b->savedScale.reset();
            }
        };
        if (!b->disableClick && !b->locked) {
            if (e.phase == "began") {
                if (GB.engine) GB.engine->setFocus(obj.get(), e.id);
                // A second finger on a pressed button must not shrink it again, or the
                // release would restore the shrunk scale for good.
                if (!b->savedScale) {
                    b->savedScale = std::make_pair(obj->xScale, obj->yScale);
                    obj->xScale *= b->clickScale;
                    obj->yScale *= b->clickScale;
                }
            } else if (e.phase == "ended" || e.phase == "cancelled") {
                // Comes before onRelease, so the callback sees the button at its normal scale. A
                // cancelled touch restores it too but does not call onRelease.
                restore();
                if (GB.engine) GB.engine->setFocus(nullptr, e.id);
                if (e.phase == "ended") {
                    if (b->onRelease) b->onRelease(&e);
                    if (b->filterMultiClick) {
                        b->locked = true;
                        // Weak, so that a waiting timer does not keep the Button alive after its
                        // object is gone.
                        std::weak_ptr<Button> wb = b;
                        timer_add(1000, [wb] {
                            if (auto bb = wb.lock()) bb->locked = false;
                        });
                    }
                }
            } else if (e.phase == "moved") {
                auto view = b->scrollView.lock();
                // Movement of up to 5 on both axes still counts as a press. Beyond that the touch
                // goes to the scroll view, if there is one, and the scale is restored first.
                if ((std::fabs(e.x - e.xStart) > 5 || std::fabs(e.y - e.yStart) > 5) && view) {
                    restore();
                    view->takeFocus(e);
                }
            }
        }
        // Also reached while the button is disabled or locked, so such touches get the same answer
        // as handled ones.
        return !b->noCancelEvent;
    });
    return b;
}

void imghelper::position_by_anchors(eng::DisplayObject& obj, float ax, float ay) {
    // The differences must be taken before the anchors are overwritten.
    const float dx = ax - obj.anchorX, dy = ay - obj.anchorY;
    obj.anchorX = ax;
    obj.anchorY = ay;
    // Moves the object by what the new anchor would shift it, so it stays in place up to rounding.
    // floor rounds down for both signs: at width 101 and scale 1, going from anchor 0 to 0.5 adds
    // 50, and going back subtracts 51.
    obj.x += std::floor(dx * obj.width() * obj.xScale);
    obj.y += std::floor(dy * obj.height() * obj.yScale);
}
