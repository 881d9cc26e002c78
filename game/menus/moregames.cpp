#include "game/menus/moregames.h"

#include <cctype>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/net/Json.h"
#include "engine/net/Printable.h"
#include "engine/net/Query.h"
#include "engine/platform/Platform.h"
#include "game/framework/serviceaddress.h"
#include "game/globals.h"

using nlohmann::json;

namespace {

const eng::Folder* documents() {
    return GB.files ? &GB.files->documents() : nullptr;
}

std::int64_t nowSeconds() {
    return GB.engine ? GB.engine->clock().epochSeconds() : 0;
}

// The stored list; anything but an object counts as none.
json* storedList() {
    auto it = GB.GD.settings.find("moregames");
    return it != GB.GD.settings.end() && it->is_object() ? &*it : nullptr;
}

// A game entry for each usable key of icons: a list gives the keys 1, 2, 3...
std::vector<std::pair<std::string, const json*>> iconEntries(const json& icons) {
    std::vector<std::pair<std::string, const json*>> out;
    if (icons.is_array()) {
        for (std::size_t i = 0; i < icons.size(); ++i)
            out.emplace_back(std::to_string(i + 1), &icons[i]);
    } else if (icons.is_object()) {
        for (auto it = icons.begin(); it != icons.end(); ++it) out.emplace_back(it.key(), &*it);
    }
    std::erase_if(out, [](const auto& e) {
        if (moregames::isPlainKey(e.first)) return false;
        eng::logError("moregames: skipped the icon key \"" + eng::printable(e.first) +
                      "\", not a plain name");
        return true;
    });
    return out;
}

// The address under key of an entry, when it holds one.
const std::string* address(const json& entry, const char* key) {
    if (!entry.is_object()) return nullptr;
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

bool webAddress(const std::string& url) {
    auto starts = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

// The downloads of one reply, a few at a time: a long list must not take every open file
// and socket the game has, or the settings could no longer be written while it loads.
struct DownloadQueue {
    static constexpr int kAtOnce = 4;
    std::deque<std::pair<std::string, std::string>> todo;  // address, file
};

void downloadNext(const std::shared_ptr<DownloadQueue>& q) {
    if (q->todo.empty() || !GB.http) return;
    auto [url, file] = std::move(q->todo.front());
    q->todo.pop_front();
    // Nobody waits for the result: a failed download leaves the file missing or old, and
    // the next start notices a missing one.
    GB.http->download(url, file, moregames::kMaxImageBytes,
                      [q](const eng::HttpResult&) { downloadNext(q); });
}

void download(DownloadQueue& q, const json& entry, const char* key, const std::string& file) {
    const std::string* url = address(entry, key);
    if (!url) return;
    if (!webAddress(*url)) {
        eng::logError("moregames: skipped a download that is not http or https, for " + file);
        return;
    }
    q.todo.emplace_back(*url, file);
}

void downloadAll(const json& list) {
    auto q = std::make_shared<DownloadQueue>();
    if (auto it = list.find("main"); it != list.end()) {
        download(*q, *it, "img", moregames::kNewMainIcon);
        download(*q, *it, "img2x", moregames::kNewMainIcon2x);
    }
    if (auto it = list.find("banner"); it != list.end()) {
        download(*q, *it, "img", moregames::kBanner);
        download(*q, *it, "img2x", moregames::kBanner2x);
    }
    if (auto it = list.find("icons"); it != list.end()) {
        for (const auto& [key, entry] : iconEntries(*it)) {
            download(*q, *entry, "img", "moregames_ico_" + key + ".png");
            download(*q, *entry, "img2x", "moregames_ico_" + key + "@2x.png");
            download(*q, *entry, "txt", "moregames_txt_" + key + ".png");
            download(*q, *entry, "txt2x", "moregames_txt_" + key + "@2x.png");
        }
    }
    for (int i = 0; i < DownloadQueue::kAtOnce; ++i) downloadNext(q);
}

// Moves a waiting file over the one in use; nothing when none waits.
void promote(const char* waiting, const char* inUse) {
    const eng::Folder* docs = documents();
    if (!docs || !moregames::fileExists(waiting)) return;
    docs->remove(inUse);
    docs->rename(waiting, inUse);
}

}  // namespace

bool moregames::isPlainKey(const std::string& key) {
    if (key.empty()) return false;
    for (unsigned char c : key)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

bool moregames::fileExists(const std::string& name) {
    const eng::Folder* docs = documents();
    return docs && docs->exists(name);
}

moregames moregames::init() {
    if (!storedList()) {
        GB.GD.settings["moregames"] = json::object();
        GB.GD.save();
    }
    promote(kNewMainIcon, kMainIcon);
    promote(kNewMainIcon2x, kMainIcon2x);
    moregames m;
    m.update();
    m.checkFiles();
    return m;
}

void moregames::update() {
    const std::string endpoint =
        serviceEndpoint(GB.build.moregames_url, "/icons/get.php", "moregames");
    if (endpoint.empty() || !GB.http) return;
    const std::string store = GB.platform ? GB.platform->targetStore() : "none";
    GB.http->get(eng::withQuery(
                     endpoint,
                     {{"game", "paint"}, {"store", store}, {"time", std::to_string(nowSeconds())}}),
                 {}, [](const eng::HttpResult& r) { onReply(r); });
}

void moregames::checkFiles() {
    all_ok = true;
    const json* list = storedList();
    if (!fileExists(kMainIcon) || !fileExists(kBanner)) all_ok = false;
    const json* icons = list && list->contains("icons") ? &list->at("icons") : nullptr;
    if (!icons || !(icons->is_array() || icons->is_object())) {
        all_ok = false;
    } else {
        for (const auto& [key, entry] : iconEntries(*icons)) {
            if (!fileExists("moregames_ico_" + key + ".png")) all_ok = false;
            if (entry->is_object() && entry->contains("txt") &&
                !fileExists("moregames_txt_" + key + ".png"))
                all_ok = false;
        }
    }
    if (all_ok) return;
    if (json* stored = storedList()) stored->erase("updated");
    GB.GD.save();
}

void moregames::onReply(const eng::HttpResult& r) {
    if (!r.ok) return;
    auto reply = eng::parseJson(r.body);
    if (!reply || !reply->is_object()) return;
    // Stored one level down in the settings: a reply that would make the record too deep
    // to write would stop every later save of this run.
    if (eng::jsonDepth(*reply) + 1 > eng::kMaxJsonDepth) {
        eng::logError("moregames: the list nests too deeply to be kept");
        return;
    }
    if (!reply->contains("updated")) (*reply)["updated"] = nowSeconds();
    const json* stored = storedList();
    const bool isNew =
        !stored || !stored->contains("updated") || stored->at("updated") != reply->at("updated");
    if (!isNew) return;
    GB.GD.settings["moregames"] = *reply;
    GB.GD.save();
    downloadAll(*reply);
}
