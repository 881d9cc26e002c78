/*
 * Records a frame's textured triangles, compares them with the last frame's and redraws the
 * regions that differ. Between beginFrame and endFrame the draw calls append vertices to cur_, and
 * record closes each call into an item. endFrame gets the changed boxes from damage, draws them
 * through drawAround, drawRegion and sendBatch, and swaps cur_ with prev_. presentFrame then
 * copies target_ to the back buffer unless the frame is already there. The texture half loads,
 * caches, reloads and premultiplies the pictures those items refer to.
 */
#include "engine/gfx/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/gfx/ImageFile.h"
#include "engine/log/Log.h"

namespace eng {

namespace {
// Packs the channels in SDL_Color's memory order on any byte order, as sendBatch hands the array
// to SDL as SDL_Color. Values are clamped and rounded: 0.5 becomes 128, and 1.5 becomes 255.
std::uint32_t packColor(const Color& c) {
    auto ch = [](float v) { return std::uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_Color col{std::uint8_t(ch(c.r)), std::uint8_t(ch(c.g)), std::uint8_t(ch(c.b)),
                  std::uint8_t(ch(c.a))};
    std::uint32_t out;
    SDL_memcpy(&out, &col, sizeof out);
    return out;
}

// What another pass over the items costs, in pixels drawn.
constexpr long long kPassPixels = 2048;

// Depends on the order of the values mixed in. A collision does no harm: sameItem compares the
// data itself after the hashes agree.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
template <typename T>
std::uint64_t hashRange(std::uint64_t h, const T* p, std::size_t n) {
    // Elements are hashed as raw 32-bit words, so 0.0 and -0.0 count as different; that costs a
    // redraw at most.
    static_assert(sizeof(T) == 4);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t w;
        std::memcpy(&w, p + i, 4);
        h = mix(h, w);
    }
    return h;
}
template <typename T>
bool sameRange(const std::vector<T>& a, std::size_t ia, const std::vector<T>& b, std::size_t ib,
               std::size_t n) {
    // With nothing to compare the pointers are not touched; they may be null for empty vectors.
    return n == 0 || std::memcmp(a.data() + ia, b.data() + ib, n * sizeof(T)) == 0;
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
        if (white_) {
            white_->keepPixels({});
            // Lets a fill at full alpha replace what lies below, and so count as hiding it in
            // record.
            white_->setOpaque(true);
        }
    }
}

// Destroys the two textures held by raw pointer; r_ is left to whoever passed it in.
RenderContext::~RenderContext() {
    if (target_) SDL_DestroyTexture(target_);
    if (base_) SDL_DestroyTexture(base_);
}

// Boxes that do not touch give an inverted result: 0..10 with 20..30 becomes 20..10. Hence the
// empty() tests at the callers.
RenderContext::Box RenderContext::meet(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

void RenderContext::Recording::clear() {
    xy.clear();
    uv.clear();
    colors.clear();
    idx.clear();
    items.clear();
}

// The choice between replacing and blending reaches further than speed: record lets an item hide
// others only when it gets SDL_BLENDMODE_NONE here.
int RenderContext::sdlBlend(BlendMode mode, const Texture& tex, float alpha) const {
    switch (mode) {
        case BlendMode::Normal:
            // Opaque pixels at full strength replace what is below: no need to read it.
            return tex.opaque() && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        case BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Screen:
            // The software renderer has no custom modes; adding is the nearest look.
            return screenOk_ ? screenMode_ : SDL_BLENDMODE_ADD;
    }
    return SDL_BLENDMODE_BLEND;
}

// Must come before the frame's draw calls, since record cuts boxes to outW_ x outH_. A new size
// leaves nothing of the last frame to build on, so it asks for a full redraw.
void RenderContext::beginFrame(int outW, int outH) {
    if (outW != outW_ || outH != outH_) full_ = true;
    outW_ = outW;
    outH_ = outH;
    cur_.clear();
    clips_.clear();
}

// Closes the vertices from v0 and the indices from i0 to the end of cur_ into one item. The caller
// has just appended them, with indices counted from the item's own first vertex.
void RenderContext::record(const Texture* tex, int blend, std::uint32_t v0, std::uint32_t i0) {
    Recording& r = cur_;
    // Cuts the arrays back to where the caller began, so a rejected item leaves no stray vertices
    // behind.
    auto drop = [&] {
        r.xy.resize(std::size_t(v0) * 2);
        r.uv.resize(std::size_t(v0) * 2);
        r.colors.resize(v0);
        r.idx.resize(i0);
    };
    Item it;
    it.tex = tex;
    it.serial = tex->serial();
    it.blend = blend;
    it.v0 = v0;
    it.nv = std::uint32_t(r.colors.size()) - v0;
    it.i0 = i0;
    it.ni = std::uint32_t(r.idx.size()) - i0;
    if (it.ni == 0 || it.nv == 0) return drop();
    float x0 = r.xy[std::size_t(v0) * 2], y0 = r.xy[std::size_t(v0) * 2 + 1], x1 = x0, y1 = y0;
    for (std::uint32_t i = v0; i < v0 + it.nv; ++i) {
        float x = r.xy[std::size_t(i) * 2], y = r.xy[std::size_t(i) * 2 + 1];
        // One vertex that is not finite rejects the whole item; its box could not be worked out.
        if (!std::isfinite(x) || !std::isfinite(y)) return drop();
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    // Pixels whose centres fall inside, with a pixel to spare.
    auto lo = [](float v) { return int(std::max(-1e6f, std::floor(v))) - 1; };
    // The limits keep the conversion to int in range. An edge span of 10.3..20.2 becomes 9..22.
    auto hi = [](float v) { return int(std::min(1e6f, std::ceil(v))) + 1; };
    it.box = meet({lo(x0), lo(y0), hi(x1), hi(y1)}, {0, 0, outW_, outH_});
    it.clipped = !clips_.empty();
    if (it.clipped) {
        it.clip = clips_.back();
        it.box = meet(it.box, it.clip);
    }
    // Items wholly off the screen or outside the clip end here and take no part in the comparison
    // of frames.
    if (it.box.empty()) return drop();
    if (blend == SDL_BLENDMODE_NONE && it.nv == 4 && it.ni == 6) {
        const float* p = &r.xy[std::size_t(v0) * 2];
        // Corners run around the quad: 0 and 1 share a y, 1 and 2 an x, 2 and 3 a y, 3 and 0 an x.
        // Mirrored quads pass; one turned by 90 degrees does not, and is merely not used to hide
        // others.
        bool axisAligned = p[1] == p[3] && p[2] == p[4] && p[5] == p[7] && p[6] == p[0];
        if (axisAligned) {
            it.occludes = true;
            // Rounded inwards, where the box is rounded outwards: 10.3..20.7 covers 11..20. A
            // partly covered edge pixel must not count as hidden.
            it.cover = {int(std::ceil(x0)), int(std::ceil(y0)), int(std::floor(x1)),
                        int(std::floor(y1))};
            if (it.clipped) it.cover = meet(it.cover, it.clip);
        }
    }
    // The texture goes in by serial and the clip is included, so a new clip alone makes the item
    // count as changed.
    std::uint64_t h = mix(mix(it.serial, std::uint64_t(std::uint32_t(blend))), it.nv);
    if (it.clipped)
        h = mix(mix(h, std::uint64_t(it.clip.x0) << 32 | std::uint32_t(it.clip.y0)),
                std::uint64_t(it.clip.x1) << 32 | std::uint32_t(it.clip.y1));
    h = hashRange(h, &r.xy[std::size_t(v0) * 2], std::size_t(it.nv) * 2);
    h = hashRange(h, &r.uv[std::size_t(v0) * 2], std::size_t(it.nv) * 2);
    h = hashRange(h, &r.colors[v0], it.nv);
    h = hashRange(h, &r.idx[i0], it.ni);
    it.hash = h;
    // The item keeps a raw pointer and is drawn in endFrame, so the texture must outlive the draw
    // call that named it.
    it.hold = tex->weak_from_this().lock();
    r.items.push_back(std::move(it));
}

// a must come from prev_ and b from cur_, as their offsets point into those recordings. Textures
// are compared by serial, not by pointer, because the last frame's holds are gone and its textures
// may be too.
bool RenderContext::sameItem(const Item& a, const Item& b) const {
    auto sameBox = [](const Box& p, const Box& q) {
        return p.x0 == q.x0 && p.y0 == q.y0 && p.x1 == q.x1 && p.y1 == q.y1;
    };
    if (a.hash != b.hash || a.serial != b.serial || a.blend != b.blend || a.nv != b.nv ||
        a.ni != b.ni || a.clipped != b.clipped || (a.clipped && !sameBox(a.clip, b.clip)))
        return false;
    const Recording &p = prev_, &c = cur_;
    // Positions in the arrays may differ between frames; indices still compare equal because they
    // are relative to their item.
    return sameRange(p.xy, std::size_t(a.v0) * 2, c.xy, std::size_t(b.v0) * 2,
                     std::size_t(a.nv) * 2) &&
           sameRange(p.uv, std::size_t(a.v0) * 2, c.uv, std::size_t(b.v0) * 2,
                     std::size_t(a.nv) * 2) &&
           sameRange(p.colors, a.v0, c.colors, b.v0, a.nv) &&
           sameRange(p.idx, a.i0, c.idx, b.i0, a.ni);
}

// corners go around the quad from the source's top left: top right, bottom right, bottom left.
void RenderContext::drawQuad(const Texture& tex, const FrameRect& src, const Point corners[4],
                             Color color, BlendMode mode) {
    if (color.a <= 0 || tex.width() <= 0 || tex.height() <= 0) return;
    const bool screen = mode == BlendMode::Screen && screenOk_;
    const Texture& drawn = screen ? premultipliedOf(tex) : tex;
    // A fraction of the texture's unit size, so it does not depend on the pixel resolution: src.x
    // = 16 in a width of 64 gives 0.25. The premultiplied copy has the same units and takes the
    // same numbers.
    float u0 = float(src.x) / float(tex.width()), v0 = float(src.y) / float(tex.height());
    float u1 = float(src.x + src.width) / float(tex.width());
    float v1 = float(src.y + src.height) / float(tex.height());
    const int blend = sdlBlend(mode, drawn, color.a);
    if (screen) {
        // The screen factors take colour as coverage; fold the opacity into it.
        color.r *= color.a;
        color.g *= color.a;
        color.b *= color.a;
    }
    std::uint32_t c = packColor(color);
    Recording& r = cur_;
    auto vert0 = std::uint32_t(r.colors.size()), idx0 = std::uint32_t(r.idx.size());
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        r.xy.push_back(corners[i].x);
        r.xy.push_back(corners[i].y);
        r.uv.push_back(us[i]);
        r.uv.push_back(vs[i]);
        r.colors.push_back(c);
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) r.idx.push_back(i);
    record(&drawn, blend, vert0, idx0);
}

// Flat colour goes through drawQuad with the one-pixel white texture, so fills are recorded,
// compared and batched just as pictures are. Nothing is drawn if that texture could not be made.
void RenderContext::fillQuad(const Point corners[4], Color color, BlendMode mode) {
    if (!white_) return;
    drawQuad(*white_, {0, 0, 1, 1}, corners, color, mode);
}

// Without a texture the white one stands in and the vertex colours show as they are. Without
// indices each three vertices in turn form a triangle.
void RenderContext::drawGeometry(const Texture* tex, const Vertex* vertices, int numVertices,
                                 const int* indices, int numIndices, BlendMode mode) {
    if (!vertices || numVertices <= 0) return;
    if (!tex) tex = white_.get();
    if (!tex) return;
    const bool screen = mode == BlendMode::Screen && screenOk_;
    if (screen) tex = &premultipliedOf(*tex);
    // Colours differ per vertex: normal drawing always blends.
    const int blend =
        mode == BlendMode::Normal ? int(SDL_BLENDMODE_BLEND) : sdlBlend(mode, *tex, 0);
    Recording& r = cur_;
    auto vert0 = std::uint32_t(r.colors.size()), idx0 = std::uint32_t(r.idx.size());
    for (int i = 0; i < numVertices; ++i) {
        const Vertex& v = vertices[i];
        r.xy.push_back(v.pos.x);
        r.xy.push_back(v.pos.y);
        r.uv.push_back(v.uv.x);
        r.uv.push_back(v.uv.y);
        Color c = v.color;
        if (screen) c = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        r.colors.push_back(packColor(c));
    }
    if (indices) {
        // A triangle naming a vertex that is not there is dropped whole.
        for (int i = 0; i + 2 < numIndices; i += 3) {
            const int* t = indices + i;
            bool ok = true;
            for (int k = 0; k < 3; ++k) ok = ok && t[k] >= 0 && t[k] < numVertices;
            if (ok)
                for (int k = 0; k < 3; ++k) r.idx.push_back(t[k]);
        }
    } else {
        // Left-over vertices form no triangle: 7 vertices give two.
        for (int i = 0; i + 2 < numVertices; i += 3)
            for (int k = 0; k < 3; ++k) r.idx.push_back(i + k);
    }
    // If no triangle was kept, record finds no indices and removes the vertices again.
    record(tex, blend, vert0, idx0);
}

// Returns boxes that hold every difference between the last frame and this one, or none if the two
// are alike. It also sets same_, which updateBase reads afterwards.
std::vector<RenderContext::Box> RenderContext::damage() {
    const auto& was = prev_.items;
    const auto& now = cur_.items;
    // Each item of this frame takes the first unclaimed identical one of the last.
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> byHash;
    byHash.reserve(was.size());
    for (std::uint32_t j = 0; j < was.size(); ++j) byHash[was[j].hash].push_back(j);
    std::vector<int> match(now.size(), -1);
    // Claiming makes the matching one to one: with two identical quads before and three now, the
    // third counts as new.
    std::vector<char> claimed(was.size(), 0);
    for (std::size_t i = 0; i < now.size(); ++i) {
        auto f = byHash.find(now[i].hash);
        if (f == byHash.end()) continue;
        for (std::uint32_t j : f->second)
            if (!claimed[j] && sameItem(was[j], now[i])) {
                match[i] = int(j);
                claimed[j] = 1;
                break;
            }
    }
    // Of the matched items, the longest run in the same order as before stays; the others
    // changed places with something (a toFront) and are drawn again where they lie.
    std::vector<std::size_t> tails;  // item index ending the best run of each length
    std::vector<int> before(now.size(), -1);
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (match[i] < 0) continue;
        // Finds the longest rising run in match by keeping, for each length, the run that ends
        // lowest. If the bottom one of three items was raised to the top, match is 1, 2, 0: the
        // run 1, 2 stays and only the item matched to 0 is redrawn.
        auto pos = std::lower_bound(tails.begin(), tails.end(), match[i],
                                    [&](std::size_t t, int m) { return match[t] < m; });
        if (pos != tails.begin()) before[i] = int(*(pos - 1));
        if (pos == tails.end())
            tails.push_back(i);
        else
            *pos = i;
    }
    // The bottom of the frame that is item for item the last frame's.
    same_ = 0;
    while (same_ < now.size() && match[same_] == int(same_)) ++same_;
    std::vector<char> stays(now.size(), 0), stayed(was.size(), 0);
    // Walks the best run back from its last item through before, marking both its new and its old
    // items.
    for (int i = tails.empty() ? -1 : int(tails.back()); i >= 0; i = before[std::size_t(i)]) {
        stays[std::size_t(i)] = 1;
        stayed[std::size_t(match[std::size_t(i)])] = 1;
    }

    std::vector<Box> boxes;
    long long total = 0;
    const long long whole = (long long)outW_ * outH_;
    auto add = [&](Box b) {
        if (b.empty()) return;
        // Two boxes become one when that draws no more pixels than the two apart (a pass
        // costs a little more than its pixels); it may then join others. Boxes left apart
        // may overlap: each is drawn whole from the bottom, so the overlap comes out the same.
        for (std::size_t k = 0; k < boxes.size();) {
            const Box& o = boxes[k];
            const Box u{std::min(b.x0, o.x0), std::min(b.y0, o.y0), std::max(b.x1, o.x1),
                        std::max(b.y1, o.y1)};
            // Two 10 x 10 boxes in a row with 80 between them join: 100 x 10 = 1000 is within 200
            // + 2048. Two of 100 x 100 in opposite corners of a 1000 x 1000 screen stay apart.
            if (u.area() <= b.area() + o.area() + kPassPixels) {
                b = u;
                boxes.erase(boxes.begin() + std::ptrdiff_t(k));
                // The grown box may now join one that was passed over before, so the search starts
                // again.
                k = 0;
            } else {
                ++k;
            }
        }
        boxes.push_back(b);
    };
    for (std::size_t i = 0; i < now.size(); ++i)
        if (!stays[i]) add(now[i].box);
    // The place an item left must be drawn too; a moved item thus adds both its old and its new
    // box.
    for (std::size_t j = 0; j < was.size(); ++j)
        if (!stayed[j]) add(was[j].box);
    // Many small boxes cost a pass over the items each: join the closest while there are.
    while (boxes.size() > 8) {
        std::size_t ba = 0, bb = 1;
        // -1 can mark "none yet" because add leaves only pairs whose union exceeds both areas by
        // more than kPassPixels, so grow is positive.
        long long best = -1;
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                Box u{std::min(boxes[a].x0, boxes[b].x0), std::min(boxes[a].y0, boxes[b].y0),
                      std::max(boxes[a].x1, boxes[b].x1), std::max(boxes[a].y1, boxes[b].y1)};
                long long grow = u.area() - boxes[a].area() - boxes[b].area();
                if (best < 0 || grow < best) {
                    best = grow;
                    ba = a;
                    bb = b;
                }
            }
        Box u = boxes[ba];
        Box o = boxes[bb];
        // bb is greater than ba, so erasing it first leaves ba's position valid.
        boxes.erase(boxes.begin() + std::ptrdiff_t(bb));
        boxes.erase(boxes.begin() + std::ptrdiff_t(ba));
        // Two boxes go out and one comes back, possibly joined with others, so each round lowers
        // the count and the loop ends.
        add({std::min(u.x0, o.x0), std::min(u.y0, o.y0), std::max(u.x1, o.x1),
             std::max(u.y1, o.y1)});
    }
    for (const Box& b : boxes) total += b.area();
    // Past about half the screen, one whole pass is cheaper than several partial ones.
    if (total * 2 > whole) return {{0, 0, outW_, outH_}};
    return boxes;
}

