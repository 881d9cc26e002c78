#pragma once
#include <memory>

#include "engine/display/DisplayObject.h"

// A piece held by the finger that coloured (or repaired) it. The piece was counted when the
// touch began, so only that touch, on that piece, can end the hold: whatever pot another
// finger picks meanwhile, the hold ends when this finger lifts.
struct PieceHold {
    int touchId = 0;
    std::weak_ptr<eng::DisplayObject> piece;  // the touch mask that has the touch's focus

    bool isOf(int id, const eng::DisplayObject* mask) const {
        return id == touchId && mask && piece.lock().get() == mask;
    }
};
