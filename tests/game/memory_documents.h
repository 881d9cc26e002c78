#pragma once
#include <map>

#include "game/documents.h"

// A documents folder in memory; write can be made to fail.
class MemoryDocuments : public Documents {
  public:
    std::map<std::string, std::string> files;
    int writes = 0;
    bool failWrites = false;

    std::optional<std::string> read(const std::string& name) override {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& name, const std::string& text) override {
        ++writes;
        if (failWrites) return false;
        files[name] = text;
        return true;
    }
};
