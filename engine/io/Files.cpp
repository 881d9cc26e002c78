/*
 * Works out where the resource and documents folders are and makes sure the documents folder
 * exists. locate() takes each given path or falls back to a default, found from the running binary
 * for resources and from the environment for documents. The constructor then creates the documents
 * folder and records whether it is there.
 */
#include "engine/io/Files.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/log/Log.h"

namespace eng {

Files::Files(std::filesystem::path resources, std::filesystem::path documents)
    : resources_(std::move(resources), Folder::Subfolders::Allowed),
      documents_(std::move(documents), Folder::Subfolders::Refused) {
    std::error_code ec;
    std::filesystem::create_directories(documents_.root(), ec);
    // The folder's presence decides, because create_directories() returns false for one that
    // already existed.
    documentsReady_ = std::filesystem::is_directory(documents_.root(), ec);
    if (!documentsReady_) {
        logError("files: cannot create the documents folder " + documents_.root().string() +
                 (ec ? ": " + ec.message() : std::string()));
    }
}

Files Files::locate(const std::optional<std::filesystem::path>& resources,
                    const std::optional<std::filesystem::path>& documents) {
    return Files(resources ? *resources : defaultResourceDir(),
                 documents ? *documents : defaultDocumentsDir());
}

std::filesystem::path Files::installPrefix() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        logError("files: cannot find the running binary: " + ec.message());
        // The resource folder is then looked up relative to the working directory.
        return ".";
    }
    // Drops the binary's name and its folder: "/opt/x/bin/app" gives "/opt/x".
    return exe.parent_path().parent_path();
}

std::filesystem::path Files::defaultResourceDir() {
    return installPrefix() / "share" / "zolvy-paint";
}

std::filesystem::path Files::defaultDocumentsDir(const EnvLookup& env) {
    const char* xdg = env("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "zolvy-paint";
    const char* home = env("HOME");
    std::string homeDir = home && home[0] ? home : "";
    if (homeDir.empty()) {
        // With HOME unset or empty, the user database supplies the home folder.
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) homeDir = pw->pw_dir;
    }
    if (homeDir.empty()) homeDir = ".";
    return std::filesystem::path(homeDir) / ".local" / "share" / "zolvy-paint";
}

}  // namespace eng
