/*
 * Routes engine messages to one replaceable process-wide sink, or to stderr when that sink is
 * empty.
 */
#include "engine/log/Log.h"

#include <cstdio>

namespace eng {

namespace {
// Being a function-local static, the sink is built on first use, so static initialisers elsewhere
// can log.
std::function<void(const std::string&, const std::string&)>& sink() {
    static std::function<void(const std::string&, const std::string&)> s;
    return s;
}
void emit(const char* level, const std::string& msg) {
    if (sink()) {
        sink()(level, msg);
        return;
    }
    std::fprintf(stderr, "[zolvy %s] %s\n", level, msg.c_str());
}
}  // namespace

void logError(const std::string& msg) {
    emit("error", msg);
}
void logInfo(const std::string& msg) {
    emit("info", msg);
}
void setLogSink(std::function<void(const std::string&, const std::string&)> s) {
    sink() = std::move(s);
}

}  // namespace eng
