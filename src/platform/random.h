#pragma once

#include "platform/geometry.h"

// The one shared random source.
namespace zimblora::random {

void Seed(unsigned seed);

// Never reaches `to`; an empty range gives `from`.
int Int(int from, int to);
// Both ends are possible.
float Float(float from, float to);

inline float Float(Vec2 range) { return Float(range.x, range.y); }
// A whole number below `to`, for use as a speed, an angle or a delay.
inline float Whole(int from, int to) { return static_cast<float>(Int(from, to)); }
inline int Percent() { return Int(0, 100); }

template <class List>
int Index(const List& list) {
    return Int(0, static_cast<int>(list.size()));
}
template <class List>
auto& Pick(List& list) {
    return list[Index(list)];
}

}  // namespace zimblora::random
