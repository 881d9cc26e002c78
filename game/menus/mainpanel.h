#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Image.h"

class mainscreen;

// A modal panel over the main screen: a group on the stage with a faint dimmer that
// swallows every touch, and a content group with the panel's images. While it is open it
// holds the back key, which closes it.
class MainPanel {
  public:
    explicit MainPanel(mainscreen& screen) : screen_(screen) {}
    virtual ~MainPanel() = default;
    MainPanel(const MainPanel&) = delete;
    MainPanel& operator=(const MainPanel&) = delete;

    bool isOpen() const { return group != nullptr; }
    virtual void open() = 0;
    // What the back button and the back key do.
    virtual void close() = 0;

    std::shared_ptr<eng::Group> group, content;

  protected:
    // The group with its dimmer on the stage, the caption layer hidden, and the board.
    void build();
    // Drops the group from the stage; the back key is left as it is.
    void removeGroup();
    // The main screen's scenery again above the board, and the back button that closes.
    void placeSceneryAndBack();
    // The back key closes the panel.
    void takeBackKey();

    std::shared_ptr<eng::Image> place(const std::string& name, float x, float y);
    // A button whose action runs only while this very opening of the panel is up, so a
    // second finger on a panel that has just closed or been rebuilt does nothing.
    std::shared_ptr<eng::Image> button(const std::string& name, float x, float y,
                                       std::function<void()> action, bool filterMultiClick = true);

    mainscreen& screen_;

  private:
    int opening_ = 0;
};
