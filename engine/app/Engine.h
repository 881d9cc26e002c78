#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Transitions.h"
#include "engine/app/EngineConfig.h"
#include "engine/app/FrameEvent.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/Rect.h"
#include "engine/display/Sprite.h"
#include "engine/gfx/ImageSheet.h"
#include "engine/gfx/RenderContext.h"
#include "engine/input/KeyEvent.h"
#include "engine/input/TouchEvent.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Timers.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace eng {

// The window, the display tree and the frame loop. One at a time; no globals: the game
// keeps a pointer to it.
//
// One frame (step()): input is dispatched; pollers run; due timers fire; transitions
// advance; sprites advance; frame listeners run; the tree is drawn.
class Engine {
  public:
    // clock: null means the real clock.
    explicit Engine(EngineConfig cfg, std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // False when SDL, the window or the renderer could not be set up (logged).
    bool ok() const { return renderer_ != nullptr; }
    const EngineConfig& config() const { return cfg_; }
    // SDL's name of the renderer in use ("opengl", "opengles2", "software", ...).
    std::string rendererName() const;

    Clock& clock() { return *clock_; }
    Timers& timers() { return *timers_; }
    Transitions& transitions() { return *transitions_; }
    SceneManager& scenes() { return *scenes_; }
    RenderContext& renderContext() { return *rc_; }

    // Root of the tree: the scene layer, then the overlay layer above it.
    Group& stage() { return *stage_; }
    Group& sceneLayer() { return *sceneLayer_; }
    Group& overlayLayer() { return *overlayLayer_; }

    // Factories make detached objects: they show once inserted into a group of the stage.
    std::shared_ptr<Group> newGroup();
    // Shown at w x h content units; nullptr (logged) when the file fails to load.
    std::shared_ptr<Image> newImage(const std::string& file, float w, float h);
    std::shared_ptr<ImageSheet> newImageSheet(const std::string& file,
                                              std::vector<FrameRect> frames, int sheetW,
                                              int sheetH);
    // Shown at the frame's size; nullptr (logged) for a null sheet or a bad frame number.
    std::shared_ptr<Image> newImageFromSheet(std::shared_ptr<ImageSheet> sheet, int frame);
    std::shared_ptr<Sprite> newSprite(std::shared_ptr<ImageSheet> sheet,
                                      std::vector<SpriteSequence> sequences);
    std::shared_ptr<Rect> newRect(float x, float y, float w, float h);
    std::shared_ptr<Mask> newMask(const std::string& file);
    // The "@2x" file (before the extension) when scaleFactor() >= 1.5 and it exists.
    std::string resolveImageFile(const std::string& file) const;

    // Left and top edges of the visible area in content units (0 or negative).
    float xOffset() const;
    float yOffset() const;
    float visibleWidth() const;
    float visibleHeight() const;
    // Output pixels per content unit.
    double scaleFactor() const;
    // Output (renderer) size in pixels.
    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }

    int addFrameListener(std::function<void(const FrameEvent&)> fn);
    void removeFrameListener(int id);
    void setKeyListener(std::function<bool(const KeyEvent&)> fn) { keyListener_ = std::move(fn); }
    // Every later event of that touch goes to obj; nullptr releases it.
    void setFocus(DisplayObject* obj, int touchId);
    DisplayObject* focus(int touchId) const;
    int addPoller(std::function<void()> fn);
    void removePoller(int id);

    // Scripted input in content coordinates, dispatched at the start of the next step.
    void injectTouch(const std::string& phase, float x, float y, int id = 0);
    void injectKey(const KeyEvent& e);

    bool step();
    void run();
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Draws what changed in the tree into the frame; present shows it (windowed runs).
    void render(bool present);
    // The drawing half of render(): true when the frame changed. presenting says whether
    // it goes on the screen next, which lets a frame drawn whole skip the frame texture.
    bool drawFrame(bool presenting);
    // Waits until everything drawn so far is on the back buffer (for timing).
    void finishDrawing();
    // Reads the frame last drawn by render() as straight RGBA bytes.
    bool readPixels(std::vector<std::uint8_t>& rgba, int& w, int& h);
    // Content to window-pixel mapping; resizes and full screen change it.
    void updateViewport();
    void toggleFullscreen();
    // As a player dragging the window's edge would.
    void resizeWindow(int w, int h);
    // Keeps r over the whole visible area, margins included, now and after every resize
    // and change to full screen, while it lives (dimmers, fades, a sky). Its parent is
    // taken to be unscaled and unturned.
    void coverVisibleArea(const std::shared_ptr<Rect>& r);
    int frameCount() const { return frame_; }
    // Headless steps skip drawing unless asked (screenshots render on demand).
    void setDrawInHeadless(bool on) { drawHeadless_ = on; }

  private:
    struct PendingTouch {
        std::string phase;
        float x, y;
        int id;
    };
    void pollSdl();
    void handleSdlEvent(const SDL_Event& e);
    void dispatchTouch(const PendingTouch& t);
    void queueMove(Point p, int id);
    void fitToVisibleArea(Rect& r) const;
    void dispatchKey(const KeyEvent& e);
    Point windowToContent(float wx, float wy) const;
    void setFullscreen(bool on);

    EngineConfig cfg_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Timers> timers_;
    std::unique_ptr<Transitions> transitions_;
    SDL_Window* window_ = nullptr;
    // Full screen stood in for by a borderless window over the display (no window
    // manager), and where the window was before.
    bool coveringScreen_ = false;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowedBox_;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<RenderContext> rc_;
    std::shared_ptr<Group> stage_, sceneLayer_, overlayLayer_;
    std::unique_ptr<SceneManager> scenes_;
    int outW_ = 0, outH_ = 0;
    float scale_ = 1, xOff_ = 0, yOff_ = 0;
    int frame_ = 0;
    bool quit_ = false;
    bool sdlInited_ = false;
    bool drawHeadless_ = false;
    std::string textureScene_;
    bool exposed_ = false;
    bool hiRes_ = false;
    float coveredX_ = 0, coveredY_ = 0;
    std::vector<std::weak_ptr<Rect>> visibleCovers_;

    std::vector<std::pair<int, std::function<void(const FrameEvent&)>>> frameListeners_;
    std::vector<std::pair<int, std::function<void()>>> pollers_;
    int nextId_ = 1;
    std::function<bool(const KeyEvent&)> keyListener_;
    std::vector<std::weak_ptr<Sprite>> sprites_;
    std::deque<PendingTouch> touches_;
    std::deque<KeyEvent> keys_;

    struct TouchState {
        float xStart, yStart;
        std::weak_ptr<DisplayObject> focus;
        bool active = false;
    };
    std::vector<std::pair<int, TouchState>> touchStates_;
    TouchState& touchState(int id);
    bool mouseDown_ = false;
};

}  // namespace eng
