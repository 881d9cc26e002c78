#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A read that tells a missing file (a first start) from one that is there but failed.
struct ReadResult {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Missing;
    std::string text;   // the whole file when Ok
    std::string error;  // why, when Failed
};

// One folder that the game reads and writes by name. Names come from the game and must
// stay inside the folder: empty names, absolute paths, backslashes, NUL bytes and "." or
// ".." components are refused with a logged error. Subfolders ("snd/drop.mp3") are allowed
// only where the folder says so: the resource tree has them, the documents folder is flat.
class Folder {
  public:
    enum class Subfolders { Refused, Allowed };

    Folder(std::filesystem::path root, Subfolders subfolders);

    const std::filesystem::path& root() const { return root_; }

    // True when the name is acceptable for a folder with this rule (no logging).
    static bool isSafeName(std::string_view name, Subfolders subfolders);

    // The full path of a name, or nothing (logged) when the name is refused.
    std::optional<std::filesystem::path> resolve(std::string_view name) const;

    // The whole file, or nothing when it is missing or unreadable (a missing file is not
    // an error and is not logged; other failures are).
    std::optional<std::string> read(std::string_view name) const;
    // The same without logging: the caller says what a failure means.
    ReadResult readFile(std::string_view name) const;
    // Replaces the file atomically; false (and the old file intact) on any failure.
    bool write(std::string_view name, std::string_view data) const;
    // True when the file can be opened for reading.
    bool exists(std::string_view name) const;
    // Removing a file that is not there does nothing and counts as success.
    bool remove(std::string_view name) const;
    // Moves a file over another (replacing it); false when the source is missing.
    bool rename(std::string_view from, std::string_view to) const;
    // Removes what killed writes left behind (see AtomicFile), with one logged line.
    void sweepTemporaries() const;

  private:
    std::filesystem::path root_;
    Subfolders subfolders_;
};

}  // namespace eng
