#pragma once
#include <string>

#include "game/menus/mainpanel.h"

// The about panel: who made the game, with two links that leave it (the home page and the
// support mail), each behind the parental gate.
class aboutpanel : public MainPanel {
  public:
    using MainPanel::MainPanel;

    void open() override;
    void close() override;

    // The release of the two links.
    void openHomePage();
    void mailSupport();

  private:
    void leaveThroughGate(std::string address);
};
