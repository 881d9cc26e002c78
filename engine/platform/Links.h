#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Starts the program that opens an address; true when it started.
using LinkOpener = std::function<bool(const std::string& address)>;

// Runs `command address` directly (no shell), detached so that nothing waits for the
// browser and no zombie is left behind. False (logged) when the command cannot start.
LinkOpener commandOpener(std::string command = "xdg-open");

// Leaving the game for the web or mail. Only http, https and mailto addresses are opened;
// anything else is refused with a logged error.
class Links {
  public:
    explicit Links(LinkOpener opener = commandOpener()) : opener_(std::move(opener)) {}

    static bool isAllowed(std::string_view address);
    bool open(std::string_view address) const;

    // The rate-this-app popup. On the desktop there is no store dialog: the store page
    // from the build's configuration opens in the browser; with none set, nothing happens
    // (false).
    bool rateApp(std::string_view storePage) const;

  private:
    LinkOpener opener_;
};

}  // namespace eng
