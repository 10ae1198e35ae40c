/*
 * Resamples by weighing the input frames around each output's place with a windowed sinc,
 * tabulated once in the constructor. Put appends frames, Ready tells how many outputs have all
 * their neighbours, and Get makes those and drops the frames that no later output needs. Places
 * are kept as whole numbers over the output rate, so no rounding error builds up over a long
 * sound.
 */
#include "platform/media/resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace zimblora {
namespace {

constexpr double kZeroCrossings = 16;  // of the filter, on either side: more make it steeper
constexpr int kRows = 256;

// A low pass at `cutoff` of the input's half rate, in a Blackman window `halfWidth` frames to either side.
double Filter(double distance, double cutoff, int halfWidth) {
    using std::numbers::pi;
    const double x = distance / halfWidth;
    if (std::abs(x) >= 1) return 0;
    const double window = 0.42 + 0.5 * std::cos(pi * x) + 0.08 * std::cos(2 * pi * x);
    const double phase = pi * cutoff * distance;
    return (phase == 0 ? 1 : std::sin(phase) / phase) * window;
}

}  // namespace

Resampler::Resampler(int fromRate, int toRate) : from_(fromRate), to_(toRate) {
    const double cutoff = std::min(1.0, static_cast<double>(toRate) / fromRate);
    halfWidth_ = static_cast<int>(std::ceil(kZeroCrossings / cutoff));
    const int taps = 2 * halfWidth_;
    // A tap weighs the frame `tap - halfWidth_ + 1` after the one before the output.
    for (int row = 0; row <= kRows; ++row) {
        std::vector<double> weights(taps);
        for (int tap = 0; tap < taps; ++tap)
            weights[tap] =
                Filter(static_cast<double>(row) / kRows - (tap - halfWidth_ + 1), cutoff, halfWidth_);
        // Each row is made to sum to 1, so a steady input keeps its level at whatever fraction an
        // output falls.
        const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
        for (const double weight : weights) table_.push_back(static_cast<float>(weight / sum));
    }
    // Silence takes the numbers below 0, so that output 0 has its left side and the first frame
    // put is number 0.
    firstInput_ = 1 - halfWidth_;
    input_.assign(2 * halfWidth_ - 2, 0);
}

void Resampler::Put(std::span<const float> samples) {
    input_.insert(input_.end(), samples.begin(), samples.end());
}

void Resampler::End() {
    const std::int64_t inputEnd = firstInput_ + std::ssize(input_) / 2;
    // Rounded up: 100 frames from 44100 to 32000 make 72.56, so 73 outputs. This comes before the
    // silence is added, which would otherwise count as sound.
    endOutput_ = (inputEnd * to_ + from_ - 1) / from_;
    input_.resize(input_.size() + 2 * halfWidth_);
}

std::size_t Resampler::Ready() const {
    // An output frame needs `halfWidth_` frames after the one before it.
    const std::int64_t reach = firstInput_ + std::ssize(input_) / 2 - halfWidth_;
    const std::int64_t end = reach > 0 ? std::min((reach * to_ + from_ - 1) / from_, endOutput_) : 0;
    return 2 * static_cast<std::size_t>(std::max<std::int64_t>(end - nextOutput_, 0));
}

std::size_t Resampler::Get(std::span<float> samples) {
    const std::size_t frames = std::min(samples.size(), Ready()) / 2;
    const int taps = 2 * halfWidth_;
    for (std::size_t i = 0; i < frames; ++i, ++nextOutput_) {
        const std::int64_t position = nextOutput_ * from_;
        // From 44100 to 32000, output 1 lies 12100 / 32000 past input frame 1. That is 96.8 rows,
        // so row 96 is blended 0.8 of the way to row 97.
        const double fraction = static_cast<double>(position % to_) / static_cast<double>(to_) * kRows;
        const int row = static_cast<int>(fraction);
        const float blend = static_cast<float>(fraction - row);
        const float* low = &table_[row * taps];
        // The table holds kRows + 1 rows, so even row 255 has one after it.
        const float* high = low + taps;
        const float* frame = &input_[2 * (position / to_ + 1 - halfWidth_ - firstInput_)];
        float left = 0, right = 0;
        for (int tap = 0; tap < taps; ++tap) {
            const float weight = low[tap] + blend * (high[tap] - low[tap]);
            left += weight * frame[2 * tap];
            right += weight * frame[2 * tap + 1];
        }
        samples[2 * i] = left;
        samples[2 * i + 1] = right;
    }
    // Places only grow, so frames before the next output's leftmost neighbour are never read
    // again.
    const std::int64_t unneeded = std::min<std::int64_t>(
        InputBefore(nextOutput_) + 1 - halfWidth_ - firstInput_, std::ssize(input_) / 2);
    if (unneeded > 0) {
        input_.erase(input_.begin(), input_.begin() + 2 * unneeded);
        firstInput_ += unneeded;
    }
    return 2 * frames;
}

}  // namespace zimblora
