#pragma once

#include "framework/util/useful_features.h"

namespace zimblora {

inline constexpr float kEdgeMargin = 10;

// The height that the top of a corner button or of the counter may reach.
inline float SafeTop() { return View().top() - kEdgeMargin - UsefulFeatures::SafeAres().min.y; }

}  // namespace zimblora
