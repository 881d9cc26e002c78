/*
 * Turns the slots that belong to one emitter into blended quads, and answers which of those
 * particles lies under a touch. It keeps no particle state of its own: bounds, hit tests and
 * drawing each walk the system's slot table and skip slots that are empty or belong to another
 * emitter. Drawing goes up through the slots and hit testing goes down, so the particle drawn on
 * top is the first one tested. Each of these walks first locks the weak emitter pointer, and the
 * system is used only once that has worked.
 */
#include "engine/particles/ParticleLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/RenderContext.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"

namespace eng {
namespace {

constexpr float kRad = 3.14159265358979f / 180.f;

// A switch without a default, followed by a return, so that a value outside the listed ones also
// blends normally.
BlendMode blendOf(ParticleBlend b) {
    switch (b) {
        case ParticleBlend::Add:
            return BlendMode::Add;
        case ParticleBlend::Screen:
            return BlendMode::Screen;
        case ParticleBlend::Normal:
            break;
    }
    return BlendMode::Normal;
}

struct Corner {
    Point pos;  // layer frame
    Point uv;
};

// The four corners of a particle's image in the layer's frame, with texture coordinates.
void corners(const Particle& p, const ParticleTypeProps& t, Corner out[4]) {
    // The type's current image size is used with the particle's own scale, so a changed imageWidth
    // resizes live particles on the next draw.
    const float w = t.imageWidth * p.scale(), h = t.imageHeight * p.scale();
    // The reference point is a fraction of the image and lands on the particle's position: with
    // refX 0.5 and a width of 40 the image runs from -20 to 20.
    const float x0 = -t.refX * w, y0 = -t.refY * h;
    const float c = std::cos(p.rotation() * kRad), s = std::sin(p.rotation() * kRad);
    const Point local[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
    const Point uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // With y pointing down this matrix turns clockwise: at 90 degrees the local point (1, 0) goes
    // to (0, 1), so the right edge ends up below.
    for (int i = 0; i < 4; ++i)
        out[i] = {{p.x + c * local[i].x - s * local[i].y, p.y + s * local[i].x + c * local[i].y},
                  uv[i]};
}

// Clips a convex polygon to one side of an axis-aligned line (Sutherland-Hodgman).
int clipSide(const Corner* in, int n, Corner* out, int axis, float limit, bool keepBelow) {
    // A point exactly on the limit counts as inside for both directions, so an image that just
    // touches the edge is not cut there.
    auto inside = [&](const Corner& v) {
        const float c = axis == 0 ? v.pos.x : v.pos.y;
        return keepBelow ? c <= limit : c >= limit;
    };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % n];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out[m++] = a;
        if (ia != ib) {
            const float ca = axis == 0 ? a.pos.x : a.pos.y;
            const float cb = axis == 0 ? b.pos.x : b.pos.y;
            // The ends lie on opposite sides here, so cb and ca differ and the division has no
            // zero case. With ca 6, cb 14 and limit 10, f is 0.5, and the texture coordinates are
            // cut at the same fraction, which keeps the image from stretching.
            const float f = (limit - ca) / (cb - ca);
            out[m++] = {{a.pos.x + (b.pos.x - a.pos.x) * f, a.pos.y + (b.pos.y - a.pos.y) * f},
                        {a.uv.x + (b.uv.x - a.uv.x) * f, a.uv.y + (b.uv.y - a.uv.y) * f}};
        }
    }
    return m;
}

}  // namespace

// The emitter owns the group and the group owns this layer, so a shared pointer back to the
// emitter would be a cycle that never frees.
ParticleLayer::ParticleLayer(ParticleSystem& system, std::weak_ptr<Emitter> emitter)
    : system_(&system), emitter_(std::move(emitter)) {
    anchorX = anchorY = 0;
    addTouchListener([this](TouchEvent& e) {
        if (e.phase != "began") return false;
        const Point local = contentToLocal(e.x, e.y);
        const int slot = particleAtPoint(local.x, local.y);
        // False leaves the touch to others. A slot that is found belongs to a type with a handler,
        // since particleAtPoint skips the rest, so the copied function below is not empty.
        if (slot < 0) return false;
        Particle* p = system_->particleAt(static_cast<std::size_t>(slot));
        auto handler = p->typeRef().onTouch;  // a copy: the handler may clear everything
        return handler(*p, e);
    });
}

DisplayObject::Bounds ParticleLayer::localRect() const {
    auto em = emitter_.lock();
    Bounds b;
    if (!em) return b;
    bool any = false;
    for (std::size_t i = 0; i < system_->maxParticles(); ++i) {
        const Particle* p = system_->particleAt(i);
        if (!p || p->emitterPtr() != em.get()) continue;
        // Half the diagonal of a square is about 0.71 of its side, so 0.75 covers a centred image
        // at any angle: a side of 100 reaches 70.7 from the middle and gets 75. No trigonometry is
        // needed per particle.
        const float r = 0.75f * std::max(p->width(), p->height());
        if (!any) b = {p->x - r, p->y - r, p->x + r, p->y + r};
        any = true;
        b.xMin = std::min(b.xMin, p->x - r);
        b.yMin = std::min(b.yMin, p->y - r);
        b.xMax = std::max(b.xMax, p->x + r);
        b.yMax = std::max(b.yMax, p->y + r);
    }
    return b;
}

