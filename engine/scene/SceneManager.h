#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/scene/Scene.h"

namespace eng {

// Switches scenes by name, in this order:
//   outgoing hide "will"; incoming create (new view, params); incoming show "will";
//   outgoing hide "did"; outgoing destroy, then its view is removed; incoming show "did".
// A gotoScene asked for from inside one of these events runs once the switch in progress
// has finished. Going to the scene already shown does nothing.
class SceneManager {
  public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Group& layer) : layer_(layer) {}
    ~SceneManager();

    void registerScene(const std::string& name, Factory factory);
    bool hasScene(const std::string& name) const;
    // Unknown names are logged and ignored.
    void gotoScene(const std::string& name, nlohmann::json params = {});
    const std::string& currentSceneName() const { return current_; }
    Scene* currentScene() const;
    // The scene object, made on first visit; nullptr before that.
    Scene* scene(const std::string& name) const;

  private:
    void doGoto(const std::string& name, const nlohmann::json& params);

    struct Entry {
        Factory factory;
        std::unique_ptr<Scene> scene;
    };
    Group& layer_;
    std::map<std::string, Entry> entries_;
    std::string current_;
    bool switching_ = false;
    std::vector<std::pair<std::string, nlohmann::json>> pending_;
};

}  // namespace eng
