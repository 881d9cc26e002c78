#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/display/BlendMode.h"
#include "engine/display/Color.h"
#include "engine/display/Point.h"
#include "engine/gfx/Affine.h"
#include "engine/gfx/FrameRect.h"
#include "engine/gfx/Texture.h"

struct SDL_Renderer;

namespace eng {

// One vertex of drawGeometry: position in output pixels, colour, texture coordinates 0..1.
struct Vertex {
    Point pos;
    Color color;
    Point uv;
};

// What the renderer did since the counters were last reset: for benchmarks and tests.
struct RenderStats {
    long drawCalls = 0;
    // Pixels covered by what was sent (triangle areas within the clip box and the output).
    double pixels = 0;
    // Image files decoded.
    long decodes = 0;
};

// What a display object's draw() receives. Positions are in output pixels: the world
// transform handed to draw() already includes the letterbox.
//
// A frame is recorded between beginFrame() and endFrame(), then drawn into a texture of our
// own that keeps it between frames: only the pixels under what changed since the last frame
// (an object's old and new places) are drawn again, clipped to those boxes, or the whole
// frame when they cover most of it. presentFrame() puts the frame on the output whole, as a
// back buffer holds nothing certain after a swap. Consecutive quads with the same texture,
// blend mode and clip are drawn with one SDL_RenderGeometry call.
class RenderContext {
  public:
    explicit RenderContext(SDL_Renderer* renderer);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // src is in texture units; corners are top-left, top-right, bottom-right, bottom-left.
    void drawQuad(const Texture& tex, const FrameRect& src, const Point corners[4], Color color,
                  BlendMode mode);
    // An untextured quad.
    void fillQuad(const Point corners[4], Color color, BlendMode mode);
    // Triangles; tex may be null for plain colour. indices may be null (then every 3 vertices).
    void drawGeometry(const Texture* tex, const Vertex* vertices, int numVertices,
                      const int* indices, int numIndices, BlendMode mode);
    // Nothing to do: draws are sent when the frame ends. Kept for callers that mark a point.
    void flush() {}
    // Limits drawing to an axis-aligned box in output pixels (a scroll view's window),
    // within any box already pushed; pops restore the previous one.
    void pushClip(float xMin, float yMin, float xMax, float yMax);
    void popClip();
    int clipDepth() const { return int(clips_.size()); }

    // Starts recording a frame of outW x outH pixels.
    void beginFrame(int outW, int outH);
    // Draws what the recorded frame changed into the frame texture; true when it changed.
    // presenting: the frame goes on the output next; one drawn whole then goes straight
    // into the back buffer, sparing the copy (the frame texture catches up when needed).
    bool endFrame(bool presenting = false);
    // Puts the whole frame on the renderer's output (for a present).
    void presentFrame();
    // Reads the frame as straight RGBA bytes, w x h being its size.
    bool readFrame(std::vector<std::uint8_t>& rgba, int& w, int& h);
    // The next frame is drawn whole (the frame texture was lost, the output resized).
    void invalidate() { full_ = true; }
    // The output keeps its pixels from one present to the next (a swap that preserves
    // the back buffer): frames are then updated there by region and presented as they are.
    void setOutputKept(bool on) {
        outputKept_ = on;
        full_ = true;
    }
    bool outputKept() const { return outputKept_; }
    // Draws every frame whole: what the partial drawing must match, pixel for pixel.
    void setDrawWhole(bool on) { drawWhole_ = on; }

    // Loaded once per path and shared; nullptr (logged) on failure. A texture stays loaded
    // when its last user lets go, and a file that failed is not tried again, until
    // releaseUnused(): a blink or a sprite made again and again decodes its file once.
    std::shared_ptr<Texture> loadTexture(const std::string& file);
    // The same, for the file chosen for plain (its "@2x" variant, say): reloadAll() asks
    // again which file stands for plain.
    std::shared_ptr<Texture> loadTexture(const std::string& file, const std::string& plain);
    // Frees the textures nobody uses any more and forgets failed files (a scene change).
    void releaseUnused();
    // Loads every texture in use again from the file choose() now picks for its plain file
    // (at another scale), in place: whatever shows it stays as it is and gets the new pixels.
    void reloadAll(const std::function<std::string(const std::string&)>& choose);
    // A texture from straight RGBA bytes, w*h*4 of them; unitW x unitH, when given, is the
    // size its source rectangles are measured in (a copy of another texture's pixels).
    std::shared_ptr<Texture> createTexture(int w, int h, const std::vector<std::uint8_t>& rgba,
                                           int unitW = 0, int unitH = 0);
    // The texture with its colour multiplied by its alpha (itself when its pixels are gone).
    const Texture& premultipliedOf(const Texture& tex);

