#pragma once
#include <functional>
#include <string>

namespace eng {

// Engine diagnostics on stderr. Errors are for bad input that the engine survives.
void logError(const std::string& msg);
void logInfo(const std::string& msg);
// Tests catch the messages; pass nullptr to restore stderr.
void setLogSink(std::function<void(const std::string& level, const std::string& msg)> sink);

}  // namespace eng
