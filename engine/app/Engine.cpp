#include "engine/app/Engine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/WindowManager.h"
#include "engine/gfx/ImageFile.h"
#include "engine/log/Log.h"

namespace eng {

namespace {
bool isBackKey(SDL_Keycode k) {
    return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK;
}
}  // namespace

namespace {
// Asks EGL, when SDL draws through it, for a swap that leaves the back buffer as it was;
// true when the surface has it. GLX has no such promise.
bool swapKeepsBackBuffer() {
    // Only an EGL that SDL itself loaded: its context is the current one if any.
    void* lib = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) return false;
    using Fn0 = void* (*)();
    using Fn1 = void* (*)(std::int32_t);
    using SetFn = unsigned (*)(void*, void*, std::int32_t, std::int32_t);
    using QueryFn = unsigned (*)(void*, void*, std::int32_t, std::int32_t*);
    auto context = reinterpret_cast<Fn0>(dlsym(lib, "eglGetCurrentContext"));
    auto display = reinterpret_cast<Fn0>(dlsym(lib, "eglGetCurrentDisplay"));
    auto surface = reinterpret_cast<Fn1>(dlsym(lib, "eglGetCurrentSurface"));
    auto set = reinterpret_cast<SetFn>(dlsym(lib, "eglSurfaceAttrib"));
    auto query = reinterpret_cast<QueryFn>(dlsym(lib, "eglQuerySurface"));
    constexpr std::int32_t kDraw = 0x3059, kSwapBehavior = 0x3093, kPreserved = 0x3094;
    bool kept = false;
    if (context && display && surface && set && query && context()) {
        void* d = display();
        void* s = surface(kDraw);
        std::int32_t now = 0;
        kept = d && s && set(d, s, kSwapBehavior, kPreserved) && query(d, s, kSwapBehavior, &now) &&
               now == kPreserved;
    }
    dlclose(lib);
    return kept;
}

// Mesa's software rasteriser starts a thread per core and wakes every one of them for each
// batch of drawing. Our frames are mostly small regions, where the waking costs several
// times the drawing; four threads still draw a whole large frame in time. Read when the GL
// driver starts; a value set outside is left alone.
void capSoftwareRasterThreads() {
    const int threads = std::clamp(SDL_GetCPUCount(), 1, 4);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}
}  // namespace

