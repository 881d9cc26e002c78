#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "game/framework/imghelper.h"

// What a level scene's create laid out, as the end of its picture needs it: the groups, the
// picture and the object images by name. Held weakly, since the scene's view owns them.
struct LevelView {
    std::weak_ptr<eng::Group> back, front, teapot;
    std::weak_ptr<eng::Image> paint;
    std::map<std::string, std::weak_ptr<eng::Image>> objects;
    SheetList sheets;
};