// Leaves tex as it is when the size fits; otherwise destroys it and makes a new one. fresh is only
// ever set to true, so the caller clears it first. On failure tex is null.
bool RenderContext::ensureTexture(SDL_Texture*& tex, int w, int h, bool* fresh) {
    if (tex) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        if (tw == w && th == h) return true;
        SDL_DestroyTexture(tex);
        tex = nullptr;
    }
    tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!tex) {
        logError(std::string("cannot make a frame texture: ") + SDL_GetError());
        return false;
    }
    // The texture is copied one to one, so neither blending nor filtering may alter its pixels.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    if (fresh) *fresh = true;
    return true;
}

void RenderContext::updateBase(bool whole) {
    // The base keeps the bottom items drawn once, for the regions above them to start
    // from. It holds while that bottom stays as it was; it is made once the bottom has
    // stood still for a few frames, and only where something above it keeps changing.
    if (whole) same_ = 0;
    // An item inside the base has changed, so its picture no longer holds.
    if (same_ < baseCount_) baseCount_ = 0;
    sameFrames_ = same_ == lastSame_ ? sameFrames_ + 1 : 0;
    lastSame_ = same_;
    const std::size_t n = cur_.items.size();
    // With same_ >= n nothing above the bottom changes, and fewer than two items are as cheap to
    // draw as to copy. sameFrames_ starts at 0, so the fourth frame in a row with the same count
    // is the first to pass.
    if (software_ || same_ == baseCount_ || same_ < 2 || same_ >= n || sameFrames_ < 3) return;
    if (!ensureTexture(base_, outW_, outH_)) return;
    SDL_SetRenderTarget(r_, base_);
    // Must be 0 while the base is drawn, or drawRegion would copy base_ into itself instead of
    // drawing the items.
    baseCount_ = 0;
    drawRegion({0, 0, outW_, outH_}, same_);
    baseCount_ = same_;
}

