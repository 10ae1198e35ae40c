#pragma once

#include <optional>
#include <string>

#include "platform/geometry.h"

namespace zimblora {

// One level from its fade-in to its end, bonus stage included. Times are processor milliseconds.
struct FrameFigures {
    double logic = 0;       // a frame, on average
    double longest = 0;     // logic, loading and laying out the picture, in the worst frame
    double drawing = 0;     // a frame, on average
    double background = 0;  // the same, had the frames shown nothing else
    int drawCalls = 0;      // the most in a frame
    int decodedTwice = 0;   // images, those fetched by the loading scene included
};

// With the real renderer, decoders and mixer. Gives nothing when the level was not played to its end.
std::optional<FrameFigures> MeasureFrames(const std::string& scene, Vec2 screen, bool isDrawingTimed);

}  // namespace zimblora
