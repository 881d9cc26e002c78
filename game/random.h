#pragma once
#include <cstdint>
#include <random>

// The game's one random generator. Start-up seeds it with the time; tests seed it, or
// replace it with one that records or scripts its draws.
class Random {
  public:
    virtual ~Random() = default;
    void seed(std::uint32_t s) { gen_.seed(s); }
    // A whole number drawn uniformly from lo to hi, both included.
    virtual int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
    // A real number drawn uniformly from [0, 1).
    virtual double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

  private:
    std::mt19937 gen_{1};
};
