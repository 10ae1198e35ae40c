/*
 * Feeds one-second sine tones through the Resampler and measures what is left of them at the mix
 * rate. Tone makes the input, Resample drives the object until it is empty, and Level turns the
 * output back into an amplitude. Samples alternate left and right, so Level moves through them in
 * twos.
 */
#include "platform/media/resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zimblora {
namespace {

constexpr int kMixRate = 32000;

// A second of a tone, the same on both sides.
std::vector<float> Tone(int rate, float pitch) {
    std::vector<float> samples;
    for (int i = 0; i < rate; ++i) {
        const float sample = std::sin(2 * std::numbers::pi_v<float> * pitch * i / rate);
        samples.insert(samples.end(), {sample, sample});
    }
    return samples;
}

// Put in pieces of `piece` samples, and all got at the end.
std::vector<float> Resample(int rate, std::span<const float> input, std::size_t piece) {
    Resampler resampler(rate, kMixRate);
    std::vector<float> output;
    std::vector<float> block(300);
    for (std::size_t at = 0; at < input.size(); at += piece) {
        resampler.Put(input.subspan(at, std::min(piece, input.size() - at)));
        // Takes whatever is ready after each piece. End then releases the rest, and a Get that
        // returns 0 marks the finish.
        while (resampler.Ready() > 0)
            output.insert(output.end(), block.begin(), block.begin() + resampler.Get(block));
    }
    resampler.End();
    while (const std::size_t count = resampler.Get(block))
        output.insert(output.end(), block.begin(), block.begin() + count);
    return output;
}

// Of the left, away from the ends.
float Level(std::span<const float> samples) {
    double sum = 0;
    // Rounded down to an even number, so that the loop starts on a left sample.
    const std::size_t quarter = samples.size() / 4 & ~std::size_t{1};
    for (std::size_t i = quarter; i < samples.size() - quarter; i += 2) sum += samples[i] * samples[i];
    // The mean square of a sine of amplitude 1 is 0.5, so doubling it before the root gives back
    // 1.
    return static_cast<float>(std::sqrt(sum / ((samples.size() - 2 * quarter) / 2) * 2));
}

TEST(Resampling, KeepsWhatTheMixCanHoldAndNothingElse) {
    struct Case {
        int rate;
        float pitch;
        float level;  // after, of one before
    };
    // A rate of 32000 holds pitches below 16000. Without a filter, 19000 would not vanish but come
    // back as 32000 - 19000 = 13000, and its level would not be 0.
    for (const auto [rate, pitch, level] : {Case{48000, 1000, 1},
                                            {48000, 13000, 1},
                                            {48000, 19000, 0},
                                            {48000, 23000, 0},
                                            {44100, 440, 1},
                                            {44100, 13000, 1},
                                            {22050, 9000, 1},
                                            {16000, 3000, 1},
                                            {96000, 30000, 0}}) {
        const std::vector<float> tone = Tone(rate, pitch);
        const std::vector<float> whole = Resample(rate, tone, tone.size());
        EXPECT_EQ(whole.size(), 2 * kMixRate) << rate;
        EXPECT_NEAR(Level(whole), level, 0.01f) << rate << ' ' << pitch;
        // Pieces of 117 pairs must give exactly the same samples as one large piece, so where the
        // input is cut may not show.
        EXPECT_EQ(Resample(rate, tone, 2 * 117), whole) << rate;
    }
}

}  // namespace
}  // namespace zimblora
