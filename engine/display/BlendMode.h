#pragma once

namespace eng {

// Normal: alpha blending. Add: colour added to what lies below. Screen: 1-(1-src)(1-dst).
enum class BlendMode { Normal, Add, Screen };

}  // namespace eng
