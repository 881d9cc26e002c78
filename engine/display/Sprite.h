#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/gfx/ImageSheet.h"

namespace eng {

// A named run of sheet frames. frames, when given, lists the frame numbers; otherwise the
// run is start .. start + count - 1. timeMs is the time of one pass through the run.
struct SpriteSequence {
    std::string name;
    int start = 1;
    int count = 1;
    std::vector<int> frames;
    double timeMs = 1000;
    int loopCount = 0;  // 0: forever
};

struct SpriteEvent {
    std::string phase;  // "began", "loop", "ended"
    class Sprite* target = nullptr;
};

// An image that steps through the frames of a sheet. Shown at the current frame's size.
// Engine::newSprite makes them; the engine advances each once a frame (after transitions,
// before frame listeners).
class Sprite : public Image {
  public:
    Sprite(std::shared_ptr<ImageSheet> sheet, std::vector<SpriteSequence> sequences);

    // Stops and shows the first frame of that sequence; unknown names are logged and ignored.
    void setSequence(const std::string& name);
    const std::string& sequence() const;
    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    // 1-based position within the current sequence.
    int frame() const { return index_ + 1; }
    void setFrame(int frameInSequence);

    std::function<void(const SpriteEvent&)> listener;

    // Engine clock time in ms; called by the engine each frame.
    void update(double nowMs);

  private:
    const SpriteSequence& seq() const { return seqs_[seq_]; }
    int frameCount() const;
    int sheetFrame(int index) const;
    void showIndex(int index);

    std::shared_ptr<ImageSheet> sheet_;
    std::vector<SpriteSequence> seqs_;
    std::size_t seq_ = 0;
    int index_ = 0;
    bool playing_ = false;
    bool needStart_ = false;
    double startMs_ = 0;
    double pausedAt_ = 0;
    int loopsDone_ = 0;
};

}  // namespace eng
