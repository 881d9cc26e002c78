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
    // Calendar time in whole seconds since 1970 (for what goes out to a server).
    virtual std::int64_t epochSeconds() const = 0;
};

class RealClock final : public Clock {
  public:
    RealClock();
    double nowMs() const override;
    std::int64_t epochSeconds() const override;

  private:
    std::int64_t startNs_;
};

class VirtualClock final : public Clock {
  public:
    double nowMs() const override { return now_; }
    // The calendar moves with the virtual time, from a fixed start so runs repeat.
    std::int64_t epochSeconds() const override { return epochStart_ + std::int64_t(now_ / 1000); }
    void advance(double ms) { now_ += ms; }
    void set(double ms) { now_ = ms; }
    void setEpochStart(std::int64_t seconds) { epochStart_ = seconds; }

  private:
    double now_ = 0;
    std::int64_t epochStart_ = 1'767'225'600;  // 2026-01-01
};

}  // namespace eng