Engine::Engine(EngineConfig cfg, std::unique_ptr<Clock> clock)
    : cfg_(std::move(cfg)), clock_(clock ? std::move(clock) : std::make_unique<RealClock>()) {
    if (cfg_.contentWidth <= 0) cfg_.contentWidth = 800;
    if (cfg_.contentHeight <= 0) cfg_.contentHeight = 480;
    if (cfg_.fps <= 0) cfg_.fps = 30;
    cfg_.windowWidth = std::max(1, cfg_.windowWidth);
    cfg_.windowHeight = std::max(1, cfg_.windowHeight);
    timers_ = std::make_unique<Timers>(*clock_);
    transitions_ = std::make_unique<Transitions>(*clock_);
    stage_ = std::make_shared<Group>();
    sceneLayer_ = std::make_shared<Group>();
    overlayLayer_ = std::make_shared<Group>();
    stage_->insert(sceneLayer_);
    stage_->insert(overlayLayer_);
    scenes_ = std::make_unique<SceneManager>(*sceneLayer_);
    // Without a renderer everything still works but draws nothing.
    rc_ = std::make_unique<RenderContext>(nullptr);

    if (cfg_.headless) {
        // Offscreen drawing and silent audio, unless the caller chose drivers itself.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    capSoftwareRasterThreads();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logError(std::string("cannot start SDL video: ") + SDL_GetError());
        return;
    }
    sdlInited_ = true;
    // A window on X11 draws through EGL where it can: EGL may keep the back buffer over a
    // swap, so a frame is updated where it changed; GLX promises nothing. GLX stays the
    // fallback, and a choice made outside (the environment) is left alone.
    const char* video = SDL_GetCurrentVideoDriver();
    const bool x11 = video && std::string(video) == "x11";
    bool viaEgl = !cfg_.headless && x11 && cfg_.renderer != "software" &&
                  !SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
    if (viaEgl) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    static bool glHeld = false;
    if (!glHeld) glHeld = SDL_GL_LoadLibrary(nullptr) == 0;  // see ~Engine
    auto dropEgl = [&] {
        if (glHeld) SDL_GL_UnloadLibrary();
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        glHeld = SDL_GL_LoadLibrary(nullptr) == 0;
        viaEgl = false;
    };
    if (viaEgl && !glHeld) dropEgl();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (cfg_.headless) flags |= SDL_WINDOW_HIDDEN;
    if (cfg_.fullscreen && !cfg_.headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    auto open = [&] {
        window_ =
            SDL_CreateWindow(cfg_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             cfg_.windowWidth, cfg_.windowHeight, flags);
        if (window_ && cfg_.renderer != "software")
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    };
    open();
    if (window_ && !renderer_ && viaEgl) {
        logInfo(std::string("no renderer through EGL, trying GLX: ") + SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        dropEgl();
        open();
    }
    if (!window_) {
        logError(std::string("cannot open the window: ") + SDL_GetError());
        return;
    }
    if (!renderer_) {
        if (cfg_.renderer != "software")
            logInfo(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        logError(std::string("cannot make a renderer: ") + SDL_GetError());
        return;
    }
    rc_ = std::make_unique<RenderContext>(renderer_);
    if (!cfg_.headless && swapKeepsBackBuffer()) rc_->setOutputKept(true);
    if (cfg_.fullscreen && !cfg_.headless && !windowIsManaged(window_)) {
        // Nobody carries the request out: the window covers the screen itself.
        SDL_SetWindowFullscreen(window_, 0);
        setFullscreen(true);
    }
    updateViewport();
}

Engine::~Engine() {
    // The tree and scenes go first: their textures belong to the renderer.
    scenes_.reset();
    sceneLayer_.reset();
    overlayLayer_.reset();
    stage_.reset();
    transitions_.reset();
    timers_.reset();
    sprites_.clear();
    frameListeners_.clear();
    pollers_.clear();
    rc_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // SDL video stays up for the rest of the process: tearing the GL driver down and up
    // again for every engine (tests make many) is slow, and an unloaded driver's own
    // allocations show up in leak reports without names to suppress them by.
}

std::string Engine::rendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "";
    return info.name;
}

std::shared_ptr<Group> Engine::newGroup() {
    return std::make_shared<Group>();
}

std::string Engine::resolveImageFile(const std::string& file) const {
    if (scaleFactor() < 1.5) return file;
    std::filesystem::path p(file);
    std::filesystem::path hi =
        p.parent_path() / (p.stem().string() + "@2x" + p.extension().string());
    std::error_code ec;
    if (std::filesystem::exists(hi, ec)) return hi.string();
    return file;
}

namespace {
// A damaged "@2x" file must not hide a picture whose plain file is fine.
std::shared_ptr<Texture> loadTexture(RenderContext& rc, const std::string& chosen,
                                     const std::string& plain) {
    auto tex = rc.loadTexture(chosen, plain);
    if (!tex && chosen != plain) tex = rc.loadTexture(plain);
    return tex;
}
}  // namespace

std::shared_ptr<Image> Engine::newImage(const std::string& file, float w, float h) {
    if (!rc_) return nullptr;
    auto tex = loadTexture(*rc_, resolveImageFile(file), file);
    if (!tex) return nullptr;
    return std::make_shared<Image>(tex, FrameRect{0, 0, tex->width(), tex->height()}, w, h);
}

std::shared_ptr<ImageSheet> Engine::newImageSheet(const std::string& file,
                                                  std::vector<FrameRect> frames, int sheetW,
                                                  int sheetH) {
    if (!rc_) return nullptr;
    auto tex = loadTexture(*rc_, resolveImageFile(file), file);
    if (!tex) return nullptr;
    return std::make_shared<ImageSheet>(tex, std::move(frames), sheetW, sheetH);
}

std::shared_ptr<Image> Engine::newImageFromSheet(std::shared_ptr<ImageSheet> sheet, int frame) {
    if (!sheet) {
        logError("image from a missing sheet");
        return nullptr;
    }
    const FrameRect* f = sheet->frame(frame);
    if (!f) {
        logError("sheet has no frame " + std::to_string(frame));
        return nullptr;
    }
    return std::make_shared<Image>(sheet->texture(), sheet->texelRect(frame), float(f->width),
                                   float(f->height));
}

std::shared_ptr<Sprite> Engine::newSprite(std::shared_ptr<ImageSheet> sheet,
                                          std::vector<SpriteSequence> sequences) {
    if (!sheet) {
        logError("sprite from a missing sheet");
        return nullptr;
    }
    for (auto& s : sequences) {
        auto bad = [&](int f) { return f < 1 || f > sheet->numFrames(); };
        bool wrong = s.frames.empty() ? (s.count < 1 || bad(s.start) || bad(s.start + s.count - 1))
                                      : std::any_of(s.frames.begin(), s.frames.end(), bad);
        if (wrong) {
            logError("sprite sequence \"" + s.name + "\" names frames the sheet lacks");
            return nullptr;
        }
    }
    auto sp = std::make_shared<Sprite>(std::move(sheet), std::move(sequences));
    sprites_.push_back(sp);
    return sp;
}

std::shared_ptr<Rect> Engine::newRect(float x, float y, float w, float h) {
    auto r = std::make_shared<Rect>(w, h);
    r->x = x;
    r->y = y;
    return r;
}

std::shared_ptr<Mask> Engine::newMask(const std::string& file) {
    if (!rc_) return nullptr;
    SurfacePtr s = decodeImageFile(file);
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0);
    s.reset();
    if (!c) {
        logError("cannot read mask " + file + ": " + SDL_GetError());
        return nullptr;
    }
    int w = c->w, h = c->h;
    std::vector<std::uint8_t> lum(std::size_t(w) * h);
    std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4, 255);
    SDL_LockSurface(c);
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(c->pixels) + std::size_t(y) * c->pitch;
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = row + x * 4;
            // Grey level, and a transparent pixel counts as black.
            float l = (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) * (p[3] / 255.0f);
            auto v = std::uint8_t(std::clamp(l + 0.5f, 0.0f, 255.0f));
            lum[std::size_t(y) * w + x] = v;
            rgba[(std::size_t(y) * w + x) * 4 + 3] = v;
        }
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    auto tex = rc_->createTexture(w, h, rgba);
    if (tex) tex->keepPixels({});
    return std::make_shared<Mask>(w, h, std::move(lum), tex, file);
}

