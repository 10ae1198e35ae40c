#pragma once

#include "mechanics/letters/letter_shape.h"

namespace zimblora {

struct LetterPoint {
    int stroke;
    float distance;  // along it
    Vec2 position;
};

// Where things land on a letter, in writing order: about `spacing` apart, from near each stroke's start to
// its end. Where strokes meet, points keep clear of each other, but every stroke gets one.
std::vector<LetterPoint> LetterPoints(const LetterShape& shape, float spacing);

// Squeezes a point into each bare stretch that such keeping clear has left.
void FillGaps(std::vector<LetterPoint>& points, const LetterShape& shape, float spacing);

}  // namespace zimblora
