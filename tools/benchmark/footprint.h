#pragma once

#include <optional>
#include <string>

namespace zimblora {

// In megabytes of a million bytes, at 768x1024, with the driver's textures.
struct Memory {
    double now = 0;
    double peak = 0;
};

struct TourMemory {
    Memory afterFirstLevel;
    Memory afterLastLevel;
    Memory backAtMenu;
};

std::optional<Memory> MeasureEmptyWindow();
std::optional<TourMemory> MeasureTour();
// The megabytes that installing that language writes.
std::optional<double> MeasureInstalled(const std::string& language);

}  // namespace zimblora
