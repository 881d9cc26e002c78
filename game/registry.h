#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Transitions.h"
#include "engine/skeletal/SkeletonJson.h"
#include "engine/time/Timers.h"
#include "game/config.h"
#include "game/documents.h"
#include "game/frame.h"
#include "game/framework/animationhelper.h"
#include "game/framework/descriptor.h"
#include "game/framework/eyes.h"
#include "game/framework/globdata.h"
#include "game/framework/imghelper.h"
#include "game/framework/networkiex.h"
#include "game/framework/sfx.h"
#include "game/framework/skeletalanimation.h"
#include "game/menus/moregames.h"
#include "game/menus/parentcontrol.h"
#include "game/painting/painthelper.h"
#include "game/random.h"

namespace eng {
class Engine;
class Transitions;
class Mixer;
class Files;
class Http;
class Platform;
class Links;
class ParticleSystem;
class SceneManager;
class Rect;
}  // namespace eng

// The analytics record that the screens call.
struct AnalyticsRecord {
    // Sends the event by name; params is never sent.
    void logEvent(const std::string& name,
                  const nlohmann::json& params = nlohmann::json::object()) const;
};

// The one record through which every module reaches the shared modules and the state that
// outlives a scene. It is the game's only global.
struct Registry {
    // Lists that belong to the scene showing; clean_scene empties them.
    std::vector<eng::TimerHandle> timers;
    std::shared_ptr<FrameList> enterframe_listeners = std::make_shared<FrameList>();
    std::vector<std::string> atlases;

    // Shared modules, loaded by start-up in this order.
    globdata GD;
    ::sfx sfx;
    imghelper ih;
    animationhelper ah;
    // The skeletal runtime's entry point: its reader of skeleton files (scale 1).
    eng::SkeletonJson skeletal{1};
    ::painthelper painthelper;
    eng::ParticleSystem* particles = nullptr;
    eyes eyeshelper;
    ::parentcontrol parentcontrol;
    networkiex nw;
    AnalyticsRecord analytics;
    ::moregames moregames;
    eng::SceneManager* scenes = nullptr;

    // Cross-scene state.
    std::optional<std::string> prevscreen;
    std::function<void()> onKeyBack;

    // The platform underneath (not owned).
    eng::Engine* engine = nullptr;
    eng::Timers* timerService = nullptr;
    eng::Transitions* transitions = nullptr;
    eng::Mixer* mixer = nullptr;
    const eng::Files* files = nullptr;
    eng::Http* http = nullptr;
    const eng::Platform* platform = nullptr;
    const eng::Links* links = nullptr;

    // Descriptor modules loaded since the last clean_scene, by module name.
    std::map<std::string, std::shared_ptr<const Descriptor>> loadedModules;
    // The black rectangle over every change of scene, and its running fade.
    std::shared_ptr<eng::Rect> fade_rect;
    eng::TransitionHandle fade;

    // The game's one random generator.
    std::unique_ptr<Random> rng = std::make_unique<Random>();
    // The addresses of the build.
    BuildSettings build;
    // The documents folder; the diagnostic console (standard output when unset).
    std::shared_ptr<Documents> documents;
    std::function<void(const std::string&)> console;

    // Drops everything, so a test or the end of the run starts from a fresh registry while
    // the engine is still there to release what the modules hold.
    void reset();
};

extern Registry GB;
