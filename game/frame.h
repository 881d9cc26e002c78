#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/FrameEvent.h"

// What a frame function is handed each frame.
using FrameEvent = eng::FrameEvent;

// A frame function. Its identity is the pointer, so the same function can be removed
// again: keep the handle that makeFrameFn returns.
using FrameFn = std::shared_ptr<const std::function<void(const FrameEvent&)>>;
using FrameList = std::vector<FrameFn>;

template <class F>
FrameFn makeFrameFn(F&& f) {
    return std::make_shared<const std::function<void(const FrameEvent&)>>(std::forward<F>(f));
}
