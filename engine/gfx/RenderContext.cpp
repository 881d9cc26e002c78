#include "engine/gfx/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/gfx/ImageFile.h"
#include "engine/log/Log.h"

namespace eng {

namespace {
std::uint32_t packColor(const Color& c) {
    auto ch = [](float v) { return std::uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_Color col{std::uint8_t(ch(c.r)), std::uint8_t(ch(c.g)), std::uint8_t(ch(c.b)),
                  std::uint8_t(ch(c.a))};
    std::uint32_t out;
    SDL_memcpy(&out, &col, sizeof out);
    return out;
}
}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer) : r_(renderer) {
    // "Screen": dst = src + dst * (1 - src), on premultiplied colour, so clear texels leave
    // the background alone. Only the GL-family renderers take it.
    SDL_BlendMode screen = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    screenMode_ = int(screen);
    if (r_) {
        SDL_Texture* probe =
            SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (probe) {
            screenOk_ = SDL_SetTextureBlendMode(probe, screen) == 0;
            SDL_DestroyTexture(probe);
        }
        screenOk_ = screenOk_ && SDL_SetRenderDrawBlendMode(r_, screen) == 0;
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info;
        software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        white_ = createTexture(1, 1, {255, 255, 255, 255});
        if (white_) white_->keepPixels({});
    }
}

RenderContext::~RenderContext() = default;

void RenderContext::setBatch(const Texture* tex, BlendMode mode) {
    if (tex == batchTex_ && mode == batchMode_) return;
    flush();
    batchTex_ = tex;
    batchMode_ = mode;
}

void RenderContext::flush() {
    if (indices_.empty() || !r_) {
        xy_.clear();
        colors_.clear();
        uv_.clear();
        indices_.clear();
        return;
    }
    SDL_BlendMode bm = SDL_BLENDMODE_BLEND;
    switch (batchMode_) {
        case BlendMode::Normal:
            break;
        case BlendMode::Add:
            bm = SDL_BLENDMODE_ADD;
            break;
        case BlendMode::Screen:
            // The software renderer has no custom modes; adding is the nearest look.
            bm = screenOk_ ? SDL_BlendMode(screenMode_) : SDL_BLENDMODE_ADD;
            break;
    }
    if (software_ && SDL_RenderIsClipEnabled(r_)) {
        SDL_Rect cr;
        SDL_RenderGetClipRect(r_, &cr);
        clipBatch(float(cr.x), float(cr.y), float(cr.x + cr.w), float(cr.y + cr.h));
    }
    if (indices_.empty()) {
        xy_.clear();
        colors_.clear();
        uv_.clear();
        return;
    }
    countPixels();
    SDL_Texture* t = batchTex_ ? batchTex_->sdl() : nullptr;
    if (t)
        SDL_SetTextureBlendMode(t, bm);
    else
        SDL_SetRenderDrawBlendMode(r_, bm);
    int nv = int(xy_.size() / 2);
    SDL_RenderGeometryRaw(r_, t, xy_.data(), sizeof(float) * 2,
                          reinterpret_cast<const SDL_Color*>(colors_.data()), sizeof(std::uint32_t),
                          t ? uv_.data() : nullptr, sizeof(float) * 2, nv, indices_.data(),
                          int(indices_.size()), sizeof(int));
    xy_.clear();
    colors_.clear();
    uv_.clear();
    indices_.clear();
}

void RenderContext::drawQuad(const Texture& tex, const FrameRect& src, const Point corners[4],
                             Color color, BlendMode mode) {
    if (color.a <= 0) return;
    const Texture& drawn = (mode == BlendMode::Screen && screenOk_) ? premultipliedOf(tex) : tex;
    setBatch(&drawn, mode);
    float u0 = float(src.x) / float(tex.width()), v0 = float(src.y) / float(tex.height());
    float u1 = float(src.x + src.width) / float(tex.width());
    float v1 = float(src.y + src.height) / float(tex.height());
    if (mode == BlendMode::Screen && screenOk_) {
        // The screen factors take colour as coverage; fold the opacity into it.
        color.r *= color.a;
        color.g *= color.a;
        color.b *= color.a;
    }
    std::uint32_t c = packColor(color);
    int base = int(xy_.size() / 2);
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        xy_.push_back(corners[i].x);
        xy_.push_back(corners[i].y);
        uv_.push_back(us[i]);
        uv_.push_back(vs[i]);
        colors_.push_back(c);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void RenderContext::fillQuad(const Point corners[4], Color color, BlendMode mode) {
    if (!white_) return;
    drawQuad(*white_, {0, 0, 1, 1}, corners, color, mode);
}

void RenderContext::drawGeometry(const Texture* tex, const Vertex* vertices, int numVertices,
                                 const int* indices, int numIndices, BlendMode mode) {
    if (!vertices || numVertices <= 0) return;
    if (!tex) tex = white_.get();
    if (!tex) return;
    if (mode == BlendMode::Screen && screenOk_) tex = &premultipliedOf(*tex);
    setBatch(tex, mode);
    int base = int(xy_.size() / 2);
    for (int i = 0; i < numVertices; ++i) {
        const Vertex& v = vertices[i];
        xy_.push_back(v.pos.x);
        xy_.push_back(v.pos.y);
        uv_.push_back(v.uv.x);
        uv_.push_back(v.uv.y);
        Color c = v.color;
        if (mode == BlendMode::Screen && screenOk_) c = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        colors_.push_back(packColor(c));
    }
    if (indices) {
        // A triangle naming a vertex that is not there is dropped whole.
        for (int i = 0; i + 2 < numIndices; i += 3) {
            const int* t = indices + i;
            bool ok = true;
            for (int k = 0; k < 3; ++k) ok = ok && t[k] >= 0 && t[k] < numVertices;
            if (ok)
                for (int k = 0; k < 3; ++k) indices_.push_back(base + t[k]);
        }
    } else {
        for (int i = 0; i + 2 < numVertices; i += 3)
            for (int k = 0; k < 3; ++k) indices_.push_back(base + i + k);
    }
}

namespace {
struct ClipVert {
    float x, y, u, v, c[4];
};
ClipVert lerp(const ClipVert& a, const ClipVert& b, float t) {
    ClipVert r;
    r.x = a.x + (b.x - a.x) * t;
    r.y = a.y + (b.y - a.y) * t;
    r.u = a.u + (b.u - a.u) * t;
    r.v = a.v + (b.v - a.v) * t;
    for (int i = 0; i < 4; ++i) r.c[i] = a.c[i] + (b.c[i] - a.c[i]) * t;
    return r;
}
// Keeps the part of a convex polygon where dist() >= 0.
void clipPolygon(std::vector<ClipVert>& poly, const std::function<float(const ClipVert&)>& dist) {
    std::vector<ClipVert> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const ClipVert& a = poly[i];
        const ClipVert& b = poly[(i + 1) % poly.size()];
        float da = dist(a), db = dist(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(lerp(a, b, da / (da - db)));
    }
    poly.swap(out);
}
}  // namespace

void RenderContext::clipBatch(float x0, float y0, float x1, float y1) {
    // SDL's software renderer drops textured triangles that cross its clip box, so the
    // batch is cut to the box here first.
    std::vector<float> xy, uv;
    std::vector<std::uint32_t> colors;
    std::vector<int> idx;
    std::vector<ClipVert> poly;
    auto vert = [&](int i) {
        ClipVert v{xy_[std::size_t(i) * 2],
                   xy_[std::size_t(i) * 2 + 1],
                   uv_[std::size_t(i) * 2],
                   uv_[std::size_t(i) * 2 + 1],
                   {}};
        SDL_Color c;
        SDL_memcpy(&c, &colors_[std::size_t(i)], sizeof c);
        v.c[0] = c.r;
        v.c[1] = c.g;
        v.c[2] = c.b;
        v.c[3] = c.a;
        return v;
    };
    for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
        poly = {vert(indices_[t]), vert(indices_[t + 1]), vert(indices_[t + 2])};
        clipPolygon(poly, [x0](const ClipVert& v) { return v.x - x0; });
        clipPolygon(poly, [x1](const ClipVert& v) { return x1 - v.x; });
        clipPolygon(poly, [y0](const ClipVert& v) { return v.y - y0; });
        clipPolygon(poly, [y1](const ClipVert& v) { return y1 - v.y; });
        if (poly.size() < 3) continue;
        int base = int(xy.size() / 2);
        for (const ClipVert& v : poly) {
            xy.push_back(v.x);
            xy.push_back(v.y);
            uv.push_back(v.u);
            uv.push_back(v.v);
            SDL_Color c{std::uint8_t(v.c[0] + 0.5f), std::uint8_t(v.c[1] + 0.5f),
                        std::uint8_t(v.c[2] + 0.5f), std::uint8_t(v.c[3] + 0.5f)};
            std::uint32_t packed;
            SDL_memcpy(&packed, &c, sizeof packed);
            colors.push_back(packed);
        }
        for (int k = 1; k + 1 < int(poly.size()); ++k)
            for (int j : {0, k, k + 1}) idx.push_back(base + j);
    }
    xy_.swap(xy);
    uv_.swap(uv);
    colors_.swap(colors);
    indices_.swap(idx);
}

void RenderContext::countPixels() {
    ++stats_.drawCalls;
    int ow = 0, oh = 0;
    if (!r_ || SDL_GetRendererOutputSize(r_, &ow, &oh) != 0) return;
    float x0 = 0, y0 = 0, x1 = float(ow), y1 = float(oh);
    if (SDL_RenderIsClipEnabled(r_)) {
        SDL_Rect cr;
        SDL_RenderGetClipRect(r_, &cr);
        x0 = std::max(x0, float(cr.x));
        y0 = std::max(y0, float(cr.y));
        x1 = std::min(x1, float(cr.x + cr.w));
        y1 = std::min(y1, float(cr.y + cr.h));
    }
    if (x1 <= x0 || y1 <= y0) return;
    std::vector<ClipVert> poly;
    for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
        poly.clear();
        for (int k = 0; k < 3; ++k) {
            std::size_t i = std::size_t(indices_[t + std::size_t(k)]);
            poly.push_back({xy_[i * 2], xy_[i * 2 + 1], 0, 0, {}});
        }
        clipPolygon(poly, [x0](const ClipVert& v) { return v.x - x0; });
        clipPolygon(poly, [x1](const ClipVert& v) { return x1 - v.x; });
        clipPolygon(poly, [y0](const ClipVert& v) { return v.y - y0; });
        clipPolygon(poly, [y1](const ClipVert& v) { return y1 - v.y; });
        double area = 0;
        for (std::size_t k = 0; k < poly.size(); ++k) {
            const ClipVert& a = poly[k];
            const ClipVert& b = poly[(k + 1) % poly.size()];
            area += double(a.x) * b.y - double(b.x) * a.y;
        }
        stats_.pixels += std::fabs(area) / 2;
    }
}

