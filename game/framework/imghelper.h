#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/gfx/ImageSheet.h"
#include "engine/input/TouchEvent.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/descriptor.h"

struct AnimationParams;
struct AnimationData;
struct AnimationRecord;

// One element of a sheet_list: an image list itself, or a loaded sheet with its sheet_info.
struct SheetEntry {
    std::shared_ptr<const Descriptor> image_list;
    std::shared_ptr<eng::ImageSheet> sheet;
    std::shared_ptr<const Descriptor> sheet_info;
};
using SheetList = std::vector<SheetEntry>;

// An entry of collectSheets given as a record: the full module name and, optionally, the
// texture path.
struct AtlasEntry {
    std::string atlas;
    std::optional<std::string> image;
};
using CollectEntry = std::variant<std::string, AtlasEntry>;

struct NewImgParams {
    std::optional<std::string> path;  // required
    float w = 1, h = 1;
    float x = 0, y = 0;
    std::shared_ptr<eng::ImageSheet> sheet;
    std::shared_ptr<const Descriptor> sheet_info;
    eng::Group* group = nullptr;
    std::optional<std::string> baseDir;  // default: the toolkit's at the call
};

// A button made from a display object. The object keeps it alive (through its touch
// listener); other code may call onRelease directly, with no event.
struct Button {
    std::weak_ptr<eng::DisplayObject> obj;
    std::function<void(const eng::TouchEvent*)> onRelease;
    bool disableClick = false;
    bool locked = false;
    float clickScale = 0.8f;
    bool noCancelEvent = false;
    bool filterMultiClick = true;
    // The scroll view the button lies in; a drag is handed to it.
    std::weak_ptr<eng::ScrollView> scrollView;
    std::optional<std::pair<float, float>> savedScale;
};

struct ButtonParams {
    std::shared_ptr<eng::DisplayObject> btn;                // required
    std::function<void(const eng::TouchEvent*)> onRelease;  // required
    float clickScale = 0.8f;
    std::shared_ptr<eng::ScrollView> scrollView;
    bool noCancelEvent = false;
    bool filterMultiClick = true;
};

// The image toolkit: descriptors, image lookup, buttons and placement.
class imghelper {
  public:
    // Where file images, sheet textures and skeleton files are read; "" is the resource
    // folder.
    std::string baseDir;

    void setDefault() { baseDir.clear(); }

    SheetList collectSheets(const std::string& prefix, const std::vector<CollectEntry>& entries);
    std::shared_ptr<eng::Image> findInSheets(const std::string& name, const SheetList& sheet_list,
                                             float x = 0, float y = 0, eng::Group* group = nullptr);
    std::shared_ptr<eng::Image> newImg(const NewImgParams& params);

    // Skeletal animations: read a skeleton file and start one animation on it, advanced by
    // a frame function of its own.
    AnimationRecord setAnimation(AnimationParams params);
    AnimationData getAnimationData(const std::string& path);
    AnimationRecord setAnimationFromData(const AnimationData& data, AnimationParams params);

    std::shared_ptr<Button> newButtonFromElement(const ButtonParams& params);
    static void position_by_anchors(eng::DisplayObject& obj, float ax, float ay);

    // The file a path names inside a base folder ("" : the resource folder, whose "res/"
    // prefix is the folder itself); "" for an absolute path or one that climbs out.
    static std::string fileIn(const std::string& base, const std::string& path);
};
