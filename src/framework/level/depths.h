#pragma once

// The layers of a level, far to near.
namespace zimblora::depth {

inline constexpr float kBackground = 10;
inline constexpr float kScenery = 7;  // anything from 9 to 5
inline constexpr float kLetter = 3;
inline constexpr float kLetterCover = 2.9f;
inline constexpr float kPoints = -1;  // items lie from 0 to -2
inline constexpr float kChased = -2;
inline constexpr float kMainAnimal = -3;
inline constexpr float kBonusTiles = -3.5f;
inline constexpr float kThief = -11.5f;
inline constexpr float kHelpHand = -13;
inline constexpr float kButtons = -15;
inline constexpr float kSpelledName = -16;

}  // namespace zimblora::depth
