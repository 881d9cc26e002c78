/*
 * Plays sequences of sheet frames by turning clock time into a frame index. update measures the
 * time since startMs_, and showIndex puts the matching frame into the Image base as its source and
 * size. pausedAt_ carries the position within the run across pauses and setFrame; needStart_ makes
 * the next update rebuild startMs_ from it, since play has no clock of its own.
 */
#include "engine/display/Sprite.h"

#include <cmath>

#include "engine/log/Log.h"

namespace eng {

Sprite::Sprite(std::shared_ptr<ImageSheet> sheet, std::vector<SpriteSequence> sequences)
    : Image(sheet ? sheet->texture() : nullptr, {}, 0, 0),
      sheet_(std::move(sheet)),
      seqs_(std::move(sequences)) {
    // seqs_ is never empty after this, which seq() relies on: the default run covers the whole
    // sheet.
    if (seqs_.empty()) seqs_.push_back({"", 1, sheet_ ? sheet_->numFrames() : 1});
    showIndex(0);
}

int Sprite::frameCount() const {
    const SpriteSequence& s = seq();
    int n = s.frames.empty() ? s.count : int(s.frames.size());
    return n < 1 ? 1 : n;
}

int Sprite::sheetFrame(int index) const {
    const SpriteSequence& s = seq();
    return s.frames.empty() ? s.start + index : s.frames[std::size_t(index)];
}

void Sprite::showIndex(int index) {
    index_ = std::clamp(index, 0, frameCount() - 1);
    if (!sheet_) return;
    int f = sheetFrame(index_);
    const FrameRect* fr = sheet_->frame(f);
    // A frame the sheet lacks leaves the previous picture up, though index_ has already moved.
    if (!fr) return;
    setSource(sheet_->texture(), sheet_->texelRect(f));
    setWidth(float(fr->width));
    setHeight(float(fr->height));
}

void Sprite::setSequence(const std::string& name) {
    for (std::size_t i = 0; i < seqs_.size(); ++i) {
        if (seqs_[i].name == name) {
            seq_ = i;
            playing_ = false;
            needStart_ = false;
            pausedAt_ = 0;
            loopsDone_ = 0;
            showIndex(0);
            return;
        }
    }
    logError("sprite has no sequence \"" + name + "\"");
}

const std::string& Sprite::sequence() const {
    return seq().name;
}

void Sprite::play() {
    if (playing_) return;
    playing_ = true;
    needStart_ = true;
}

void Sprite::pause() {
    if (!playing_) return;
    playing_ = false;
    // A pause before the first update keeps the position it had.
    if (needStart_) needStart_ = false;
}

void Sprite::setFrame(int frameInSequence) {
    showIndex(frameInSequence - 1);
    double per = seq().timeMs / frameCount();
    // The time at which this frame begins: in a 1000 ms run of 4 frames, frame 3 has index 2 and
    // starts at 500 ms.
    pausedAt_ = per * index_ + loopsDone_ * seq().timeMs;
    if (playing_) needStart_ = true;
}

void Sprite::update(double nowMs) {
    if (!playing_) return;
    // Holds the sprite through the callbacks, in case a listener drops the last reference to it.
    auto keep = weak_from_this().lock();
    if (needStart_) {
        needStart_ = false;
        startMs_ = nowMs - pausedAt_;
        if (pausedAt_ == 0 && listener) listener({"began", this});
        // The listener may have paused the sprite or switched its sequence.
        if (!playing_) return;
    }
    const SpriteSequence& s = seq();
    int n = frameCount();
    double total = s.timeMs > 0 ? s.timeMs : 1;
    double elapsed = nowMs - startMs_;
    pausedAt_ = elapsed;
    int loops = int(std::floor(elapsed / total));
    if (s.loopCount > 0 && loops >= s.loopCount) {
        showIndex(n - 1);
        playing_ = false;
        // Reset before the callback, so a listener that calls play() starts the run from its
        // beginning.
        pausedAt_ = 0;
        loopsDone_ = 0;
        if (listener) listener({"ended", this});
        return;
    }
    double within = elapsed - loops * total;
    // With 4 frames in 1000 ms, 600 ms falls at 600 / 250 = 2.4, so index 2.
    showIndex(int(within / (total / n)));
    // A long gap that spans several passes still gives one "loop" event.
    if (loops > loopsDone_) {
        loopsDone_ = loops;
        if (listener) listener({"loop", this});
    }
}

}  // namespace eng
