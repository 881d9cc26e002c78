/*
 * Keeps the registered scenes by name and moves the display from one to another. gotoScene is the
 * gate: it runs one switch at a time and queues requests that arrive meanwhile, while doGoto
 * performs the switch. Scene objects are made on first visit and kept in entries_, but their views
 * live only while shown.
 */
#include "engine/scene/SceneManager.h"

#include "engine/log/Log.h"

namespace eng {

SceneManager::~SceneManager() {
    for (auto& [name, e] : entries_)
        if (e.scene && e.scene->view) e.scene->view->removeSelf();
}

void SceneManager::registerScene(const std::string& name, Factory factory) {
    if (!factory) {
        logError("scene \"" + name + "\" registered without a factory");
        return;
    }
    // Registering a name again replaces the factory but keeps a scene object already made, so the
    // new factory is used only if none exists yet.
    entries_[name].factory = std::move(factory);
}

bool SceneManager::hasScene(const std::string& name) const {
    return entries_.count(name) != 0;
}

Scene* SceneManager::currentScene() const {
    return scene(current_);
}

Scene* SceneManager::scene(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.scene.get();
}

void SceneManager::gotoScene(const std::string& name, nlohmann::json params) {
    if (switching_) {
        pending_.emplace_back(name, std::move(params));
        return;
    }
    switching_ = true;
    doGoto(name, params);
    // Requests made during the switch run in order once it is over.
    while (!pending_.empty()) {
        // Taken out of the queue before it runs, because the scene's handlers may append to
        // pending_ and invalidate references into it.
        auto next = std::move(pending_.front());
        pending_.erase(pending_.begin());
        doGoto(next.first, next.second);
    }
    switching_ = false;
}

void SceneManager::doGoto(const std::string& name, const nlohmann::json& params) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        logError("no scene named \"" + name + "\"");
        return;
    }
    if (name == current_) return;
    Entry& in = it->second;
    if (!in.scene) {
        in.scene = in.factory();
        if (!in.scene) {
            logError("the factory of scene \"" + name + "\" made nothing");
            return;
        }
    }
    // The outgoing scene is looked up before current_ changes; it is null on the first switch.
    Scene* out = currentScene();
    const std::string outName = current_;
    if (out) out->hide({"hide", "will", {}});

    Scene* s = in.scene.get();
    if (s->view) s->view->removeSelf();
    s->view = std::make_shared<Group>();
    layer_.insert(s->view);
    // Set before create, so that currentScene() already gives the incoming scene inside its own
    // handlers.
    current_ = name;
    s->create({"create", "", params});
    s->show({"show", "will", params});

    if (out) {
        out->hide({"hide", "did", {}});
        out->destroy({"destroy", "", {}});
        if (out->view) out->view->removeSelf();
        out->view.reset();
    }
    s->show({"show", "did", params});
}

}  // namespace eng
