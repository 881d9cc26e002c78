/*
 * Maps names given by the game onto paths under one root folder and does the file work there with
 * POSIX calls. Every operation that takes a name first puts it through isSafeName, mostly by way
 * of resolve, so a refused name reaches no system call. Reads go through readFile, which reports a
 * status and logs nothing; read adds the logging. Writes go through AtomicFile. The object keeps
 * no descriptor open between calls.
 */
#include "engine/io/Folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/io/AtomicFile.h"
#include "engine/log/Log.h"

namespace eng {

Folder::Folder(std::filesystem::path root, Subfolders subfolders)
    : root_(std::move(root)), subfolders_(subfolders) {}

bool Folder::isSafeName(std::string_view name, Subfolders subfolders) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    if (subfolders == Subfolders::Refused && name.find('/') != std::string_view::npos) {
        return false;
    }
    // Every component must be a real name: no "", ".", ".." (this also refuses "a//b" and
    // a trailing slash).
    size_t start = 0;
    // For "snd/drop.mp3" the first part is "snd" (end is 3, start becomes 4) and the second
    // "drop.mp3", where find returns npos and the loop ends after the check. For "a/" start
    // becomes 2, the size of the name, so substr gives an empty part rather than throwing, and the
    // name is refused.
    while (true) {
        size_t end = name.find('/', start);
        std::string_view part =
            name.substr(start, end == std::string_view::npos ? name.npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Folder::resolve(std::string_view name) const {
    if (!isSafeName(name, subfolders_)) {
        logError("files: refused file name \"" + std::string(name) + "\" in " + root_.string());
        return std::nullopt;
    }
    return root_ / std::filesystem::path(std::string(name));
}

std::optional<std::string> Folder::read(std::string_view name) const {
    ReadResult r = readFile(name);
    if (r.status == ReadResult::Status::Failed) logError(r.error);
    if (r.status != ReadResult::Status::Ok) return std::nullopt;
    return std::move(r.text);
}

ReadResult Folder::readFile(std::string_view name) const {
    ReadResult r;
    auto fail = [&](const std::string& what) {
        r.status = ReadResult::Status::Failed;
        r.error = what;
        return r;
    };
    // Repeats the check made by resolve instead of calling it, because resolve logs and this
    // method must stay silent.
    if (!isSafeName(name, subfolders_)) {
        return fail("files: refused file name \"" + std::string(name) + "\" in " + root_.string());
    }
    std::filesystem::path path = root_ / std::filesystem::path(std::string(name));
    // Not blocking: a pipe or a device under the name must fail, not hang the start.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // r still has its default status, Missing, which is how an absent file is told from a
        // failure.
        if (errno == ENOENT) return r;
        return fail("files: cannot open " + path.string() + ": " + std::strerror(errno));
    }
    struct stat st {};
    // Asked of the descriptor, not of the path, so the answer concerns the very file that is read
    // below. A directory can be opened read-only and is turned away here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("files: " + path.string() + " is not a plain file");
    }
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            r.text.append(buf, size_t(n));
            continue;
        }
        if (n == 0) break;
        if (errno == EINTR) continue;
        // Saved first because close may overwrite errno.
        int err = errno;
        ::close(fd);
        // Drops the part already read, so a Failed result carries no half text.
        r.text.clear();
        return fail("files: cannot read " + path.string() + ": " + std::strerror(err));
    }
    ::close(fd);
    r.status = ReadResult::Status::Ok;
    return r;
}

bool Folder::write(std::string_view name, std::string_view data) const {
    auto path = resolve(name);
    if (!path) return false;
    AtomicFile file(*path);
    return file.append(data) && file.commit();
}

bool Folder::exists(std::string_view name) const {
    auto path = resolve(name);
    if (!path) return false;
    std::error_code ec;
    // access would also succeed on a readable directory. With ec a failed query does not throw but
    // counts as "not a directory", and access decides.
    if (std::filesystem::is_directory(*path, ec)) return false;
    return ::access(path->c_str(), R_OK) == 0;
}

bool Folder::remove(std::string_view name) const {
    auto path = resolve(name);
    if (!path) return false;
    if (::unlink(path->c_str()) == 0 || errno == ENOENT) return true;
    logError("files: cannot remove " + path->string() + ": " + std::strerror(errno));
    return false;
}

bool Folder::rename(std::string_view from, std::string_view to) const {
    // Both names are resolved before either is tested, so two refused names give two log lines.
    auto src = resolve(from);
    auto dst = resolve(to);
    if (!src || !dst) return false;
    if (::rename(src->c_str(), dst->c_str()) == 0) return true;
    if (errno != ENOENT) {
        logError("files: cannot rename " + src->string() + " to " + dst->string() + ": " +
                 std::strerror(errno));
    }
    return false;
}

void Folder::sweepTemporaries() const {
    if (int n = AtomicFile::sweepStale(root_); n > 0) {
        logInfo("files: removed " + std::to_string(n) + " unfinished temporary file" +
                (n == 1 ? "" : "s") + " from " + root_.string());
    }
}

}  // namespace eng
