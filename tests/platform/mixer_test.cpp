/*
 * Plays clips through the mixer without a sound card: Hear calls Mix block by block, and the
 * result is compared with the clip as Recorded decodes it directly. Samples alternate left and
 * right, so a second holds twice kRate of them. Dropping the Playback that Play returned makes a
 * sounding clip fade out over the next block. One test lets a second thread call Mix while the
 * first starts and stops clips.
 */
#include "platform/media/mixer.h"

#include <numbers>
#include <thread>

#include "platform/media/sound_file.h"
#include "support/ogg_writer.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

const std::string kClip = "Sounds/Effects/ball";
constexpr std::size_t kBlock = 256;

float Loudest(std::span<const float> samples) {
    return std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
}

// The whole clip as the mixer hears it at full volume.
std::vector<float> Recorded(const std::string& bytes) {
    SoundFile file(bytes);
    // Room for ten seconds. A longer clip would be cut here, and the loop tests, which wrap at the
    // size of this result, would fail.
    std::vector<float> samples(2 * Mixer::kRate * 10);
    samples.resize(file.Read(samples));
    for (float& sample : samples) sample = std::clamp(sample, -1.f, 1.f);
    return samples;
}

class Mixing : public testing::Test {
protected:
    std::vector<float> Hear(float seconds) {
        // Rounded to whole blocks, so the time heard can differ from the time asked for by up to
        // half a block.
        std::vector<float> samples(kBlock * std::lround(seconds * Mixer::kRate * 2 / kBlock));
        for (std::size_t at = 0; at < samples.size(); at += kBlock) mixer.Mix({&samples[at], kBlock});
        return samples;
    }
    float Peak(float seconds) { return Loudest(Hear(seconds)); }

    // Declared before the mixer, which goes on reading through this object: tests assign another
    // folder to it, and Load then finds the files there.
    Resources resources{ResourceFolder()};
    Mixer mixer{resources};
    std::shared_ptr<AudioClip> clip = mixer.Load(kClip);
    std::vector<float> recorded = Recorded(*resources.Read(kClip, Resources::Kind::sound));
};

TEST_F(Mixing, AClipSoundsAsRecordedAndFadesOutWithinABlockOnceLetGo) {
    auto playback = mixer.Play(clip, 0.5f, false);
    const std::vector<float> heard = Hear(0.1f);
    for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], 0.5f * recorded[i]) << i;

    playback.reset();
    const std::vector<float> fading = Hear(float(kBlock) / 2 / Mixer::kRate);
    ASSERT_EQ(fading.size(), kBlock);
    for (std::size_t i = 0; i < kBlock; ++i) {
        // A straight line from 0.5 * 255 / 256 at the first sample to 0 at the last, over the part
        // of the clip that follows what was already heard.
        const float gain = 0.5f * float(kBlock - 1 - i) / kBlock;
        ASSERT_NEAR(fading[i], gain * recorded[heard.size() + i], 1e-5f) << i;
    }
    EXPECT_EQ(Peak(1), 0);
}

TEST_F(Mixing, OverlappingClipsAddUpAndAPauseLosesNothing) {
    const auto alone = mixer.Play(clip, 0.5f, false);
    const std::vector<float> expected = Hear(clip->length + 0.01f);
    EXPECT_GT(Loudest(expected), 0.01f);

    // Two at a quarter add up to exactly one at a half, because scaling by these powers of two
    // loses no precision, so whole vectors can be compared for equality. The clip held by `alone`
    // has run to its end and adds nothing.
    const std::unique_ptr<Playback> pair[] = {mixer.Play(clip, 0.25f, false), mixer.Play(clip, 0.25f, false)};
    mixer.SetPaused(true);
    EXPECT_EQ(Peak(1), 0);
    mixer.SetPaused(false);
    EXPECT_EQ(Hear(clip->length + 0.01f), expected);
    EXPECT_EQ(Peak(1), 0);
}

TEST_F(Mixing, ALoopGoesRoundWithoutAGapUntilItIsTurnedDownOrLetGo) {
    auto loop = mixer.Play(clip, 1, true);
    // Two and a half lengths cross the seam twice, and the modulo below expects the first sample
    // straight after the last.
    const std::vector<float> heard = Hear(2.5f * clip->length);
    for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], recorded[i % recorded.size()]) << i;

    const float peak = Peak(3 * clip->length);
    loop->SetVolume(0.5f);
    // Lets the new volume take effect before the measuring. Two whole lengths then contain the
    // loudest sample, wherever the loop stands.
    Hear(0.01f);
    EXPECT_NEAR(Peak(2 * clip->length), peak / 2, 0.001f);
    loop.reset();
    Hear(0.01f);
    EXPECT_EQ(Peak(1), 0);
}