void RenderContext::pushClip(float xMin, float yMin, float xMax, float yMax) {
    flush();
    Clip c{int(std::floor(xMin)), int(std::floor(yMin)), int(std::ceil(xMax)),
           int(std::ceil(yMax))};
    if (!clips_.empty()) {
        const Clip& o = clips_.back();
        c = {std::max(c.x0, o.x0), std::max(c.y0, o.y0), std::min(c.x1, o.x1),
             std::min(c.y1, o.y1)};
    }
    c.x1 = std::max(c.x1, c.x0);
    c.y1 = std::max(c.y1, c.y0);
    clips_.push_back(c);
    applyClip();
}

void RenderContext::popClip() {
    if (clips_.empty()) return;
    flush();
    clips_.pop_back();
    applyClip();
}

void RenderContext::applyClip() {
    if (!r_) return;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    const Clip& c = clips_.back();
    // SDL treats an empty clip box as "no clip": keep one pixel off screen instead.
    SDL_Rect rect{c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
    if (rect.w <= 0 || rect.h <= 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(r_, &rect);
}

namespace {
// No alpha channel, or one that is full everywhere.
bool surfaceOpaque(SDL_Surface* s) {
    Uint32 key;
    if (s->format->palette || SDL_GetColorKey(s, &key) == 0) return false;
    if (s->format->Amask == 0) return true;
    if (s->format->BytesPerPixel != 4) return false;
    Uint32 am = s->format->Amask;
    SDL_LockSurface(s);
    bool full = true;
    for (int y = 0; y < s->h && full; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch));
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & am) != am) {
                full = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return full;
}
}  // namespace