// Draws what changed since the last frame and returns whether anything was drawn. Without a
// renderer or an output size it still swaps the recordings, so the next frame starts clean.
bool RenderContext::endFrame(bool presenting) {
    clips_.clear();
    bool changed = false;
    if (r_ && outW_ > 0 && outH_ > 0) {
        bool fresh = false;
        // A kept output is the frame's own store: no texture, no copy to present.
        const bool kept = outputKept_ && !software_;
        const bool haveTarget = kept || ensureTexture(target_, outW_, outH_, &fresh);
        // A new texture does not hold the last frame, so partial drawing would leave the rest
        // undefined.
        if (fresh) full_ = true;
        const Box screen{0, 0, outW_, outH_};
        std::vector<Box> regions;
        // Without a frame of our own the back buffer is drawn whole every time.
        const bool whole = !haveTarget || full_ || drawWhole_;
        if (whole) {
            regions = {screen};
        } else {
            regions = damage();
            // The software renderer cuts clipped triangles itself, which moves their edges:
            // it draws whole frames, and only skips the unchanged ones.
            if (software_ && !regions.empty()) regions = {screen};
        }
        if (haveTarget && !drawWhole_)
            updateBase(whole);
        else
            baseCount_ = 0;
        // Taken before the widening for a stale target: a small change after a direct frame is
        // then drawn to target_, not to the back buffer, which brings target_ up to date.
        const bool wholeNow = regions.size() == 1 && regions[0].x0 == 0 && regions[0].y0 == 0 &&
                              regions[0].x1 == outW_ && regions[0].y1 == outH_;
        // A frame texture that lags behind is brought up to date whole.
        if (targetStale_ && !regions.empty()) regions = {screen};
        if (!regions.empty()) {
            // (Not in software: its blending into the window's surface rounds otherwise.)
            const bool direct =
                kept || !haveTarget || (presenting && wholeNow && !drawWhole_ && !software_);
            SDL_SetRenderTarget(r_, direct ? nullptr : target_);
            for (const Box& b : regions) drawAround(b);
            // Target and clip are put back to the defaults, so later drawing by others is not cut
            // or sent to the texture.
            SDL_SetRenderTarget(r_, nullptr);
            SDL_RenderSetClipRect(r_, nullptr);
            changed = true;
            // Without a frame texture nothing is kept to draw parts into, so the next frame is a
            // full one too.
            full_ = !haveTarget;
            targetStale_ = haveTarget && direct && !kept;
        }
    }
    // Comes after the drawing, which reads cur_. The old prev_ arrays are cleared and filled again
    // by the next frame.
    std::swap(prev_, cur_);
    cur_.clear();
    // prev_ serves for comparison alone from here on, so it need not keep textures alive.
    for (Item& it : prev_.items) it.hold.reset();
    return changed;
}

