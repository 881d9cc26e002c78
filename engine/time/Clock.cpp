/*
 * Elapsed time comes from the steady clock, so changing the system date moves epochSeconds but not
 * nowMs.
 */
#include "engine/time/Clock.h"

#include <chrono>

namespace eng {

namespace {
std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

RealClock::RealClock() : startNs_(steadyNs()) {}

double RealClock::nowMs() const {
    // Subtracting as integers first keeps small intervals exact, however large the raw clock
    // reading is.
    return double(steadyNs() - startNs_) / 1e6;
}

std::int64_t RealClock::epochSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace eng
