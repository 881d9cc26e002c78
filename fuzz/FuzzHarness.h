#pragma once
#include <string>

#include "engine/headless/Harness.h"
#include "engine/log/Log.h"

// One headless engine for the whole fuzzing run (software drawing, nothing logged: every
// input is bad on purpose). Made on first use and never torn down.
inline eng::Harness& fuzzHarness() {
    static eng::Harness* h = [] {
        eng::setLogSink([](const std::string&, const std::string&) {});
        eng::EngineConfig cfg;
        cfg.headless = true;
        cfg.renderer = "software";
        return new eng::Harness(cfg);
    }();
    return *h;
}
