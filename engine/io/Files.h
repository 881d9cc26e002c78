#pragma once
#include <filesystem>
#include <optional>

#include "engine/io/Folder.h"
#include "engine/platform/Environment.h"

namespace eng {

// The game's two folders. The resource folder is the generated res tree, read-only to the
// game, with subfolders ("color/l01/l01_atlas.json"; names are relative to the tree, so
// the game's "res/" prefix is not part of them). The documents folder is flat and
// writable; it is created when missing.
class Files {
  public:
    Files(std::filesystem::path resources, std::filesystem::path documents);

    // Uses the given folders (from --res and --data) or the defaults below.
    static Files locate(const std::optional<std::filesystem::path>& resources,
                        const std::optional<std::filesystem::path>& documents);

    // "<prefix>" of the running binary "<prefix>/bin/zolvy-paint". Everything the game
    // installs is found from here, so the binary carries no path of the machine it was
    // built on (a build tree mirrors the layout: see game/CMakeLists.txt).
    static std::filesystem::path installPrefix();
    // "<prefix>/share/zolvy-paint".
    static std::filesystem::path defaultResourceDir();
    // "$XDG_DATA_HOME/zolvy-paint", or "$HOME/.local/share/zolvy-paint" when XDG_DATA_HOME
    // is unset, empty or relative (as the XDG rules say).
    static std::filesystem::path defaultDocumentsDir(const EnvLookup& env = ::getenv);

    const Folder& resources() const { return resources_; }
    const Folder& documents() const { return documents_; }
    // False when the documents folder could not be created (writes will then fail).
    bool documentsReady() const { return documentsReady_; }

  private:
    Folder resources_;
    Folder documents_;
    bool documentsReady_ = false;
};

}  // namespace eng
