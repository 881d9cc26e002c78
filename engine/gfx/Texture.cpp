/*
 * Wraps an SDL texture with its two sizes and a serial number, and lets another resolution take
 * its place. pixels() decodes the file at path_ on the first call and caches what it got.
 * replace() swaps the handle, takes a new serial and clears that cache, so the next pixels() call
 * reads the new path.
 */
#include "engine/gfx/Texture.h"

#include <SDL.h>

#include "engine/gfx/ImageFile.h"

namespace eng {

namespace {
// One counter serves every Texture and starts at 1, so 0 is never given out.
std::uint64_t nextSerial() {
    static std::uint64_t n = 0;
    return ++n;
}
}  // namespace

Texture::Texture(SDL_Texture* tex, int w, int h, std::string path)
    : Texture(tex, w, h, w, h, std::move(path)) {}

Texture::Texture(SDL_Texture* tex, int w, int h, int pw, int ph, std::string path)
    : tex_(tex), w_(w), h_(h), pw_(pw), ph_(ph), path_(std::move(path)), serial_(nextSerial()) {}

Texture::~Texture() {
    if (tex_) SDL_DestroyTexture(tex_);
}

void Texture::replace(SDL_Texture* tex, int pw, int ph, std::string path) {
    // Pointers taken from sdl() before this call are dead afterwards.
    if (tex_) SDL_DestroyTexture(tex_);
    tex_ = tex;
    pw_ = pw;
    ph_ = ph;
    path_ = std::move(path);
    serial_ = nextSerial();
    pixels_.clear();
    pixelsTried_ = false;
    premultiplied.reset();
    premultipliedTried = false;
}

const std::vector<std::uint8_t>& Texture::pixels() const {
    if (pixelsTried_ || path_.empty()) return pixels_;
    // Set before decoding, so a file that fails is not decoded again on every call.
    pixelsTried_ = true;
    // Read back from the file rather than keeping a CPU copy of every texture.
    SurfacePtr s = decodeImageFile(path_);
    if (!s) return pixels_;
    SurfacePtr c(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!c) return pixels_;
    if (c->w == pw_ && c->h == ph_) {
        pixels_.resize(std::size_t(pw_) * ph_ * 4);
        SDL_LockSurface(c.get());
        // Copied row by row because a surface row may be padded beyond pw_ * 4 bytes, while
        // pixels_ is tightly packed.
        for (int y = 0; y < ph_; ++y)
            SDL_memcpy(pixels_.data() + std::size_t(y) * pw_ * 4,
                       static_cast<std::uint8_t*>(c->pixels) + std::size_t(y) * c->pitch,
                       std::size_t(pw_) * 4);
        SDL_UnlockSurface(c.get());
    }
    return pixels_;
}

}  // namespace eng
