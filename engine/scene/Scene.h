#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"

namespace eng {

struct SceneEvent {
    std::string name;   // "create", "show", "hide", "destroy"
    std::string phase;  // "will", "did"; empty for create and destroy
    nlohmann::json params;
};

// A screen of the game. The object is made once and kept; its view is a fresh group before
// every create and is discarded (after destroy) every time the scene is hidden.
class Scene {
  public:
    virtual ~Scene() = default;
    std::shared_ptr<Group> view;

    virtual void create(const SceneEvent&) {}
    virtual void show(const SceneEvent&) {}
    virtual void hide(const SceneEvent&) {}
    virtual void destroy(const SceneEvent&) {}
};

}  // namespace eng
