#include "engine/io/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace eng {

namespace {
std::string errnoText() {
    return std::strerror(errno);
}
}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {
    // A dot name keeps half-written files out of the way of anything listing the folder.
    std::string pattern =
        (target_.parent_path() / ("." + target_.filename().string() + ".tmp-XXXXXX")).string();
    // A sweep may remove the file between its creation and the lock; then make another.
    for (int attempt = 0; attempt < 3 && fd_ < 0; ++attempt) {
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        int fd = ::mkostemp(buf.data(), O_CLOEXEC);
        if (fd < 0) {
            logError("files: cannot create a temporary file for " + target_.string() + ": " +
                     errnoText());
            return;
        }
        struct stat st {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) {
            fd_ = fd;
            temp_ = buf.data();
        } else {
            ::close(fd);
        }
    }
    if (fd_ < 0) logError("files: cannot keep a temporary file for " + target_.string());
}

int AtomicFile::sweepStale(const std::filesystem::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        std::string_view name = e->d_name;
        size_t tmp = name.rfind(".tmp-");
        if (name.size() < 2 || name[0] != '.' || tmp == std::string_view::npos ||
            name.size() - tmp != 11)
            continue;
        std::filesystem::path path = folder / std::string(name);
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        // A writer that is alive holds the lock; only a plain file is ours to remove.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

AtomicFile::~AtomicFile() {
    abort();
}

bool AtomicFile::append(std::string_view data) {
    if (fd_ < 0) return false;
    while (!data.empty()) {
        ssize_t n = ::write(fd_, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            logError("files: cannot write " + target_.string() + ": " + errnoText());
            abort();
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool AtomicFile::commit() {
    if (fd_ < 0) return false;
    if (::fsync(fd_) != 0) {
        logError("files: cannot sync " + target_.string() + ": " + errnoText());
        abort();
        return false;
    }
    // Renamed while still open and locked, so that no sweep takes it for a dead writer's.
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        logError("files: cannot replace " + target_.string() + ": " + errnoText());
        abort();
        return false;
    }
    temp_.clear();
    ::close(fd_);  // the data is synced already
    fd_ = -1;
    // The rename itself lasts only once the folder is synced too.
    int dir = ::open(target_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void AtomicFile::abort() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

}  // namespace eng
