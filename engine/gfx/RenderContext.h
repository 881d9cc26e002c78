#pragma once
#include <cstdint>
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
// transform handed to draw() already includes the letterbox. Consecutive quads with the
// same texture and blend mode are batched into one SDL_RenderGeometry call.
class RenderContext {
  public:
    explicit RenderContext(SDL_Renderer* renderer);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // src is in texture pixels; corners are top-left, top-right, bottom-right, bottom-left.
    void drawQuad(const Texture& tex, const FrameRect& src, const Point corners[4], Color color,
                  BlendMode mode);
    // An untextured quad.
    void fillQuad(const Point corners[4], Color color, BlendMode mode);
    // Triangles; tex may be null for plain colour. indices may be null (then every 3 vertices).
    void drawGeometry(const Texture* tex, const Vertex* vertices, int numVertices,
                      const int* indices, int numIndices, BlendMode mode);
    // Sends whatever is batched to the renderer.
    void flush();
    // Limits drawing to an axis-aligned box in output pixels (a scroll view's window),
    // within any box already pushed; pops restore the previous one.
    void pushClip(float xMin, float yMin, float xMax, float yMax);
    void popClip();
    int clipDepth() const { return int(clips_.size()); }

    // Loaded once per path and shared; nullptr (logged) on failure. A texture stays loaded
    // when its last user lets go, and a file that failed is not tried again, until
    // releaseUnused(): a blink or a sprite made again and again decodes its file once.
    std::shared_ptr<Texture> loadTexture(const std::string& file);
    // Frees the textures nobody uses any more and forgets failed files (a scene change).
    void releaseUnused();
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
    void setBatch(const Texture* tex, BlendMode mode);

    SDL_Renderer* r_;
    Affine view_;
    bool screenOk_ = false;
    int screenMode_ = 0;
    std::unordered_map<std::string, std::weak_ptr<Texture>> cache_;
    std::vector<std::shared_ptr<Texture>> kept_;
    std::unordered_set<std::string> failed_;
    const Texture* batchTex_ = nullptr;
    BlendMode batchMode_ = BlendMode::Normal;
    std::vector<float> xy_;
    std::vector<std::uint32_t> colors_;
    std::vector<float> uv_;
    std::vector<int> indices_;
    struct Clip {
        int x0, y0, x1, y1;
    };
    std::vector<Clip> clips_;
    // Plain colour goes through a white texel: the software renderer ignores blend modes
    // for untextured triangles.
    std::shared_ptr<Texture> white_;
    void applyClip();
    void clipBatch(float x0, float y0, float x1, float y1);
    bool software_ = false;
    RenderStats stats_;
    void countPixels();
};

}  // namespace eng