void Engine::updateViewport() {
    if (!renderer_) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        w = cfg_.windowWidth;
        h = cfg_.windowHeight;
    }
    outW_ = w;
    outH_ = h;
    float cw = float(cfg_.contentWidth), ch = float(cfg_.contentHeight);
    scale_ = std::min(float(w) / cw, float(h) / ch);
    xOff_ = (cw - float(w) / scale_) / 2;
    yOff_ = (ch - float(h) / scale_) / 2;
    rc_->setView(Affine::scale(scale_, scale_) * Affine::translate(-xOff_, -yOff_));
    // Crossing the scale at which "@2x" files are chosen: what shows is reloaded at the
    // resolution the new size wants, and stays sharp.
    const bool hi = scale_ >= 1.5f;
    if (hi != hiRes_) {
        hiRes_ = hi;
        rc_->reloadAll([this](const std::string& plain) { return resolveImageFile(plain); });
    }
    if (xOff_ != coveredX_ || yOff_ != coveredY_) {
        coveredX_ = xOff_;
        coveredY_ = yOff_;
        std::erase_if(visibleCovers_, [](const auto& c) { return c.expired(); });
        for (auto& c : visibleCovers_)
            if (auto r = c.lock()) fitToVisibleArea(*r);
    }
}

void Engine::coverVisibleArea(const std::shared_ptr<Rect>& r) {
    if (!r) return;
    fitToVisibleArea(*r);
    visibleCovers_.push_back(r);
}

