#pragma once
#include <cstdint>

namespace eng {

// Source of time for the whole engine. The game runs on the real clock; tests and
// headless runs use a virtual one that only moves when told to.
class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started.
    virtual double nowMs() const = 0;
};

class RealClock final : public Clock {
  public:
    RealClock();
    double nowMs() const override;

  private:
    std::int64_t startNs_;
};

class VirtualClock final : public Clock {
  public:
    double nowMs() const override { return now_; }
    void advance(double ms) { now_ += ms; }
    void set(double ms) { now_ = ms; }

  private:
    double now_ = 0;
};

}  // namespace eng
