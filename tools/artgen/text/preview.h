// Review images: the contact sheet of the menu art and texts, and mock-ups of the screens.
#pragma once

#include <string>
#include <vector>

#include "sheet.h"

namespace textgen {

// Writes the contact sheet (every menu image and every frame of every sheet, named).
bool writeContactSheet(const std::string& artDir, const std::vector<Sheet>& sheets,
                       const std::string& file, std::string* error);

// Writes 800 x 480 mock-ups of the screens, with the images where the screens put them.
bool writeMockups(const std::string& artDir, const std::vector<Sheet>& sheets,
                  const std::string& dir, std::string* error);

}  // namespace textgen