void Engine::fitToVisibleArea(Rect& r) const {
    const float vw = visibleWidth(), vh = visibleHeight();
    Point at{xOffset(), yOffset()};
    if (Group* p = r.parent()) at = p->contentToLocal(at.x, at.y);
    r.setWidth(vw);
    r.setHeight(vh);
    r.x = at.x + r.anchorX * vw;
    r.y = at.y + r.anchorY * vh;
}

float Engine::xOffset() const {
    return xOff_;
}
float Engine::yOffset() const {
    return yOff_;
}
float Engine::visibleWidth() const {
    return float(cfg_.contentWidth) - 2 * xOff_;
}
float Engine::visibleHeight() const {
    return float(cfg_.contentHeight) - 2 * yOff_;
}
double Engine::scaleFactor() const {
    return scale_;
}

void Engine::resizeWindow(int w, int h) {
    if (window_ && w > 0 && h > 0) SDL_SetWindowSize(window_, w, h);
}

void Engine::toggleFullscreen() {
    if (!window_ || cfg_.headless) return;
    const bool full =
        coveringScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    setFullscreen(!full);
}

void Engine::setFullscreen(bool on) {
    if (coveringScreen_ || !windowIsManaged(window_)) {
        // Without a window manager a full-screen request changes nothing on screen: a
        // borderless window the size of the display stands in for it.
        if (on == coveringScreen_) return;
        if (on) {
            SDL_GetWindowPosition(window_, &windowedBox_.x, &windowedBox_.y);
            SDL_GetWindowSize(window_, &windowedBox_.w, &windowedBox_.h);
            SDL_Rect screen{0, 0, windowedBox_.w, windowedBox_.h};
            SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen);
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, screen.x, screen.y);
            SDL_SetWindowSize(window_, screen.w, screen.h);
        } else {
            SDL_SetWindowBordered(window_, SDL_TRUE);
            SDL_SetWindowSize(window_, windowedBox_.w, windowedBox_.h);
            SDL_SetWindowPosition(window_, windowedBox_.x, windowedBox_.y);
        }
        coveringScreen_ = on;
    } else {
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    updateViewport();
}

int Engine::addFrameListener(std::function<void(const FrameEvent&)> fn) {
    int id = nextId_++;
    frameListeners_.emplace_back(id, std::move(fn));
    return id;
}

void Engine::removeFrameListener(int id) {
    // Leave a hole while a pass runs; holes are swept after it.
    for (auto& l : frameListeners_)
        if (l.first == id) {
            l.first = 0;
            l.second = nullptr;
        }
}

int Engine::addPoller(std::function<void()> fn) {
    int id = nextId_++;
    pollers_.emplace_back(id, std::move(fn));
    return id;
}

void Engine::removePoller(int id) {
    for (auto& p : pollers_)
        if (p.first == id) {
            p.first = 0;
            p.second = nullptr;
        }
}

Engine::TouchState& Engine::touchState(int id) {
    for (auto& t : touchStates_)
        if (t.first == id) return t.second;
    touchStates_.emplace_back(id, TouchState{});
    return touchStates_.back().second;
}

void Engine::setFocus(DisplayObject* obj, int touchId) {
    TouchState& t = touchState(touchId);
    t.focus = obj ? obj->weak_from_this() : std::weak_ptr<DisplayObject>();
}

DisplayObject* Engine::focus(int touchId) const {
    for (auto& t : touchStates_)
        if (t.first == touchId) return t.second.focus.lock().get();
    return nullptr;
}

void Engine::injectTouch(const std::string& phase, float x, float y, int id) {
    touches_.push_back({phase, x, y, id});
}

void Engine::injectKey(const KeyEvent& e) {
    keys_.push_back(e);
}

Point Engine::windowToContent(float wx, float wy) const {
    int ww = 0, wh = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse positions are in window points; hi-DPI outputs have more pixels than points.
    float kx = ww > 0 ? float(outW_) / float(ww) : 1, ky = wh > 0 ? float(outH_) / float(wh) : 1;
    return {wx * kx / scale_ + xOff_, wy * ky / scale_ + yOff_};
}

