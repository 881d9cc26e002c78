#pragma once
#include <optional>
#include <string>

#include "engine/io/Folder.h"

// The game's view of its documents folder: whole files by name. Writes replace the file
// atomically, so a crash keeps the previous one.
class Documents {
  public:
    virtual ~Documents() = default;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    virtual bool write(const std::string& name, const std::string& text) = 0;
    // A read that tells a missing file from one that is there and failed; not logged.
    virtual eng::ReadResult readChecked(const std::string& name) {
        eng::ReadResult r;
        if (auto text = read(name)) {
            r.status = eng::ReadResult::Status::Ok;
            r.text = std::move(*text);
        }
        return r;
    }
    // Moves a file to another name, replacing what was there; false when it could not.
    virtual bool rename(const std::string&, const std::string&) { return false; }
};

// The documents folder of the engine's Files.
class FolderDocuments : public Documents {
  public:
    explicit FolderDocuments(const eng::Folder& folder) : folder_(folder) {}
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    eng::ReadResult readChecked(const std::string& name) override;
    bool rename(const std::string& from, const std::string& to) override;

  private:
    const eng::Folder& folder_;
};
