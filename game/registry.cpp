/*
 * Defines the global registry; resetting assigns a fresh one, nulling the engine pointers.
 */
#include "game/registry.h"

Registry GB;

void Registry::reset() {
    *this = Registry();
}

void AnalyticsRecord::logEvent(const std::string& name, const nlohmann::json&) const {
    GB.nw.pushEvent(name);
}
