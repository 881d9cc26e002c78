#include "engine/io/AtomicFile.h"

#include <fcntl.h>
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
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    fd_ = ::mkostemp(buf.data(), O_CLOEXEC);
    if (fd_ < 0) {
        logError("files: cannot create a temporary file for " + target_.string() + ": " +
                 errnoText());
        return;
    }
    temp_ = buf.data();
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
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        logError("files: cannot close " + target_.string() + ": " + errnoText());
        ::unlink(temp_.c_str());
        temp_.clear();
        return false;
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        logError("files: cannot replace " + target_.string() + ": " + errnoText());
        ::unlink(temp_.c_str());
        temp_.clear();
        return false;
    }
    temp_.clear();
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