void RenderContext::drawAround(const Box& region) {
    // A large opaque box above the bottom hides what lies under it: the region is drawn as
    // the part inside (from that item up) and the bands around it (from the bottom).
    // The top-most such box counts; one in the kept bottom saves nothing, the base
    // being copied under it anyway. It pays when more than a layer lies hidden there.
    const auto& items = cur_.items;
    // Starts above item 0, which has nothing below it to hide.
    const std::size_t low = std::max<std::size_t>(1, baseCount_);
    Box in;
    bool found = false;
    for (std::size_t k = items.size(); k-- > low && !found;) {
        if (!items[k].occludes) continue;
        in = meet(items[k].cover, region);
        // A box under an eighth of the region is passed over: the extra bands would cost more than
        // it hides.
        if (in.area() * 8 < region.area()) continue;
        long long hidden = 0;
        for (std::size_t j = low; j < k; ++j) hidden += meet(items[j].box, in).area();
        found = hidden >= in.area();
    }
    if (!found) return drawRegion(region, items.size());
    // The four bands and the inner box do not overlap and together fill the region. With a region
    // of 0..100 and an inner box of 20..80 both ways, the top and bottom bands run the full width
    // and the side bands span 20..80 in y.
    for (const Box& b :
         {Box{region.x0, region.y0, region.x1, in.y0}, Box{region.x0, in.y1, region.x1, region.y1},
          Box{region.x0, in.y0, in.x0, in.y1}, Box{in.x1, in.y0, region.x1, in.y1}, in})
        if (!b.empty()) drawRegion(b, items.size());
}

