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
