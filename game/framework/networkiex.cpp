#include "game/framework/networkiex.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/net/Base64.h"
#include "engine/net/Http.h"
#include "engine/net/Printable.h"
#include "engine/platform/Platform.h"
#include "game/globals.h"

namespace {
// HTTPS, or plain HTTP to this machine only (a local service under test).
bool safeAddress(const std::string& url) {
    std::string lower(url);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.rfind("https://", 0) == 0) return true;
    if (lower.rfind("http://", 0) != 0) return false;
    const std::string rest = lower.substr(7);
    for (const char* host : {"127.0.0.1", "localhost", "[::1]"}) {
        const std::size_t n = std::strlen(host);
        if (rest.compare(0, n, host) == 0 && (rest.size() == n || rest[n] == ':' || rest[n] == '/'))
            return true;
    }
    return false;
}
}  // namespace

void networkiex::load() {
    const BuildSettings& b = GB.build;
    credentials = "Basic " + eng::base64Encode(b.analytics_user + ":" + b.analytics_password);
    idfa = GB.platform ? GB.platform->advertisingId() : "";
    if (GB.platform && GB.platform->isSimulator()) idfa = kZeroId;
    endpoint_.clear();
    if (!b.analytics_url.empty() && !safeAddress(b.analytics_url)) {
        // The credentials would cross the network in the clear; the address is the
        // packager's, the credentials are not printed.
        eng::logError("analytics: the service address is not HTTPS; no event is sent");
        return;
    }
    if (!b.analytics_url.empty()) {
        endpoint_ = b.analytics_url;
        while (!endpoint_.empty() && endpoint_.back() == '/') endpoint_.pop_back();
        endpoint_ += "/api/analytics/";
    }
}

nlohmann::json networkiex::body(const std::string& name) const {
    const auto& s = GB.GD.settings;
    auto count = s.find("start_count");
    const bool android = GB.platform && GB.platform->name() == "Android";
    return {
        {"user_id", idfa.empty() ? kZeroId : idfa},
        {"name_event", name},
        {"session_number", count != s.end() && count->is_number() ? *count : nlohmann::json(0)},
        {"os", android ? "ANDROID" : "IOS"},
        {"app_name", "Zolvy Paint Free"},
    };
}

void networkiex::pushEvent(const std::string& name) {
    if (endpoint_.empty() || !GB.http) return;
    GB.http->post(endpoint_, {{"Authorization", credentials}, {"Content-Type", "application/json"}},
                  body(name).dump(),
                  [](const eng::HttpResult& r) { console_line(eng::printable(r.body)); });
}
