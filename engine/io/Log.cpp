/*
 * Builds one complete line in memory, hands it to stderr in one fwrite and flushes it.
 */
#include "engine/io/Log.h"

#include <cstdio>
#include <string>

namespace eng {

void logError(std::string_view where, std::string_view what) {
    std::string line = "zolvy: ";
    line.append(where).append(": ").append(what).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace eng
