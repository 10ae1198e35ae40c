#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace zimblora {

// Takes stereo frames from one rate to another. Its filter keeps out what the new rate cannot hold.
class Resampler {
public:
    Resampler(int fromRate, int toRate);

    // Left and right in turn, like everything here.
    void Put(std::span<const float> samples);
    // Silence follows what was put.
    void End();
    // How many samples Get could give now.
    std::size_t Ready() const;
    // Fills `samples` as far as what was put reaches, and returns how many it wrote.
    std::size_t Get(std::span<float> samples);

private:
    std::int64_t InputBefore(std::int64_t output) const { return output * from_ / to_; }  // frames

    std::int64_t from_, to_;
    int halfWidth_;             // input frames on either side of an output frame
    std::vector<float> table_;  // the filter at evenly spaced fractions of an input frame, a row each
    std::vector<float> input_;  // the frames that are still needed
    std::int64_t firstInput_;   // the number of the first of them
    std::int64_t nextOutput_ = 0;
    std::int64_t endOutput_ = std::numeric_limits<std::int64_t>::max();  // known once the input has ended
};

}  // namespace zimblora