void Engine::handleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateViewport();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            rc_->invalidate();
            exposed_ = true;
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                toggleFullscreen();
            } else if (isBackKey(e.key.keysym.sym) && !e.key.repeat) {
                keys_.push_back({"back", "down"});
            }
            break;
        case SDL_KEYUP:
            if (isBackKey(e.key.keysym.sym)) keys_.push_back({"back", "up"});
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown_ = true;
                Point p = windowToContent(float(e.button.x), float(e.button.y));
                touches_.push_back({"began", p.x, p.y, 0});
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID) {
                Point p = windowToContent(float(e.motion.x), float(e.motion.y));
                queueMove(p, 0);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_ &&
                e.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown_ = false;
                Point p = windowToContent(float(e.button.x), float(e.button.y));
                touches_.push_back({"ended", p.x, p.y, 0});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window_, &ww, &wh);
            Point p = windowToContent(e.tfinger.x * float(ww), e.tfinger.y * float(wh));
            // Finger ids are large and device-made; touch ids from 1 keep 0 for the mouse.
            int id = 1 + int(std::uint64_t(e.tfinger.fingerId) % 1000000);
            if (e.type == SDL_FINGERMOTION)
                queueMove(p, id);
            else
                touches_.push_back({e.type == SDL_FINGERDOWN ? "began" : "ended", p.x, p.y, id});
            break;
        }
        default:
            break;
    }
}

void Engine::queueMove(Point p, int id) {
    // One "moved" per touch a frame, at its latest point: a mouse reporting a thousand
    // times a second then drags like a finger.
    for (auto it = touches_.rbegin(); it != touches_.rend(); ++it) {
        if (it->id != id) continue;
        if (it->phase == "moved") {
            it->x = p.x;
            it->y = p.y;
            return;
        }
        break;
    }
    touches_.push_back({"moved", p.x, p.y, id});
}

