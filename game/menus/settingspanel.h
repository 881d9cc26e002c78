#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Image.h"
#include "game/menus/mainpanel.h"

// The settings panel: music on or off, one of ten languages, and the reset of all progress.
// Its changes count at once and reach the settings file when it closes.
class settingspanel : public MainPanel {
  public:
    using MainPanel::MainPanel;

    struct Point {
        float x, y;
    };
    // Where a language's choice stands (its label and check box) and, for the language in
    // use, where its three texts go; nothing for a language outside the ten.
    struct LanguagePlaces {
        Point label, check, music, lang, reset;
    };
    static std::optional<LanguagePlaces> places(const std::string& lang);

    void open() override;
    void close() override;

    // The release of the panel's buttons.
    void reset();
    void musicOff();
    void musicOn();
    void choose(const std::string& lang);

    std::shared_ptr<eng::Image> musicOnButton, musicOffButton;

  private:
    void showMusic(bool on);
};
