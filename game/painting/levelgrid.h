#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/imghelper.h"

// The level grid of a pack's level-select screen. The painting-engine module forwards its
// two grid operations here; neither touches a picture's state.
namespace levelgrid {

// The widths of the digit frames num_0 .. num_9, kept here rather than measured.
inline constexpr float kDigitWidths[10] = {16, 8, 14, 14, 17, 15, 15, 13, 16, 15};

// The top-left corner of level i's slot (1 to 16) in the scroll view's content.
struct Slot {
    float x, y;
};
Slot slotOf(int level);

// "01" .. "16"
std::string twoDigits(int level);

// The best star count of a level (0 to 3; a missing or non-numeric entry is 0).
int bestStars(const std::string& pack, const std::string& level);

// Whether a level is open at the given star total: its threshold exists and is not above it.
bool isOpen(const std::string& pack, const std::string& level, int total);

// Builds the grid of pack (levelCount 1 to 16) into a new scroll view inside group.
std::shared_ptr<eng::ScrollView> setLevelsButtons(eng::Group& group, const SheetList& sheets,
                                                  const std::string& pack, int levelCount);

// Draws number as two digits centred on centreX with their tops at topY; a missing number
// is drawn as "00", and one outside 0 to 99 is held to that range.
void drawNumber(const SheetList& sheets, std::optional<double> number, eng::Group& group,
                float scale, float centreX, float topY, float gap);

}  // namespace levelgrid
