#pragma once
#include <optional>
#include <string_view>

namespace eng {

// The easing curves transitions can use.
enum class Easing { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutElastic, InElastic };

// Value at time t of a move from b by c over duration d (the classic Penner form).
// Elastic curves use period d * 0.3 and amplitude c. A duration of 0 or less gives b + c.
double ease(Easing e, double t, double b, double c, double d);

// "linear", "inQuad", "outQuad", "inOutQuad", "inOutSine", "outElastic", "inElastic".
std::optional<Easing> easingFromName(std::string_view name);

}  // namespace eng
