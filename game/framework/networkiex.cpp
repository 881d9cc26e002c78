/*
 * Turns a named usage event into a JSON body and posts it with Basic authorization, once load has
 * set the endpoint; before that pushEvent returns without sending.
 */
#include "game/framework/networkiex.h"

#include "engine/net/Base64.h"
#include "engine/net/Http.h"
#include "engine/net/Printable.h"
#include "engine/platform/Platform.h"
#include "game/framework/serviceaddress.h"
#include "game/globals.h"

void networkiex::load() {
    const BuildSettings& b = GB.build;
    credentials = "Basic " + eng::base64Encode(b.analytics_user + ":" + b.analytics_password);
    idfa = GB.platform ? GB.platform->advertisingId() : "";
    // Comes after the line above so that the zeros replace whatever identifier a simulator
    // reported.
    if (GB.platform && GB.platform->isSimulator()) idfa = kZeroId;
    // The credentials would cross the network in the clear over anything but HTTPS.
    endpoint_ = serviceEndpoint(b.analytics_url, "/api/analytics/", "analytics");
}

nlohmann::json networkiex::body(const std::string& name) const {
    const auto& s = GB.GD.settings;
    auto count = s.find("start_count");
    // Without a platform the body says IOS.
    const bool android = GB.platform && GB.platform->name() == "Android";
    // An empty idfa goes out as kZeroId, and a start_count that is missing or not a number as 0,
    // so both keys are in the body either way.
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
