#pragma once
#include <cstdint>
#include <string>

namespace eng {
struct HttpResult;
}

// The list of the maker's other games, refreshed at every start from the maker's service
// and kept in the settings under "moregames", with its images cached in the documents
// folder. Nothing on screen shows it; start-up keeps the object in the registry.
class moregames {
  public:
    // A newly downloaded main icon waits under its "_new" name until the next start, so the
    // icon in use never changes under a running game.
    static constexpr const char* kMainIcon = "moregames_main_ico.png";
    static constexpr const char* kMainIcon2x = "moregames_main_ico@2x.png";
    static constexpr const char* kNewMainIcon = "moregames_main_ico_new.png";
    static constexpr const char* kNewMainIcon2x = "moregames_main_ico_new@2x.png";
    static constexpr const char* kBanner = "moregames_banner.jpg";
    static constexpr const char* kBanner2x = "moregames_banner@2x.jpg";
    // The largest image we keep (a larger list than the client takes counts as failed).
    static constexpr std::uint64_t kMaxImageBytes = 4 << 20;

    // True when the base-resolution files that the stored list needs are all there.
    bool all_ok = false;

    // Makes sure a list is stored, promotes a waiting main icon, sends the request and
    // checks the cache (before any reply can arrive).
    static moregames init();
    // Sends the request; the reply is handled when it comes. Without a configured service
    // nothing is sent.
    void update();
    // Sets all_ok and, when a file is missing, forgets the stored stamp so that the next
    // reply counts as new.
    void checkFiles();
    // Whether the documents folder holds a readable file of that name.
    static bool fileExists(const std::string& name);

    // What the service's reply does to the stored list and the cache.
    static void onReply(const eng::HttpResult& result);
    // An icon's key goes into file names: only digits, letters, '-' and '_'.
    static bool isPlainKey(const std::string& key);
};
