#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "game/framework/imghelper.h"

// One opening of the parental gate: its overlay, its task and what has been keyed in.
struct ParentGate {
    std::function<void()> onSuccess, onFail;
    // The back-key handler found at opening, given back at every close.
    std::function<void()> savedOnKeyBack;

    int a = 0, b = 0;
    std::string op;  // "plus" or "mul"
    int answer = 0;
    int pressed = 0;
    int entered = 0;
    // The language of the texts: the settings' or, for a missing frame, "en".
    std::string lang;
    bool closed = false;

    SheetList sheet_list;
    std::shared_ptr<eng::Group> overlay, content, row, keypad;
    std::shared_ptr<eng::DisplayObject> dimmer, background, back;
    // The answer box's left edge in the row; the keyed digits stand in the box.
    float boxLeft = 0;
    // The release of the back button (also what the back key does).
    std::function<void()> backRelease;

    void press(int digit);
    void succeed();
    void fail();

  private:
    void close(const std::function<void()>& callback);
};

// The parental gate in front of every way out of the game: a sum or product of two digits
// answered on a keypad. A right answer runs the caller's action; a wrong digit, the back
// button or the back key closes the gate without it. Each opening draws a new task.
class parentcontrol {
  public:
    // Opens the gate over the current scene and returns at once. Both callbacks run with
    // the previous back-key handler restored and before the overlay goes, so a callback may
    // take the back key for its own panel again.
    void init(std::function<void()> onSuccess, std::function<void()> onFail = {});

    // The gate open now (the last opened), if any.
    std::shared_ptr<ParentGate> current() const { return open_.empty() ? nullptr : open_.back(); }
    bool isOpen() const { return !open_.empty(); }

    // The content group's scale: the gate is drawn for 1136 x 768.
    static float contentScale();

  private:
    friend struct ParentGate;
    // Open gates live here; their buttons only point at them.
    std::vector<std::shared_ptr<ParentGate>> open_;
};
