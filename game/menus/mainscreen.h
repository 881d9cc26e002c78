#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/scene/Scene.h"
#include "game/framework/animationhelper.h"
#include "game/framework/eyes.h"
#include "game/framework/imghelper.h"
#include "game/menus/aboutpanel.h"
#include "game/menus/settingspanel.h"

// The first screen of every run and the last on the way back: drifting clouds, a bobbing
// balloon, a mascot whose eyes follow the finger, and the door to the packs screen.
class mainscreen : public eng::Scene {
  public:
    static constexpr const char* kName = "mainscreen";
    void create(const eng::SceneEvent& e) override;
    void show(const eng::SceneEvent& e) override;
    void hide(const eng::SceneEvent& e) override;

    struct Point {
        float x, y;
    };
    // Where the balloon's like text and the bird's caption go in a language; nothing for a
    // language outside the ten.
    static std::optional<Point> likeTextPosition(const std::string& lang);
    static std::optional<Point> captionPosition(const std::string& lang);

    // Offered to the settings and about panels.
    SheetList sheet_list;
    std::shared_ptr<eng::Group> captionLayer;
    void placeLikeText();
    void placeCaption();
    // The release of the settings and about buttons and of the like text. Only one
    // overlay opens at a time, whatever a second finger does.
    void openSettings();
    void openAbout();
    void openRatePopup();
    bool overlayOpen() const;

    settingspanel settings{*this};
    aboutpanel about{*this};

    std::shared_ptr<eyes> eyesObject;
    std::shared_ptr<animationhelper> balloonAnimation;

  private:
    void startCloud(const std::shared_ptr<eng::Image>& cloud, const std::string& tag, float endX,
                    float restartX, double msPerUnit);
    void blink();
    void openDoor();

    std::shared_ptr<eng::Group> background_, scenery_, doorLayer_, balloon_;
    std::shared_ptr<eng::Image> likeText_, door1_;
    std::string lang_;
};
