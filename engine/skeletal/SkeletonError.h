#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// A skeleton file that cannot be read, or a name that it lacks. what() reads
// "<file>: <field>: <problem>", e.g. "wolf.json: bones[2].parent: no bone named \"arm\"".
class SkeletonError : public std::runtime_error {
  public:
    SkeletonError(std::string file, std::string field, const std::string& problem)
        : std::runtime_error(file + ": " + (field.empty() ? "" : field + ": ") + problem),
          file_(std::move(file)),
          field_(std::move(field)) {}
    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }

  private:
    std::string file_, field_;
};

}  // namespace eng
