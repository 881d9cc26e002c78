// The art/**/images.json manifests: images rendered from SVG, plain copies, descriptors.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace artgen {

struct ManifestImage {
    std::string out, src;  // out: relative to the resource folder; src: relative to art/
    int w = 0, h = 0;
    std::string manifest;  // where it was declared, for messages
};
struct ManifestCopy {
    std::string out, src, manifest;
};
struct Descriptor {
    std::string module, type, manifest;
    nlohmann::json body;
};
struct Manifests {
    std::vector<ManifestImage> images;
    std::vector<ManifestCopy> copies;
    std::vector<Descriptor> descriptors;
};

// Reads every images.json below `artDir` (in path order). Throws ArtError on malformed entries.
Manifests loadManifests(const std::filesystem::path& artDir);
void parseManifest(const nlohmann::json& j, const std::string& name, Manifests& into);

// Renders one image at its size and at twice its size ("@2x").
void renderImage(const ManifestImage& img, const std::filesystem::path& artDir,
                 const std::filesystem::path& resDir);

// Writes every descriptor (image lists, packed sheets). Sheet frames are read back from `resDir`.
void writeDescriptors(const Manifests& m, const std::filesystem::path& resDir);

// Files that are not at their declared size, one message each.
std::vector<std::string> checkImageSizes(const Manifests& m, const std::filesystem::path& resDir);

}  // namespace artgen
