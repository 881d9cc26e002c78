#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;

namespace eng {

// A GPU texture. Made by RenderContext; shared by every object that shows it and freed
// when the last one lets go.
class Texture : public std::enable_shared_from_this<Texture> {
  public:
    Texture(SDL_Texture* tex, int w, int h, std::string path);
    // A texture of pw x ph pixels whose source rectangles are measured in w x h units.
    Texture(SDL_Texture* tex, int w, int h, int pw, int ph, std::string path);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The size source rectangles are measured in: the texture's size when it was made. A
    // reload at another resolution keeps it, so every rectangle handed out stays valid.
    int width() const { return w_; }
    int height() const { return h_; }
    // The texture's own size in pixels now.
    int pixelWidth() const { return pw_; }
    int pixelHeight() const { return ph_; }
    // The file it came from; empty for textures made from pixels.
    const std::string& path() const { return path_; }
    // The file asked for, of which path() may be the "@2x" variant.
    const std::string& plainPath() const { return plain_.empty() ? path_ : plain_; }
    void setPlainPath(std::string p) { plain_ = std::move(p); }
    SDL_Texture* sdl() const { return tex_; }
    // Different for every texture made and every reload: what was drawn with it is only
    // the same when this is.
    std::uint64_t serial() const { return serial_; }
    // Every pixel fully opaque: drawn at full alpha it needs no blending.
    bool opaque() const { return opaque_; }
    void setOpaque(bool on) { opaque_ = on; }

    // The texture's pixels as straight RGBA bytes (r,g,b,a per pixel, row by row, at its
    // pixel size), read back from its file on first use. Empty when the file cannot be
    // read again.
    const std::vector<std::uint8_t>& pixels() const;
    // For textures made from pixels: keeps them so pixels() needs no file.
    void keepPixels(std::vector<std::uint8_t> rgba) {
        pixels_ = std::move(rgba);
        pixelsTried_ = true;
    }
    // Puts other pixels of the same picture (another resolution of it) in place; sizes in
    // width() and height() units stay. Drops what was derived from the old pixels.
    void replace(SDL_Texture* tex, int pw, int ph, std::string path);

    // The premultiplied copy that "screen" blending needs, kept as long as this one.
    std::shared_ptr<Texture> premultiplied;
    bool premultipliedTried = false;

  private:
    SDL_Texture* tex_;
    int w_, h_, pw_, ph_;
    std::string path_, plain_;
    std::uint64_t serial_;
    bool opaque_ = false;
    mutable std::vector<std::uint8_t> pixels_;
    mutable bool pixelsTried_ = false;
};

}  // namespace eng
