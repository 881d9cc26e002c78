#include "engine/gfx/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Log.h"

namespace eng {

Texture::Texture(SDL_Texture* tex, int w, int h, std::string path)
    : tex_(tex), w_(w), h_(h), path_(std::move(path)) {}

Texture::~Texture() {
    if (tex_) SDL_DestroyTexture(tex_);
}

const std::vector<std::uint8_t>& Texture::pixels() const {
    if (pixelsTried_ || path_.empty()) return pixels_;
    pixelsTried_ = true;
    // Read back from the file rather than keeping a CPU copy of every texture.
    SDL_Surface* s = IMG_Load(path_.c_str());
    if (!s) {
        logError("cannot read pixels of " + path_ + ": " + IMG_GetError());
        return pixels_;
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return pixels_;
    if (c->w == w_ && c->h == h_) {
        pixels_.resize(std::size_t(w_) * h_ * 4);
        SDL_LockSurface(c);
        for (int y = 0; y < h_; ++y)
            SDL_memcpy(pixels_.data() + std::size_t(y) * w_ * 4,
                       static_cast<std::uint8_t*>(c->pixels) + std::size_t(y) * c->pitch,
                       std::size_t(w_) * 4);
        SDL_UnlockSurface(c);
    }
    SDL_FreeSurface(c);
    return pixels_;
}

}  // namespace eng
