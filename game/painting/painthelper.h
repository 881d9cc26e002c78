#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Transitions.h"
#include "engine/audio/Mixer.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Rect.h"
#include "engine/input/TouchEvent.h"
#include "game/frame.h"
#include "game/framework/animationhelper.h"
#include "game/framework/imghelper.h"
#include "game/framework/skeletalanimation.h"
#include "game/painting/levelgrid.h"
#include "game/painting/paintparams.h"
#include "game/painting/piecehold.h"
#include "game/painting/pieces.h"

namespace eng {
class ParticleSystem;
class Particle;
}  // namespace eng

// The painting engine. The registry holds the module (GB.painthelper); init makes one
// instance per picture, which shares the module's operations as its class.
class painthelper {
  public:
    // A paint pot as shown: its image and what the pot is now.
    struct Pot {
        std::shared_ptr<eng::Image> img;
        std::shared_ptr<Button> button;  // none for the selected form
        bool on = false;
        std::string color_key;
        int scaleCoef = 0;  // drops the pot still lacks (bubble stage)
    };
    // The water and its surface, with their stepped colour fade.
    struct Fill {
        std::shared_ptr<eng::Image> obj;
        float _r = 1, _g = 1, _b = 1;
        std::optional<float> to_r, to_g, to_b;
        std::optional<float> step_r, step_g, step_b;
    };
    // A bubble's paint drop.
    struct Drop {
        // Where the drop is: each stage has its own mover, so only one moves it at a time.
        enum class Stage { Riding, Held, Falling };
        std::shared_ptr<eng::Image> img;
        std::string color;
        Stage stage = Stage::Riding;
        int touchId = 0;             // the touch that holds it while Held
        eng::TransitionHandle fall;  // while Falling
        std::optional<float> colornewx, colornewy;
        bool isFocus() const { return stage == Stage::Held; }
    };

    // The module's one operation; the rest belong to instances. Throws ParamError
    // ("No param <key>!") for the first missing required field; fills the defaults into
    // the caller's record.
    std::shared_ptr<painthelper> init(PaintParams& params) const;

    // The level grid's two operations, which the level-select screens call on the module
    // itself; they share nothing with a picture (see levelgrid.h).
    std::shared_ptr<eng::ScrollView> setLevelsButtons(eng::Group& group, const SheetList& sheets,
                                                      const std::string& pack,
                                                      int levelCount) const {
        return levelgrid::setLevelsButtons(group, sheets, pack, levelCount);
    }
    void drawNumber(const SheetList& sheets, std::optional<double> number, eng::Group& group,
                    float scale, float centreX, float topY, float gap) const {
        levelgrid::drawNumber(sheets, number, group, scale, centreX, topY, gap);
    }

    // Releases what the instance runs and closes its board; from then on nothing the
    // instance has scheduled acts. Safe to call any number of times.
    void cleanUp();

    static int getAllPiecesCount(const PiecesTable& pieces);
    void createMaskElements(const PiecesTable& pieces);
    std::shared_ptr<eng::Rect> createMask(const PieceRecord& piece,
                                          eng::DisplayObject::TouchListener handler);
    void createColorButtons(const PiecesTable& pieces);

    // Flask.
    void createBulb();
    void startBulbBubbles();
    void updateWaterLevel();
    void showStars(double h);
    int activeStarsCount() const;
    static void setFillColor(Fill& object, float r, float g, float b);
    static void setFillColorTransition(Fill& object, float r, float g, float b, double ms);
    void fillWaterColor(const std::string& key);
    void startBulbExplode();

    // Wolf mode: one run of the paw and the repairs it asks for.
    struct Batch {
        int counter = 0;                // repairs still needed; this batch's pieces count it down
        std::optional<PieceHold> hold;  // a right touch on one of its pieces, while held
        std::vector<int> ordinals;      // piece numbers not yet drawn, shuffled
        std::shared_ptr<eng::DisplayObject> paw;
        std::shared_ptr<animationhelper> anim;
    };
    void startWolfHead();
    // Keeps volk_paint_num and num_pieces_to_color to whole batches the picture can give.
    void checkWolfSettings();
    void fillRandomPieces(const PiecesTable& pieces, const std::shared_ptr<eng::Group>& group,
                          int counter, int batchSize);
    std::shared_ptr<eng::Image> getImageWithColor(const PieceRecord& piece, const std::string& key);
    std::shared_ptr<eng::Rect> getMaskPiece(const PieceRecord& piece);
    // The smear's colour for a draw r (1..10): never the piece's own group's.
    static std::string smearColor(int r, const std::string& own);

