#pragma once
#include <memory>

#include "engine/scene/Scene.h"
#include "game/framework/imghelper.h"
#include "game/levels/leveldata.h"
#include "game/painting/painthelper.h"

// One picture of a pack: the background and the coloured picture behind the painting
// instance, which does all the play. The scene itself only stores the score and decides
// where the picture leads at its end.
class levelscene : public eng::Scene {
  public:
    explicit levelscene(LevelData data) : data_(std::move(data)) {}

    void create(const eng::SceneEvent& e) override;
    void show(const eng::SceneEvent& e) override;
    void hide(const eng::SceneEvent& e) override;

    const LevelData& data() const { return data_; }

    // The painting instance of the current visit; set from the end of create until hide.
    std::shared_ptr<painthelper> paint_helper;

    // The sheet list of a level, in the order every lookup takes it.
    static SheetList levelSheets(const LevelData& data);
    // True when the pack's star total reaches the next level's threshold.
    static bool need_next_button(const LevelData& data);

  private:
    LevelData data_;
};