// Draws items 0..end - 1 within the region, bottom to top, onto the current render target.
// updateBase passes a lower end to get the bottom items alone.
void RenderContext::drawRegion(const Box& region, std::size_t end) {
    const auto& items = cur_.items;
    auto inside = [](const Box& in, const Box& out) {
        return in.x0 >= out.x0 && in.y0 >= out.y0 && in.x1 <= out.x1 && in.y1 <= out.y1;
    };
    // Nothing below the top-most item that hides the whole region shows in it.
    std::size_t first = 0;
    bool hidden = false;
    for (std::size_t k = end; k-- > 0;)
        if (items[k].occludes && inside(region, items[k].cover)) {
            first = k;
            hidden = true;
            break;
        }
    SDL_Rect rr{region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0};
    SDL_RenderSetClipRect(r_, &rr);
    // The base holds items 0..baseCount_ - 1. It helps if it reaches above the first item needed,
    // and may be used only if it has nothing at or past end.
    if (baseCount_ > first && baseCount_ <= end) {
        SDL_RenderCopy(r_, base_, &rr, &rr);
        ++stats_.drawCalls;
        stats_.pixels += double(region.area());
        first = baseCount_;
    } else if (!hidden) {
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderFillRect(r_, &rr);
        ++stats_.drawCalls;
        stats_.pixels += double(region.area());
    }
    Box batchClip;
    batchTex_ = nullptr;
    for (std::size_t k = first; k < end; ++k) {
        const Item& it = items[k];
        Box clip = it.clipped ? meet(region, it.clip) : region;
        if (meet(clip, it.box).empty()) continue;
        // Items left out between two of a batch touch nothing in this region, so drawing
        // those two together gives the same pixels.
        if (!indices_.empty() &&
            (it.tex != batchTex_ || it.blend != batchBlend_ || clip.x0 != batchClip.x0 ||
             clip.y0 != batchClip.y0 || clip.x1 != batchClip.x1 || clip.y1 != batchClip.y1))
            sendBatch(batchClip);
        batchTex_ = it.tex;
        batchBlend_ = it.blend;
        batchClip = clip;
        int base = int(colors_.size());
        const Recording& r = cur_;
        xy_.insert(xy_.end(), r.xy.begin() + std::ptrdiff_t(it.v0) * 2,
                   r.xy.begin() + std::ptrdiff_t(it.v0 + it.nv) * 2);
        uv_.insert(uv_.end(), r.uv.begin() + std::ptrdiff_t(it.v0) * 2,
                   r.uv.begin() + std::ptrdiff_t(it.v0 + it.nv) * 2);
        colors_.insert(colors_.end(), r.colors.begin() + it.v0, r.colors.begin() + it.v0 + it.nv);
        // Moves the item's own indices to its place in the batch: after 4 vertices, 0, 1, 2, 0, 2,
        // 3 become 4, 5, 6, 4, 6, 7.
        for (std::uint32_t i = it.i0; i < it.i0 + it.ni; ++i) indices_.push_back(base + r.idx[i]);
    }
    if (!indices_.empty()) sendBatch(batchClip);
}