std::shared_ptr<Texture> RenderContext::loadTexture(const std::string& file) {
    auto it = cache_.find(file);
    if (it != cache_.end()) {
        if (auto t = it->second.lock()) return t;
    }
    if (!r_ || failed_.count(file)) return nullptr;
    ++stats_.decodes;
    SurfacePtr s = decodeImageFile(file);
    SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r_, s.get()) : nullptr;
    if (s && !t) logError("cannot make a texture of " + file + ": " + SDL_GetError());
    if (!t) {
        failed_.insert(file);
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto tex = std::make_shared<Texture>(t, s->w, s->h, file);
    tex->setOpaque(surfaceOpaque(s.get()));
    cache_[file] = tex;
    kept_.push_back(tex);
    return tex;
}

void RenderContext::releaseUnused() {
    std::erase_if(kept_, [](const auto& t) { return t.use_count() == 1; });
    std::erase_if(cache_, [](const auto& kv) { return kv.second.expired(); });
    failed_.clear();
}

std::shared_ptr<Texture> RenderContext::createTexture(int w, int h,
                                                      const std::vector<std::uint8_t>& rgba,
                                                      int unitW, int unitH) {
    if (!r_ || w <= 0 || h <= 0 || rgba.size() < std::size_t(w) * h * 4) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        logError(std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto tex = std::make_shared<Texture>(t, unitW > 0 ? unitW : w, unitH > 0 ? unitH : h, w, h,
                                         std::string());
    tex->keepPixels(rgba);
    return tex;
}

const Texture& RenderContext::premultipliedOf(const Texture& tex) {
    auto& mut = const_cast<Texture&>(tex);
    if (!mut.premultipliedTried) {
        mut.premultipliedTried = true;
        std::vector<std::uint8_t> px = tex.pixels();
        if (!px.empty()) {
            for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
                unsigned a = px[i + 3];
                for (int k = 0; k < 3; ++k) px[i + k] = std::uint8_t((px[i + k] * a + 127) / 255);
            }
            mut.premultiplied =
                createTexture(tex.pixelWidth(), tex.pixelHeight(), px, tex.width(), tex.height());
            if (mut.premultiplied) mut.premultiplied->keepPixels({});
        }
    }
    return mut.premultiplied ? *mut.premultiplied : tex;
}

}  // namespace eng
