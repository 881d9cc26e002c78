#pragma once
#include <optional>
#include <string>

// The game's view of its documents folder: whole files by name. Writes replace the file
// atomically, so a crash keeps the previous one.
class Documents {
  public:
    virtual ~Documents() = default;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    virtual bool write(const std::string& name, const std::string& text) = 0;
};

namespace eng {
class Folder;
}

// The documents folder of the engine's Files.
class FolderDocuments : public Documents {
  public:
    explicit FolderDocuments(const eng::Folder& folder) : folder_(folder) {}
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;

  private:
    const eng::Folder& folder_;
};
