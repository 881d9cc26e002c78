// What the menus need from the generated tree: frame names, sizes, textures, image lists.
#pragma once

#include <string>
#include <vector>

#include "texts.h"

namespace textgen {

// Checks the written sheet descriptors under resDir. Each problem names its item.
void checkSheets(const std::string& resDir, std::vector<std::string>& errors);

// Checks the image manifests art/<area>/images.json of the menus.
void checkManifests(const std::string& artDir, std::vector<std::string>& errors);

// Every row the menus draw from is written in every language.
void checkTexts(const Texts& texts, std::vector<std::string>& errors);

}  // namespace textgen
