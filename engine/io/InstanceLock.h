#pragma once
#include <filesystem>
#include <string>

namespace eng {

// Keeps a second copy of the program off a folder that one copy is using: an exclusive
// lock on a file in that folder, held until the object goes (the system drops it when
// the process dies, so a crash never leaves the folder locked).
class InstanceLock {
  public:
    enum class State { Held, Busy, Failed };

    explicit InstanceLock(const std::filesystem::path& file);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    // Why the lock could not be taken, when Failed.
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    State state_ = State::Failed;
    std::string error_;
};

}  // namespace eng
