#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;

namespace eng {

// A GPU texture. Made by RenderContext; shared by every object that shows it and freed
// when the last one lets go.
class Texture {
  public:
    Texture(SDL_Texture* tex, int w, int h, std::string path);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return w_; }
    int height() const { return h_; }
    // The file it came from; empty for textures made from pixels.
    const std::string& path() const { return path_; }
    SDL_Texture* sdl() const { return tex_; }

    // The texture's pixels as straight RGBA bytes (r,g,b,a per pixel, row by row), read
    // back from its file on first use. Empty when the file cannot be read again.
    const std::vector<std::uint8_t>& pixels() const;
    // For textures made from pixels: keeps them so pixels() needs no file.
    void keepPixels(std::vector<std::uint8_t> rgba) {
        pixels_ = std::move(rgba);
        pixelsTried_ = true;
    }

    // The premultiplied copy that "screen" blending needs, kept as long as this one.
    std::shared_ptr<Texture> premultiplied;
    bool premultipliedTried = false;

  private:
    SDL_Texture* tex_;
    int w_, h_;
    std::string path_;
    mutable std::vector<std::uint8_t> pixels_;
    mutable bool pixelsTried_ = false;
};

}  // namespace eng