TEST_F(Mixing, AClipOfAnotherRateKeepsItsPitchAndLength) {
    constexpr int kRate = 48000;
    constexpr float kPitch = 1000, kLength = 0.5f, kLevel = 0.5f;
    std::vector<float> tone;
    for (int i = 0; i < kLength * kRate; ++i) {
        const float sample = kLevel * std::sin(2 * std::numbers::pi_v<float> * kPitch * i / kRate);
        tone.insert(tone.end(), {sample, -sample});
    }
    const ScratchFolder folder;
    folder.Write("tone.ogg", WriteOgg(tone, kRate));
    resources = Resources(folder.path);
    const auto loaded = mixer.Load("tone");
    ASSERT_TRUE(loaded);
    EXPECT_NEAR(loaded->length, kLength, 0.001f);

    const auto playback = mixer.Play(loaded, 1, false);
    const std::vector<float> heard = Hear(kLength + 0.1f);
    const auto lastLoud =
        std::ranges::find_if(heard.rbegin(), heard.rend(), [](float s) { return s > 0.1f; });
    // The samples up to the last loud one, halved for the two sides and divided by the rate, are
    // the seconds that the tone lasted.
    EXPECT_NEAR((heard.rend() - lastLoud) / 2.f / Mixer::kRate, kLength, 0.002f);
    // Within the tone, away from its ends: the left crosses zero twice a period, and the right mirrors it.
    int crossings = 0;
    for (std::size_t i = 2 * Mixer::kRate / 20; i < 2 * Mixer::kRate * 9 / 20; i += 2) {
        crossings += (heard[i] < 0) != (heard[i + 2] < 0);
        ASSERT_NEAR(heard[i + 1], -heard[i], 0.02f) << i;
    }
    // The scan runs from 0.05 s to 0.45 s, so it expects 2 * 1000 * 0.4 = 800 crossings.
    EXPECT_NEAR(crossings, 2 * kPitch * 0.4f, 2);
    EXPECT_NEAR(Loudest(std::span(heard).subspan(Mixer::kRate / 10, Mixer::kRate / 2)), kLevel, 0.03f);
}

TEST_F(Mixing, ClipsStartAndStopWhileAnotherThreadMixes) {
    std::atomic<bool> isDone = false;
    std::atomic<float> loudest = 0;
    std::atomic<int> blocks = 0;
    std::thread card([&] {
        std::vector<float> block(kBlock);
        while (!isDone) {
            mixer.Mix(block);
            loudest = std::max(loudest.load(), Loudest(block));
            ++blocks;
        }
    });
    std::vector<std::unique_ptr<Playback>> sounding;
    for (int i = 0; i < 300; ++i) {
        sounding.push_back(mixer.Play(clip, 0.01f, i % 3 == 0));
        if (i % 2) sounding.erase(sounding.begin() + i % sounding.size());
        std::this_thread::yield();
    }
    while (loudest == 0) std::this_thread::yield();
    sounding.clear();
    // A stopped clip fades out over one more block, however long the card's thread waits for its turn.
    for (const int cleared = blocks; blocks < cleared + 2;) std::this_thread::yield();
    // The first block counted after the clear may have begun before it. The second began after it,
    // so the fade is over by now.
    isDone = true;
    card.join();
    EXPECT_EQ(Loudest(Hear(float(kBlock) / Mixer::kRate)), 0);
}

TEST_F(Mixing, AClipStartedBeforeAnyoneMixesSoundsAfterManyOthersCameAndWent) {
    const auto loop = mixer.Play(clip, 1, true);
    // The returned handle is dropped at once, so these thousand are let go before a block is mixed
    // and must leave no trace in the exact comparison below.
    for (int i = 0; i < 1000; ++i) mixer.Play(clip, 1, i % 2 == 0);
    const std::vector<float> heard = Hear(1.5f * clip->length);
    for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], recorded[i % recorded.size()]) << i;
}

TEST_F(Mixing, ADamagedClipIsMissingOrEndsEarly) {
    // Read before `resources` is pointed at the scratch folder, which does not hold this clip.
    const std::string bytes = *resources.Read(kClip, Resources::Kind::sound);
    const ScratchFolder folder;
    resources = Resources(folder.path);
    EXPECT_FALSE(mixer.Load("clip"));
    for (const std::string& damaged : {std::string(), bytes.substr(0, 100), bytes.substr(1)}) {
        folder.Write("clip.ogg", damaged);
        EXPECT_FALSE(mixer.Load("clip")) << damaged.size();
    }
    for (std::size_t at = 0; at < bytes.size(); at += bytes.size() / 20) {
        folder.Write("clip.ogg", std::string(bytes).replace(at, 4, "junk"));
        // Depending on where the junk lands, Load may give no clip or one that breaks off. Play
        // has to take either, and the output must stay within full scale.
        const auto loop = mixer.Play(mixer.Load("clip"), 1, true);
        EXPECT_LE(Peak(1), 1);
    }
}

}  // namespace
}  // namespace zimblora