// Draws the gathered vertices under one clip box and empties the batch arrays.
void RenderContext::sendBatch(const Box& clip) {
    SDL_Rect cr{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
    SDL_RenderSetClipRect(r_, &cr);
    // SDL's software renderer drops textured triangles that cross its clip box.
    if (software_ && (clip.x0 > 0 || clip.y0 > 0 || clip.x1 < outW_ || clip.y1 < outH_))
        clipBatch(float(clip.x0), float(clip.y0), float(clip.x1), float(clip.y1));
    // Tested again because clipBatch may have cut everything away.
    if (!indices_.empty() && batchTex_) {
        countPixels(clip);
        SDL_Texture* t = batchTex_->sdl();
        // The mode belongs to the SDL texture, and batches may use one texture with different
        // modes, so it is set each time.
        SDL_SetTextureBlendMode(t, SDL_BlendMode(batchBlend_));
        SDL_RenderGeometryRaw(r_, t, xy_.data(), sizeof(float) * 2,
                              reinterpret_cast<const SDL_Color*>(colors_.data()),
                              sizeof(std::uint32_t), uv_.data(), sizeof(float) * 2,
                              int(colors_.size()), indices_.data(), int(indices_.size()),
                              sizeof(int));
    }
    // Emptied even if nothing was sent: drawRegion takes empty indices_ to mean that no batch is
    // open.
    xy_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
}

// Copies target_ over the whole back buffer. It returns early when the newest frame is already in
// the back buffer or there is no target_.
void RenderContext::presentFrame() {
    // Drawn straight into the back buffer, or kept there.
    if (!r_ || !target_ || targetStale_ || (outputKept_ && !software_)) return;
    SDL_SetRenderTarget(r_, nullptr);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_RenderCopy(r_, target_, nullptr, nullptr);
    ++stats_.drawCalls;
    stats_.pixels += double(outW_) * outH_;
}

// Reads the latest frame as RGBA bytes, four per pixel with no padding between rows. w, h and the
// size of rgba are set even when the read fails.
bool RenderContext::readFrame(std::vector<std::uint8_t>& rgba, int& w, int& h) {
    if (!r_) return false;
    w = outW_;
    h = outH_;
    rgba.assign(std::size_t(w) * h * 4, 0);
    if (w <= 0 || h <= 0) return false;
    // Reads from where the newest frame lies: the back buffer after direct drawing, otherwise
    // target_.
    SDL_SetRenderTarget(r_, targetStale_ || (outputKept_ && !software_) ? nullptr : target_);
    int rc = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
    SDL_SetRenderTarget(r_, nullptr);
    if (rc != 0) {
        logError(std::string("cannot read the screen: ") + SDL_GetError());
        return false;
    }
    return true;
}

// Rounds outwards, so 10.4..20.2 becomes 10..21, and cuts to the enclosing clip: a nested clip
// never shows more than its parent. One box is pushed per call, even an empty one, so each push
// needs one popClip.
void RenderContext::pushClip(float xMin, float yMin, float xMax, float yMax) {
    Box c{int(std::floor(xMin)), int(std::floor(yMin)), int(std::ceil(xMax)), int(std::ceil(yMax))};
    if (!clips_.empty()) c = meet(c, clips_.back());
    // A clip that misses its parent becomes zero-sized instead of inverted.
    c.x1 = std::max(c.x1, c.x0);
    c.y1 = std::max(c.y1, c.y0);
    clips_.push_back(c);
}

void RenderContext::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

namespace {
// A vertex in cutting form; the colour is kept as floats on the 0..255 scale.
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
    // Goes around the edges, keeping the corners inside and adding a point where an edge crosses
    // the line. Each cut adds at most one corner to a convex polygon, so a triangle cut by four
    // sides has at most seven.
    std::vector<ClipVert> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const ClipVert& a = poly[i];
        const ClipVert& b = poly[(i + 1) % poly.size()];
        float da = dist(a), db = dist(b);
        if (da >= 0) out.push_back(a);
        // The signs differ, so the divisor is not zero. With da = 3 and db = -1 the crossing lies
        // at t = 0.75.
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
    // Unpacks vertex i of the batch so that position, texture coordinates and colour can be
    // interpolated together.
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
        // Fewer than three corners: the triangle lies outside the box.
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
        // Splits the convex polygon into a fan around corner 0: five corners give 0-1-2, 0-2-3 and
        // 0-3-4.
        for (int k = 1; k + 1 < int(poly.size()); ++k)
            for (int j : {0, k, k + 1}) idx.push_back(base + j);
    }
    // Swapped only after the loop, because vert reads the old arrays up to the last triangle.
    xy_.swap(xy);
    uv_.swap(uv);
    colors_.swap(colors);
    indices_.swap(idx);
}