    // Bubble stage.
    void endQuest(const PiecesTable& pieces);
    // The touch handler of a stage bubble (the pop); true: taken.
    bool onBubbleTouch(eng::Particle& bubble, eng::TouchEvent& e);
    bool onDropTouch(const std::shared_ptr<Drop>& drop, eng::TouchEvent& e);

    // Congratulation overlay.
    void congrat(std::optional<int> stars);
    void congrat_onEnterFrame(const FrameEvent& event);

    void onEnterFrame(const FrameEvent& event);

    // Instance fields.
    SheetList sheets;
    std::string mask_prefix;
    FrameFn onEnterFrameCallback;
    FrameFn congrat_onEnterFrameCallback;
    std::shared_ptr<eng::Group> front_group;
    std::shared_ptr<eng::Group> lapa_group;
    std::function<void(int)> callback;
    std::function<void(int)> next_callback;
    std::function<void(int)> repeat_callback;
    std::function<bool()> should_show_next_button;
    std::shared_ptr<eng::DisplayObject> paint;
    int left_pieces_count = 0;
    std::map<std::string, Pot, ColorKeyLess> buttons;
    std::optional<PieceHold> blocked;  // the right touch held now, if any
    PiecesTable pieces;
    double remove_water_value = 1.0 / 3.0;
    std::vector<std::string> all_colors;
    std::optional<std::string> current_color;
    std::shared_ptr<eng::Image> first_star, second_star, third_star;
    std::map<std::string, palette::PotSlots, ColorKeyLess> colors;
    std::vector<eng::SoundId> sound_drop;
    double water_level = 0;
    double water_start_y = 426;
    double water_one_level_value = 0;
    Fill water, water_top;
    std::vector<std::string> minimized_colors;
    std::shared_ptr<animationhelper> congrat_animation, tutor_animation;

    int game_type = 1;
    // Wolf mode's settings and what it runs.
    int num_pieces_to_color = 0;
    int volk_paint_num = 1;
    AnimationRecord volk_head;
    std::vector<std::shared_ptr<Batch>> batches;
    // The bubble stage's drag list and frame function.
    std::vector<std::shared_ptr<Drop>> drag_list;
    // Drops on their bubbles: a drop whose bubble the particle system ends by itself
    // (its life runs out) goes with it.
    std::vector<std::pair<std::weak_ptr<Drop>, std::weak_ptr<eng::Image>>> riding_drops;
    // Drops off their bubbles and not yet landed or fallen away.
    std::vector<std::shared_ptr<Drop>> dropsInHand;
    FrameFn drag_onEnterFrameCallback;
    // The overlay's top-level group while it is up.
    std::shared_ptr<eng::Group> congrat_group;
    std::function<void()> saved_onKeyBack;

    // The particle system (the registry's), taken at init.
    eng::ParticleSystem* particles = nullptr;

  private:
    std::weak_ptr<painthelper> self_;
    bool released_ = false;
    // The instance behind a handler's weak reference, unless it has been cleaned up.
    static std::shared_ptr<painthelper> live(const std::weak_ptr<painthelper>& weak);
    // What cleanUp stops, without closing the board: the board runs on after it.
    void stopRunning();
    // The rule of a piece's touches: a right "began" takes the hold and then counts the
    // piece, the hold's own touch ends it, every event with another pot costs water.
    void pieceRule(const std::string& key, std::optional<PieceHold>& hold,
                   const std::shared_ptr<eng::Rect>& mask, const std::shared_ptr<eng::Image>& image,
                   eng::TouchEvent& e, const std::function<void()>& count);
    std::shared_ptr<eng::Image> find(const std::string& name, float x = 0, float y = 0,
                                     eng::Group* group = nullptr) const;
    void selectPot(const std::string& key);
    Pot makeUnselectedPot(const std::string& key);
    void showStar(std::shared_ptr<eng::Image>& field, float x, float y);
    void hideStar(std::shared_ptr<eng::Image>& field);
    static void stepFill(Fill& f);
    void carryDrop(eng::Particle& p);
    void dropOrphans();
    void dragFrame();
    void dropTest(const std::shared_ptr<Drop>& drop);
    void forgetDrop(const std::shared_ptr<Drop>& drop);
    void startTutorial();
    void closeCongrat(const std::function<void(int)>& cb);
};
