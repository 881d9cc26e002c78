/*
 * Keeps documents in a map and lets a test choose which operations fail, without touching a disk.
 * The fields are public so that tests can plant files, inspect them and flip the switches between
 * calls.
 */
#pragma once
#include <map>
#include <set>

#include "game/documents.h"

// A documents folder in memory; writes, reads and renames can be made to fail.
class MemoryDocuments : public Documents {
  public:
    std::map<std::string, std::string> files;
    // Counts attempts, including those that failWrites turns down.
    int writes = 0;
    bool failWrites = false;
    bool failRenames = false;
    std::set<std::string> unreadable;  // there, but every read fails

    std::optional<std::string> read(const std::string& name) override {
        auto r = readChecked(name);
        // A missing file and a failed read look the same here; readChecked tells them apart.
        if (r.status != eng::ReadResult::Status::Ok) return std::nullopt;
        return r.text;
    }
    eng::ReadResult readChecked(const std::string& name) override {
        eng::ReadResult r;
        if (unreadable.count(name)) {
            r.status = eng::ReadResult::Status::Failed;
            r.error = "Input/output error";
            return r;
        }
        auto it = files.find(name);
        // Returns the result as constructed, with neither Ok nor Failed set here.
        if (it == files.end()) return r;
        r.status = eng::ReadResult::Status::Ok;
        r.text = it->second;
        return r;
    }
    bool write(const std::string& name, const std::string& text) override {
        ++writes;
        if (failWrites) return false;
        files[name] = text;
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        auto it = files.find(from);
        if (failRenames || it == files.end()) return false;
        // Replaces a file already stored under the new name.
        files[to] = it->second;
        files.erase(it);
        return true;
    }
};