    // Content units to output pixels (the letterbox).
    const Affine& view() const { return view_; }
    void setView(const Affine& v) { view_ = v; }
    // False on the software renderer, where "screen" falls back to an additive look.
    bool supportsScreenBlend() const { return screenOk_; }
    SDL_Renderer* sdl() const { return r_; }

    const RenderStats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }

  private:
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        long long area() const { return empty() ? 0 : (long long)(x1 - x0) * (y1 - y0); }
    };
    static Box meet(const Box& a, const Box& b);
    // One draw call's worth of triangles as recorded: where its vertices and indices lie in
    // the frame's arrays, what it draws with, and the pixels it can touch.
    struct Item {
        std::shared_ptr<const Texture> hold;  // until the frame is drawn
        const Texture* tex = nullptr;
        std::uint64_t serial = 0;
        int blend = 0;  // an SDL_BlendMode
        bool clipped = false;
        Box clip, box;
        std::uint32_t v0 = 0, nv = 0, i0 = 0, ni = 0;
        std::uint64_t hash = 0;
        // Drawn without blending as an axis-aligned box: it hides everything below it there.
        bool occludes = false;
        Box cover;
    };
    struct Recording {
        std::vector<float> xy, uv;
        std::vector<std::uint32_t> colors;
        std::vector<int> idx;  // per item, from 0
        std::vector<Item> items;
        void clear();
    };
    void record(const Texture* tex, int blend, std::uint32_t v0, std::uint32_t i0);
    bool sameItem(const Item& a, const Item& b) const;
    std::vector<Box> damage();
    // Draws items [0, end) where they meet region, from the base when it helps.
    void drawRegion(const Box& region, std::size_t end);
    // drawRegion of all items, skipping what the largest opaque box in it hides.
    void drawAround(const Box& region);
    void updateBase(bool whole);
    bool ensureTexture(SDL_Texture*& tex, int w, int h, bool* fresh = nullptr);
    void sendBatch(const Box& clip);
    int sdlBlend(BlendMode mode, const Texture& tex, float alpha) const;
    void clipBatch(float x0, float y0, float x1, float y1);
    void countPixels(const Box& clip);

    SDL_Renderer* r_;
    Affine view_;
    bool screenOk_ = false;
    int screenMode_ = 0;
    bool software_ = false;
    std::unordered_map<std::string, std::weak_ptr<Texture>> cache_;
    std::vector<std::shared_ptr<Texture>> kept_;
    std::unordered_set<std::string> failed_;
    std::vector<Box> clips_;
    // Plain colour goes through a white texel: the software renderer ignores blend modes
    // for untextured triangles.
    std::shared_ptr<Texture> white_;

    Recording cur_, prev_;
    SDL_Texture* target_ = nullptr;
    // The bottom baseCount_ items of the frame drawn over black, while they stay the same.
    SDL_Texture* base_ = nullptr;
    std::size_t baseCount_ = 0;
    // How many bottom items this frame shares with the last, and for how many frames.
    std::size_t same_ = 0, lastSame_ = 0;
    int sameFrames_ = 0;
    int outW_ = 0, outH_ = 0;
    bool full_ = true;
    // The last frame went to the back buffer only: the frame texture lags behind it.
    bool targetStale_ = false;
    bool drawWhole_ = false;
    bool outputKept_ = false;
    // The batch being put together for one SDL call.
    const Texture* batchTex_ = nullptr;
    int batchBlend_ = 0;
    std::vector<float> xy_, uv_;
    std::vector<std::uint32_t> colors_;
    std::vector<int> indices_;
    RenderStats stats_;
};

}  // namespace eng
