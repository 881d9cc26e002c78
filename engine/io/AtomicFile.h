#pragma once
#include <filesystem>
#include <string_view>

namespace eng {

// A file that appears under its final name only when it is complete: the data goes to a
// temporary file in the same folder, which commit() flushes, syncs and renames over the
// target. Until then (and if anything fails) the old file under the target name stays as
// it was, and the temporary file is removed when the object goes away. The temporary file
// is ".<name>.tmp-XXXXXX", locked by its writer while it lives.
class AtomicFile {
  public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False when the temporary file could not be made; every call below then fails.
    bool isOpen() const { return fd_ >= 0; }
    bool append(std::string_view data);
    bool commit();
    // Drops what was written; the target is untouched.
    void abort();

    const std::filesystem::path& target() const { return target_; }

    // Removes the temporary files that killed writers left in a folder. A writer holds a
    // lock on its file until it is done, so a file still being written is kept. Returns
    // the number removed.
    static int sweepStale(const std::filesystem::path& folder);

  private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
};

}  // namespace eng
