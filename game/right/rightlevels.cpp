/*
 * Describes the pictures of the right pack as data and registers a scene for each. The piece rows
 * come from a generated list, and a second table holds each picture's position, repair counts and
 * object images. The level function joins the two into one LevelData, and registerScenes hands a
 * copy to each scene it creates. The end animation is attached as a callback, which looks up its
 * own row only when the picture is finished.
 */
#include "game/right/rightlevels.h"

#include "engine/scene/SceneManager.h"
#include "game/levels/levelscene.h"
#include "game/levels/piecerows.h"
#include "game/right/rightend.h"

namespace rightlevels {

namespace {

// Written by the art pipeline from the pictures it cuts.
#define ZOLVY_PIECE(pack, lvl, grp, path, w, h, x, y) PieceRow{lvl, grp, {path, w, h, x, y}},
// The macro above turns each entry of the included list into a PieceRow, so it has to be defined
// before the include.
const std::vector<PieceRow> kRows{
#include "pieces_right.inc"
};
#undef ZOLVY_PIECE

struct Picture {
    float x, y;
    // Repairs asked for in all, and pieces smeared at a time. Every row keeps toColor a multiple
    // of batch, as wolf mode needs: 9 by 3 makes three batches.
    int toColor, batch;
    bool endPicture;  // the board shows "paint_end"
    // rightend::of refers to some of these images by name to hide them, so renaming one means
    // changing both tables.
    std::vector<LevelData::ObjectImage> objects;
};

// Row n - 1 holds picture n; a number without a row throws std::out_of_range.
const Picture& picture(int n) {
    static const std::vector<Picture> kPictures{
        {92, 48, 8, 4, false, {{"arbuz", 345, 201}}},
        {91, 57, 12, 4, false, {}},
        {88, 77, 12, 4, false, {{"yabl", 300, 48}}},
        {83, 42, 12, 4, false, {{"ulit", 433, 85}, {"rakovina", 475, 63}}},
        {50,
         56,
         8,
         2,
         false,
         {{"suncrown", 205, 120},
          {"mars", 402, 290},
          {"saturn", 397, 78},
          {"star1", 233, 373},
          {"star2", 488, 211},
          {"zaml", 91, 273},
          {"km1", 102, 45}}},
        {67, 65, 12, 4, false, {}},
        {65, 81, 12, 4, true, {{"kuz", 210, 51}, {"pesok1", 318, 58}}},
        {137,
         65,
         12,
         4,
         true,
         {{"sn1", 209, 105},
          {"sn2", 346, 100},
          {"sn3", 178, 188},
          {"sn4", 275, 215},
          {"sn5", 366, 181},
          {"sn6", 123, 280},
          {"sn7", 272, 294},
          {"sn8", 412, 278},
          {"blueball_off", 475, 321},
          {"greenball_off", 127, 326},
          {"lightblueball_off", 183, 89},
          {"orangeball_off", 403, 87},
          {"redball_off", 296, 349},
          {"yellowball_off", 282, 140},
          {"ig1", 186, 198},
          {"ig2", 362, 203}}},
        {67, 66, 12, 3, false, {}},
        {57, 64, 12, 4, true, {{"chainik", 93, 122, true}, {"cup", 236, 312}}},
        {64,
         51,
         9,
         3,
         true,
         {{"xvost", 80, 151}, {"sani", 109, 159}, {"telo", 96, 71}, {"krilo", 76, 101}}},
        {61, 57, 12, 4, true, {{"flowers", 108, 36}, {"vaza", 113, 158}, {"book1", 398, 116}}},
    };
    return kPictures.at(size_t(n - 1));
}

}  // namespace

LevelData level(int n) {
    const Picture& p = picture(n);
    LevelData d;
    d.pack = "right";
    d.level = levelName(n);
    // The last picture leads back to the first: n equal to kCount gives 0 + 1 = 1, while 5 gives
    // 6.
    d.next_level = levelName(n % kCount + 1);
    d.paint_x = p.x;
    d.paint_y = p.y;
    // Selects by d.level, which must already be set.
    d.pieces = piecesOf(kRows, d.level);
    d.level_image_name = p.endPicture ? "paint_end" : "paint";
    d.extra_sheets = {"res.right.anim.anim"};
    d.objects = p.objects;
    // Game type 2 is the wolf game, which uses the two counts below.
    d.game_type = 2;
    d.num_pieces_to_color = p.toColor;
    d.volk_paint_num = p.batch;
    const std::string lvl = d.level;
    // n and the level name are captured by value because the callback runs long after this
    // function has returned.
    d.onEnd = [n, lvl](const LevelView& v) { rightend::play(v, lvl, rightend::of(n)); };
    return d;
}

void registerScenes(eng::SceneManager& scenes) {
    for (int n = 1; n <= kCount; ++n) {
        // The data is built once, at registration, so a missing picture row fails here and not
        // when the scene opens. The factory keeps its own copy and makes a new scene from it on
        // each call.
        LevelData d = level(n);
        const std::string name = d.sceneName();
        scenes.registerScene(name, [d] { return std::make_unique<levelscene>(d); });
    }
}

}  // namespace rightlevels