// Adds one draw call and the area of the batch's triangles inside the clip and the screen.
// Overlapping triangles each count, so the sum shows overdraw.
void RenderContext::countPixels(const Box& clip) {
    ++stats_.drawCalls;
    const float x0 = float(std::max(0, clip.x0)), y0 = float(std::max(0, clip.y0));
    const float x1 = float(std::min(outW_, clip.x1)), y1 = float(std::min(outH_, clip.y1));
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
            // The shoelace sum, twice the signed area; its sign depends on the winding, hence fabs
            // below. A 100 x 50 quad counts as 2500 + 2500.
            area += double(a.x) * b.y - double(b.x) * a.y;
        }
        stats_.pixels += std::fabs(area) / 2;
    }
}

namespace {
// No alpha channel, or one that is full everywhere.
bool surfaceOpaque(SDL_Surface* s) {
    Uint32 key;
    // False is the cautious answer throughout: it costs blending, while a wrong true would draw
    // clear pixels as solid.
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

namespace {
// A texture of a decoded file; nullptr (logged) when the renderer refuses it.
SDL_Texture* textureOf(SDL_Renderer* r, SDL_Surface* s, const std::string& file) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (!t) {
        logError("cannot make a texture of " + file + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}
}  // namespace

// The file stands as its own plain path, the name reloadAll passes to choose.
std::shared_ptr<Texture> RenderContext::loadTexture(const std::string& file) {
    return loadTexture(file, file);
}

std::shared_ptr<Texture> RenderContext::loadTexture(const std::string& file,
                                                    const std::string& plain) {
    // cache_ holds weak references, so an entry may outlive its texture; then the file is decoded
    // again.
    auto it = cache_.find(file);
    if (it != cache_.end()) {
        if (auto t = it->second.lock()) return t;
    }
    // A file that failed is not decoded at each request; failed_ is emptied by reloadAll and
    // releaseUnused.
    if (!r_ || failed_.count(file)) return nullptr;
    ++stats_.decodes;
    SurfacePtr s = decodeImageFile(file);
    SDL_Texture* t = s ? textureOf(r_, s.get(), file) : nullptr;
    if (!t) {
        failed_.insert(file);
        return nullptr;
    }
    auto tex = std::make_shared<Texture>(t, s->w, s->h, file);
    tex->setPlainPath(plain);
    tex->setOpaque(surfaceOpaque(s.get()));
    cache_[file] = tex;
    // This strong reference keeps the texture between uses, until releaseUnused finds nobody else
    // holding it.
    kept_.push_back(tex);
    return tex;
}

// Swaps the pictures inside the living Texture objects, so whoever holds one needs no new pointer.
// choose maps a plain path to the file wanted now.
void RenderContext::reloadAll(const std::function<std::string(const std::string&)>& choose) {
    // Gathered first because the loop below erases and inserts entries of cache_.
    std::vector<std::shared_ptr<Texture>> live;
    for (auto& [file, weak] : cache_)
        if (auto t = weak.lock()) live.push_back(t);
    for (auto& tex : live) {
        const std::string plain = tex->plainPath();
        std::string want = choose(plain);
        if (want == tex->path()) continue;
        ++stats_.decodes;
        SurfacePtr s = decodeImageFile(want);
        // A damaged variant keeps the picture at the plain file's pixels.
        if (!s && want != plain) {
            want = plain;
            if (want == tex->path()) continue;
            s = decodeImageFile(want);
        }
        SDL_Texture* t = s ? textureOf(r_, s.get(), want) : nullptr;
        // With nothing to put in its place the texture keeps the picture and cache entry it has.
        if (!t) continue;
        // The old key is taken from path() before replace is handed the new file.
        cache_.erase(tex->path());
        tex->replace(t, s->w, s->h, want);
        tex->setOpaque(surfaceOpaque(s.get()));
        cache_[want] = tex;
    }
    failed_.clear();
    full_ = true;
}

void RenderContext::releaseUnused() {
    // A count of 1 means kept_ alone holds the texture. This goes first, so the weak entries of
    // what it frees have expired by the next line.
    std::erase_if(kept_, [](const auto& t) { return t.use_count() == 1; });
    std::erase_if(cache_, [](const auto& kv) { return kv.second.expired(); });
    failed_.clear();
}

// w and h are pixels; unitW and unitH are the size that source rectangles are measured in, the
// pixel size if not positive. 200 pixels with unitW = 100 make a double-density picture. Returns
// null without a renderer, for an empty size or for too few bytes.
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
    // The bytes stay with the texture for work on the CPU, such as premultipliedOf.
    tex->keepPixels(rgba);
    return tex;
}

// Makes the copy for Screen drawing at its first use and stores it on the texture itself. If none
// can be made, the plain texture is returned.
const Texture& RenderContext::premultipliedOf(const Texture& tex) {
    auto& mut = const_cast<Texture&>(tex);
    if (!mut.premultipliedTried) {
        // Set before the attempt, so a failure is not repeated at each draw.
        mut.premultipliedTried = true;
        std::vector<std::uint8_t> px = tex.pixels();
        if (!px.empty()) {
            for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
                unsigned a = px[i + 3];
                // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 =
                // 100.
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
