#pragma once
#include <string>

namespace demo {

// Paints the demo's pictures into dir (made if missing): "sky.png", "flowers.png" (a sheet
// of four 96x96 flowers in a row), "star.png" (a sheet of eight 64x64 frames of a turning
// star), "sun.png", and the mask "heart_mask.png". False when a file cannot be written.
bool writeDemoArt(const std::string& dir);

}  // namespace demo