// Returns the slot number, or -1 when the emitter is gone or nothing touchable is hit. Particles
// whose type has no handler are passed over, so they do not block a touchable one beneath them.
int ParticleLayer::particleAtPoint(float lx, float ly) const {
    auto em = emitter_.lock();
    if (!em) return -1;
    // Drawn last is on top.
    for (std::size_t i = system_->maxParticles(); i-- > 0;) {
        const Particle* p = system_->particleAt(i);
        if (!p || p->emitterPtr() != em.get() || !p->typeRef().onTouch) continue;
        const ParticleTypeProps& t = p->typeRef().props;
        // Into the particle's own unrotated frame.
        const float c = std::cos(p->rotation() * kRad), s = std::sin(p->rotation() * kRad);
        const float dx = lx - p->x, dy = ly - p->y;
        // The inverse of the turn in corners(): the sine terms swap signs. The point can then be
        // compared with an upright rectangle.
        const float u = c * dx + s * dy, v = -s * dx + c * dy;
        const float w = p->width(), h = p->height();
        if (u >= -t.refX * w && u <= (1 - t.refX) * w && v >= -t.refY * h && v <= (1 - t.refY) * h)
            return static_cast<int>(i);
    }
    return -1;
}

// Only touchable particles count, so a touch on a purely decorative effect goes through this
// layer.
bool ParticleLayer::hitTest(float cx, float cy) const {
    const Point local = contentToLocal(cx, cy);
    return particleAtPoint(local.x, local.y) >= 0;
}

const Texture* ParticleLayer::texture(RenderContext& rc, const std::string& image) {
    auto it = textures_.find(image);
    if (it == textures_.end()) {
        auto tex =
            system_->textureSource_ ? system_->textureSource_(rc, image) : rc.loadTexture(image);
        if (!tex) logError("particles: cannot load the image \"" + image + "\"");
        // A null result is stored too, so a missing image costs one load and one log line instead
        // of one per frame. Names already stored are not asked for again, even if the texture
        // source is changed later.
        it = textures_.emplace(image, std::move(tex)).first;
    }
    return it->second.get();
}

void ParticleLayer::draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha) {
    auto em = emitter_.lock();
    const float a = parentAlpha * alpha;
    if (!em || !isVisible || a <= 0) return;
    const Affine m = drawTransform(parentWorld);
    for (std::size_t i = 0; i < system_->maxParticles(); ++i) {
        const Particle* p = system_->particleAt(i);
        if (!p || p->emitterPtr() != em.get() || p->alpha() <= 0 || p->scale() <= 0) continue;
        const ParticleTypeProps& t = p->typeRef().props;
        if (t.images.empty()) continue;
        // The index was picked at birth, and the type's image list may have become shorter since;
        // the clamp then shows the last image.
        const int imageIndex = std::min(p->imageIndex(), static_cast<int>(t.images.size()) - 1);
        const Texture* tex = texture(rc, t.images[static_cast<std::size_t>(imageIndex)]);
        if (!tex) continue;
        const Color col{p->tintR(), p->tintG(), p->tintB(), p->alpha() * a};
        const BlendMode mode = blendOf(t.blend);
        Corner quad[4];
        corners(*p, t, quad);
        const FrameRect src{0, 0, tex->width(), tex->height()};
        if (!t.drawArea) {
            const Point out[4] = {m.apply(quad[0].pos), m.apply(quad[1].pos), m.apply(quad[2].pos),
                                  m.apply(quad[3].pos)};
            rc.drawQuad(*tex, src, out, col, mode);
            continue;
        }
        // Only the part inside the draw area shows.
        const auto& area = *t.drawArea;
        Corner bufA[12], bufB[12];
        // Clipping happens before the world transform, so the area is in the layer's frame and
        // stays axis-aligned there even if the group is turned. The two buffers take turns because
        // clipSide cannot write over its own input. Each cut adds at most one corner to a convex
        // shape, so four corners become at most eight, within the 12 reserved.
        int n = clipSide(quad, 4, bufA, 0, area[0], false);
        n = clipSide(bufA, n, bufB, 0, area[2], true);
        n = clipSide(bufB, n, bufA, 1, area[1], false);
        n = clipSide(bufA, n, bufB, 1, area[3], true);
        if (n < 3) continue;
        Vertex verts[12];
        int idx[30];
        for (int k = 0; k < n; ++k) verts[k] = {m.apply(bufB[k].pos), col, bufB[k].uv};
        int ni = 0;
        // A fan around corner 0, which is valid because the shape stays convex: five corners give
        // 0-1-2, 0-2-3 and 0-3-4, nine indices.
        for (int k = 1; k + 1 < n; ++k) {
            idx[ni++] = 0;
            idx[ni++] = k;
            idx[ni++] = k + 1;
        }
        if (mode == BlendMode::Screen && rc.supportsScreenBlend()) {
            // As drawQuad does: the screen factors read the colour as coverage.
            for (int k = 0; k < n; ++k) {
                verts[k].color.r *= col.a;
                verts[k].color.g *= col.a;
                verts[k].color.b *= col.a;
            }
        }
        rc.drawGeometry(tex, verts, n, idx, ni, mode);
    }
    if (em->visible) {
        // A small diamond where the emitter sits.
        const Point c = m.apply(em->x, em->y);
        // The offsets are added after the transform, so the marker keeps its size however the
        // group is scaled.
        const Point d[4] = {{c.x, c.y - 5}, {c.x + 5, c.y}, {c.x, c.y + 5}, {c.x - 5, c.y}};
        rc.fillQuad(d, Color{1, 1, 1, 0.8f * a}, BlendMode::Normal);
    }
}

}  // namespace eng
