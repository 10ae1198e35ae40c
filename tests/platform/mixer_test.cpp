#include "platform/sdl/mixer.h"

#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

const std::string kClip = "Sounds/Effects/ball";

class Mixing : public testing::Test {
protected:
    std::vector<float> Hear(float seconds) {
        constexpr std::size_t kBlock = 256;
        std::vector<float> samples(kBlock * std::lround(seconds * Mixer::kRate * 2 / kBlock));
        for (std::size_t at = 0; at < samples.size(); at += kBlock) mixer.Mix({&samples[at], kBlock});
        return samples;
    }
    float Peak(float seconds) { return std::ranges::max(Hear(seconds)); }

    Resources resources{ResourceFolder()};
    Mixer mixer{resources};
    std::shared_ptr<AudioClip> clip = mixer.Load(kClip);
};

TEST_F(Mixing, OverlappingClipsAddUpAndAPauseLosesNothing) {
    const auto alone = mixer.Play(clip, 0.5f, false);
    const std::vector<float> expected = Hear(clip->length + 0.01f);
    EXPECT_GT(std::ranges::max(expected), 0.01f);

    const std::unique_ptr<Playback> pair[] = {mixer.Play(clip, 0.25f, false), mixer.Play(clip, 0.25f, false)};
    mixer.SetPaused(true);
    EXPECT_EQ(Peak(1), 0);
    mixer.SetPaused(false);
    EXPECT_EQ(Hear(clip->length + 0.01f), expected);
    EXPECT_EQ(Peak(1), 0);
}

TEST_F(Mixing, ALoopGoesOnUntilItIsTurnedDownOrLetGo) {
    auto loop = mixer.Play(clip, 1, true);
    const float peak = Peak(3 * clip->length);
    loop->SetVolume(0.5f);
    Hear(0.01f);
    EXPECT_NEAR(Peak(2 * clip->length), peak / 2, 0.001f);
    loop.reset();
    Hear(0.01f);
    EXPECT_EQ(Peak(1), 0);
}

TEST_F(Mixing, ADamagedClipIsMissingOrEndsEarly) {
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
        const auto loop = mixer.Play(mixer.Load("clip"), 1, true);
        EXPECT_LE(Peak(1), 1);
    }
}

}  // namespace
}  // namespace zimblora
