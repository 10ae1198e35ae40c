#include "platform/random.h"

#include <random>

namespace zimblora::random {
namespace {

// Mapped to ranges by hand: the standard distributions differ between libraries, and a seed must replay.
std::mt19937 source;

}  // namespace

void Seed(unsigned seed) { source.seed(seed); }

int Int(int from, int to) { return to <= from ? from : from + static_cast<int>(source() % (to - from)); }

float Float(float from, float to) {
    return std::lerp(from, to, static_cast<float>(static_cast<double>(source()) / std::mt19937::max()));
}

}  // namespace zimblora::random
