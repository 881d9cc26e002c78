#pragma once
#include <memory>
#include <string>

struct SDL_Surface;

namespace eng {

// Images larger than this on a side are refused: a picture of the game is never that
// large, and the decoders would allocate whatever a header claims.
inline constexpr int kMaxImageSide = 8192;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Decodes an image file with the one decoder its extension names (.png, .jpg or .jpeg,
// .bmp), after checking its header: the signature, a size within kMaxImageSide, and (for
// PNG and JPEG) chunks that stay inside the file. Nothing, with a logged reason, otherwise.
SurfacePtr decodeImageFile(const std::string& path);

}  // namespace eng