void Engine::pollSdl() {
    if (!sdlInited_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleSdlEvent(e);
}

namespace {
// Objects under a content point that have listeners, top-most first. Returns whether the
// subtree's own areas contain the point (a group is hit through its children).
bool collectHits(DisplayObject* o, const Affine& parentM, float cx, float cy,
                 std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (!o->isVisible || o->alpha <= 0) return false;
    Affine m = parentM * o->localTransform();
    if (auto* g = dynamic_cast<Group*>(o)) {
        bool any = false;
        const auto& kids = g->children();
        for (std::size_t i = kids.size(); i-- > 0;)
            if (collectHits(kids[i].get(), m, cx, cy, out)) any = true;
        if (any && g->hasTouchListeners() && (!g->mask() || g->hitTest(cx, cy)))
            out.push_back(g->shared_from_this());
        return any;
    }
    Point local = m.inverse().apply(cx, cy);
    DisplayObject::Bounds r = o->localRect();
    if (!(local.x >= r.xMin && local.x <= r.xMax && local.y >= r.yMin && local.y <= r.yMax))
        return false;
    if (o->mask()) {
        float w = r.xMax - r.xMin, h = r.yMax - r.yMin;
        if (w <= 0 || h <= 0 ||
            !o->mask()->opaqueAt((local.x - r.xMin) / w, (local.y - r.yMin) / h))
            return false;
    }
    if (o->hasTouchListeners()) out.push_back(o->shared_from_this());
    return true;
}
}  // namespace

void Engine::dispatchTouch(const PendingTouch& t) {
    TouchState& st = touchState(t.id);
    if (t.phase == "began") {
        st.xStart = t.x;
        st.yStart = t.y;
        st.active = true;
        st.focus.reset();
    } else if (!st.active) {
        return;  // no press to continue
    }
    TouchEvent e;
    e.phase = t.phase;
    e.x = t.x;
    e.y = t.y;
    e.xStart = st.xStart;
    e.yStart = st.yStart;
    e.id = t.id;
    e.time = clock_->nowMs();
    bool over = t.phase == "ended" || t.phase == "cancelled";

    if (auto f = st.focus.lock()) {
        f->dispatchTouch(e);
    } else {
        std::vector<std::shared_ptr<DisplayObject>> hits;
        collectHits(stage_.get(), Affine{}, t.x, t.y, hits);
        auto onStage = [this](const DisplayObject* o) {
            while (o && o != stage_.get()) o = o->parent();
            return o != nullptr;
        };
        for (auto& h : hits) {
            // An earlier listener may have taken this one off the stage (a scene change):
            // what the player no longer sees takes no touch.
            if (!onStage(h.get())) continue;
            // An earlier listener may have given the focus elsewhere: stop there.
            if (h->dispatchTouch(e)) break;
            if (!touchState(t.id).focus.expired()) break;
        }
    }
    if (over) std::erase_if(touchStates_, [&](const auto& ts) { return ts.first == t.id; });
}

void Engine::dispatchKey(const KeyEvent& e) {
    bool taken = keyListener_ && keyListener_(e);
    // Like a phone's back button: an untaken back key leaves the app.
    if (!taken && e.keyName == "back" && e.phase == "up") quit_ = true;
}

bool Engine::step() {
    double now = clock_->nowMs();
    pollSdl();
    updateViewport();
    while (!touches_.empty()) {
        PendingTouch t = touches_.front();
        touches_.pop_front();
        dispatchTouch(t);
    }
    while (!keys_.empty()) {
        KeyEvent k = keys_.front();
        keys_.pop_front();
        dispatchKey(k);
    }
    for (std::size_t i = 0, n = pollers_.size(); i < n && i < pollers_.size(); ++i) {
        if (pollers_[i].second) {
            auto fn = pollers_[i].second;
            fn();
        }
    }
    std::erase_if(pollers_, [](const auto& p) { return p.first == 0; });
    now = clock_->nowMs();
    timers_->update(now);
    transitions_->update(now);
    std::erase_if(sprites_, [](const auto& w) { return w.expired(); });
    for (std::size_t i = 0, n = sprites_.size(); i < n; ++i)
        if (auto s = sprites_[i].lock()) s->update(now);
    ++frame_;
    FrameEvent fe{now, frame_};
    for (std::size_t i = 0, n = frameListeners_.size(); i < n && i < frameListeners_.size(); ++i) {
        if (frameListeners_[i].second) {
            auto fn = frameListeners_[i].second;  // it may remove itself while running
            fn(fe);
        }
    }
    std::erase_if(frameListeners_, [](const auto& l) { return l.first == 0; });
    if (scenes_->currentSceneName() != textureScene_) {
        // What the last scene loaded and no longer shows can go now.
        textureScene_ = scenes_->currentSceneName();
        rc_->releaseUnused();
    }
    if (!cfg_.headless || drawHeadless_) render(!cfg_.headless);
    return !quit_;
}

bool Engine::drawFrame(bool presenting) {
    if (!renderer_) return false;
    updateViewport();
    if (presenting && exposed_) rc_->invalidate();  // the window lost what it showed
    rc_->beginFrame(outW_, outH_);
    stage_->draw(*rc_, rc_->view(), 1.0f);
    while (rc_->clipDepth() > 0) rc_->popClip();  // a draw that forgot its pop
    return rc_->endFrame(presenting);
}

void Engine::render(bool present) {
    if (!renderer_) return;
    bool changed = drawFrame(present);
    // An unchanged frame is not presented again.
    if (present && (changed || exposed_)) {
        rc_->presentFrame();
        SDL_RenderPresent(renderer_);
        exposed_ = false;
    }
}

void Engine::finishDrawing() {
    if (!renderer_) return;
    // Reading a pixel back makes the driver finish every queued draw.
    std::uint8_t px[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, px, 4);
}

bool Engine::readPixels(std::vector<std::uint8_t>& rgba, int& w, int& h) {
    if (!renderer_) return false;
    return rc_->readFrame(rgba, w, h);
}

void Engine::run() {
    const double frameMs = 1000.0 / cfg_.fps;
    double next = clock_->nowMs();
    while (step()) {
        next += frameMs;
        double wait = next - clock_->nowMs();
        if (wait > 0) {
            SDL_Delay(Uint32(wait));
        } else if (wait < -5 * frameMs) {
            next = clock_->nowMs();  // after a long stall, do not race to catch up
        }
    }
}

}  // namespace eng
