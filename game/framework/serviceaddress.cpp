/*
 * Joins a base address and a path once the base's scheme and host pass a check; an empty result
 * tells a caller such as networkiex to send nothing.
 */
#include "game/framework/serviceaddress.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/log/Log.h"

namespace {
bool secureOrLocal(const std::string& url) {
    // Only this copy is lowered for the comparisons; the address returned keeps its case.
    std::string lower(url);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.rfind("https://", 0) == 0) return true;
    if (lower.rfind("http://", 0) != 0) return false;
    const std::string rest = lower.substr(7);
    // "http://localhost:80@host" names a user of host, not this machine.
    if (rest.substr(0, rest.find_first_of("/?#")).find('@') != std::string::npos) return false;
    for (const char* host : {"127.0.0.1", "localhost", "[::1]"}) {
        const std::size_t n = std::strlen(host);
        // The character after the host must end the name: "localhost:80" passes, while in
        // "localhostel" rest[9] is 'e' and the address is refused.
        if (rest.compare(0, n, host) == 0 && (rest.size() == n || rest[n] == ':' || rest[n] == '/'))
            return true;
    }
    return false;
}
}  // namespace

std::string serviceEndpoint(const std::string& base, const std::string& path,
                            const std::string& what) {
    if (base.empty()) return {};
    if (!secureOrLocal(base)) {
        // The address is the packager's; what would go out (credentials, the device's
        // identifier) is not printed.
        eng::logError(what + ": the service address is not HTTPS; nothing is sent");
        return {};
    }
    // Trailing slashes go, so that a path starting with a slash does not give two in a row.
    std::string url = base;
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + path;
}
