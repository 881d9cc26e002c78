/*
 * Computes eased values and looks curves up by name, keeping no state. A new curve needs both a
 * case in the switch and a row in the name table; without the case it would jump straight to b +
 * c.
 */
#include "engine/anim/Easing.h"

#include <cmath>
#include <numbers>

namespace eng {

double ease(Easing e, double t, double b, double c, double d) {
    // Comes first because every curve divides by d.
    if (d <= 0) return b + c;
    constexpr double pi = std::numbers::pi;
    switch (e) {
        case Easing::Linear:
            return c * t / d + b;
        case Easing::InQuad:
            t /= d;
            return c * t * t + b;
        case Easing::OutQuad:
            t /= d;
            return -c * t * (t - 2) + b;
        case Easing::InOutQuad:
            // t now runs from 0 to 2, one unit per half. With b = 0, c = 100, d = 1000 and t = 750
            // it is 1.5, then 0.5 in the second half, giving 87.5.
            t /= d / 2;
            if (t < 1) return c / 2 * t * t + b;
            t -= 1;
            return -c / 2 * (t * (t - 2) - 1) + b;
        case Easing::InOutSine:
            return -c / 2 * (std::cos(pi * t / d) - 1) + b;
        case Easing::OutElastic: {
            if (t <= 0) return b;
            t /= d;
            if (t >= 1) return b + c;
            const double p = d * 0.3, s = p / 4;
            // s is a quarter period, so the sine starts at -1 and cancels c. At the end a swing of
            // up to c / 1024 could remain, hence the exact b + c above.
            return c * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * pi) / p) + c + b;
        }
        case Easing::InElastic: {
            if (t <= 0) return b;
            t /= d;
            if (t >= 1) return b + c;
            const double p = d * 0.3, s = p / 4;
            t -= 1;
            return -(c * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * pi) / p)) + b;
        }
    }
    return b + c;
}

std::optional<Easing> easingFromName(std::string_view name) {
    struct Named {
        std::string_view name;
        Easing easing;
    };
    static constexpr Named kNames[] = {
        {"linear", Easing::Linear},       {"inQuad", Easing::InQuad},
        {"outQuad", Easing::OutQuad},     {"inOutQuad", Easing::InOutQuad},
        {"inOutSine", Easing::InOutSine}, {"outElastic", Easing::OutElastic},
        {"inElastic", Easing::InElastic},
    };
    for (const auto& n : kNames)
        if (n.name == name) return n.easing;
    return std::nullopt;
}

}  // namespace eng
