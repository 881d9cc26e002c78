/*
 * Hands web and mail addresses to an external program after checking their scheme. rateApp goes
 * through open, and open passes an address to the stored opener only when isAllowed accepts it.
 * The opener made by commandOpener starts its command in a separate process and waits just long
 * enough to learn whether it could be started.
 */
#include "engine/platform/Links.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/log/Log.h"

namespace eng {

namespace {

// The prefix must be given in lower case, since only the characters of s are lowered.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

// Forks twice: the middle child exits at once and is reaped here, so the opener is
// adopted by init and never becomes our zombie. A close-on-exec pipe reports whether
// exec worked.
bool spawnDetached(const std::string& command, const std::string& address) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        logError(std::string("links: cannot start ") + command + ": " + std::strerror(errno));
        return false;
    }
    // execvp needs the closing nullptr to find the end of the arguments.
    std::vector<char*> argv = {const_cast<char*>(command.c_str()),
                               const_cast<char*>(address.c_str()), nullptr};
    pid_t middle = ::fork();
    if (middle == 0) {
        ::close(pipeFds[0]);
        pid_t opener = ::fork();
        if (opener == 0) {
            ::setsid();
            ::execvp(argv[0], argv.data());
            // Reached only when execvp failed, as a successful exec never returns. _exit then
            // skips the exit handlers and stream buffers copied from the game.
            int err = errno;
            ssize_t ignored = ::write(pipeFds[1], &err, sizeof err);
            (void)ignored;
            ::_exit(127);
        }
        if (opener < 0) {
            int err = errno;
            ssize_t ignored = ::write(pipeFds[1], &err, sizeof err);
            (void)ignored;
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    if (middle < 0) {
        ::close(pipeFds[0]);
        logError(std::string("links: cannot start ") + command + ": " + std::strerror(errno));
        return false;
    }
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    // EOF (0 bytes) means exec succeeded; otherwise the child sent its errno.
    int err = 0;
    ssize_t n;
    // The end of the pipe can be seen only because the parent closed its own write end and the
    // middle child is gone. The opener's copy closes on exec, so this read waits for the outcome.
    while ((n = ::read(pipeFds[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    ::close(pipeFds[0]);
    if (n > 0) {
        logError("links: cannot start " + command + ": " + std::strerror(err));
        return false;
    }
    return true;
}

}  // namespace

LinkOpener commandOpener(std::string command) {
    return [command = std::move(command)](const std::string& address) {
        return spawnDetached(command, address);
    };
}

bool Links::isAllowed(std::string_view address) {
    // The explicit length 3 is needed because the literal starts with a NUL, which would otherwise
    // end it at once.
    if (address.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos) {
        return false;
    }
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(address, scheme)) return address.size() > scheme.size();
    }
    if (startsWithNoCase(address, "mailto:")) return address.size() > 7;
    return false;
}

bool Links::open(std::string_view address) const {
    if (!isAllowed(address)) {
        logError("links: refused to open \"" + std::string(address) + "\"");
        return false;
    }
    return opener_ && opener_(std::string(address));
}

// An empty page returns before open, so it logs no refusal.
bool Links::rateApp(std::string_view storePage) const {
    if (storePage.empty()) return false;
    return open(storePage);
}

}  // namespace eng
