#pragma once

#include <string_view>

namespace zimblora {

// The collision layers of a level.
inline constexpr std::string_view kAnimalLayer =
    "Animal";  // the main animal's body, and the spot that catches
inline constexpr std::string_view kThiefLayer = "Thief";
inline constexpr std::string_view kItemLayer = "Item";  // whatever those two may touch
inline constexpr std::string_view kCleanerLayer = "PatternCleaner";
inline constexpr std::string_view kIdleCleanerLayer = "PatternCleanerNotActive";
inline constexpr std::string_view kCleanerPusherLayer = "PatternCleanerAnimals";

}  // namespace zimblora
