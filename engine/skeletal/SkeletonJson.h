#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/skeletal/SkeletonData.h"
#include "engine/skeletal/SkeletonError.h"

namespace eng {

// Reads skeleton files (bones, slots, skins of region attachments, events, animations with
// bone, slot and event timelines). Lengths and positions are multiplied by `scale`.
// Anything malformed throws SkeletonError naming the file and the field.
class SkeletonJson {
  public:
    explicit SkeletonJson(float scale = 1) : scale_(scale) {}

    // The file `path` inside `folder` (an empty folder reads `path` as it stands).
    std::shared_ptr<const SkeletonData> readFile(const std::string& folder,
                                                 const std::string& path) const;
    // `fileName` only names the source in messages.
    std::shared_ptr<const SkeletonData> readText(const std::string& text,
                                                 const std::string& fileName) const;
    std::shared_ptr<const SkeletonData> read(const nlohmann::json& root,
                                             const std::string& fileName) const;

  private:
    float scale_;
};

}  // namespace eng
