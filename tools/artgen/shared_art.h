// What the painting engine, the level scenes and the congratulation board look up by name:
// the shared image lists and the files read directly.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

struct ExpectedImage {
    std::string name, file;
    int w, h;
};
struct ExpectedList {
    std::string module;
    std::vector<ExpectedImage> images;
};

const std::vector<ExpectedList>& expectedLists();
// Files read by path rather than through a list (particles, skeleton).
const std::vector<std::string>& expectedFiles();

// Faults for lists that exist but are wrong; lists and files not made yet become warnings.
std::vector<std::string> checkSharedArt(const std::filesystem::path& resDir,
                                        std::vector<std::string>& warnings);

}  // namespace artgen
