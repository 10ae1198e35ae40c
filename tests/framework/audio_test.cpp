/*
 * Drives the audio controller with a fake speaker and simulated time, and checks that the lengths
 * it returns agree with what is heard. The speaker's callbacks write a timeline of starts and
 * stops; the tests request clips, run the game for about the returned time and then read that
 * timeline. Its entries stand in the order in which clips start, not in which they were requested,
 * so an index into it also checks the order.
 */
#include "framework/audio/audio_controller.h"
#include "framework/config/config_main.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

constexpr float kSlack = 0.1f;  // a few frames

// The player, with the time at which each clip starts and stops.
class AudioPlayer : public testing::Test {
protected:
    struct Span {
        std::string path;
        double start = 0;
        // Negative while the clip still sounds; the stop callback relies on this to close only the
        // open spans of a path.
        double stop = -1;
    };

    AudioPlayer() {
        game.backend.speaker.onStart = [this](const AudioClip& clip) { heard.push_back({clip.path, Now()}); };
        game.backend.speaker.onStop = [this](const AudioClip& clip) {
            for (Span& span : heard) {
                if (span.path == clip.path && span.stop < 0) span.stop = Now();
            }
        };
    }

    static double Now() { return engine().clock.realTime - TestGame::kFrame; }
    static float Length(VOICE_TYPE type) { return Audio().GetVoiceLength(type); }
    static std::vector<AudioSource*> Sources() { return Audio().object().GetAllInTree<AudioSource>(); }

    static constexpr VOICE_TYPE kFirst = VOICE_TYPE::PAINT_LETTER;
    static constexpr VOICE_TYPE kSecond = VOICE_TYPE::CHOOSE_NUMBER;
    static constexpr VOICE_TYPE kThird = VOICE_TYPE::CATCH_RABBIT;

    // Declared before game and so destroyed after it: a stop reported while the game is torn down
    // still finds this list alive.
    std::vector<Span> heard;
    TestGame game;
};

TEST_F(AudioPlayer, AChainOfPhrasesEndsWhenItsLastCallSaid) {
    const float a = Length(kFirst), b = Length(kSecond), c = Length(kThird);
    EXPECT_FLOAT_EQ(Audio().PlayVoice(kFirst), a);
    EXPECT_FLOAT_EQ(Audio().QueueVoice(kSecond), a + b);
    // With phrases of 2, 3 and 4 seconds the three calls return 2, 5 and 9.5: each result reaches
    // to the end of the chain, the pause included.
    EXPECT_FLOAT_EQ(Audio().QueueVoice(kThird, 0.5f), a + b + c + 0.5f);
    game.Run(a + b + c + 1);

    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NEAR(heard[1].start, a, kSlack);
    EXPECT_NEAR(heard[2].start, heard[1].stop + 0.5, kSlack);
    EXPECT_NEAR(heard[2].stop, a + b + c + 0.5, 2 * kSlack);
    EXPECT_TRUE(Sources().empty());
}

TEST_F(AudioPlayer, ADelayIsLeftOutOfItsOwnResultButCountsInFullForThoseBehind) {
    const float a = Length(kFirst);
    // With nothing ahead of it the phrase returns its bare length, although it ends half a second
    // later than that.
    EXPECT_FLOAT_EQ(Audio().QueueVoice(kFirst, 0.5f), a);
    game.Run(0.4f);
    EXPECT_FALSE(Audio().IsVoicePlayNow());
    game.Run(0.4f);
    EXPECT_TRUE(Audio().IsVoicePlayNow(kFirst));
    EXPECT_FALSE(Audio().IsVoicePlayNow(kSecond));
    // After 0.8 s the first phrase has sounded for 0.3 s. If it lasts 2 s, 1.7 s are left; the
    // whole 0.5 s delay is still added, which makes 2.2 s plus the new phrase.
    EXPECT_NEAR(Audio().QueueVoice(kSecond), a - 0.3f + 0.5f + Length(kSecond), kSlack);
}

TEST_F(AudioPlayer, AVoiceWaitsOnlyForEffectsThatThemselvesWait) {
    const float storm = Audio().PlaySoundEffect(SOUND_TYPE::STORM);
    EXPECT_EQ(Audio().GetVoicesPlayEnd(), 0);
    const float rake = Audio().PlaySoundEffect(SOUND_TYPE::RAKE, {.isAddToStack = true}) - storm;
    // The storm was started without isAddToStack, so its length is not part of this result; the
    // run below still has to cover it.
    EXPECT_NEAR(Audio().QueueVoice(kFirst), rake + Length(kFirst), 0.001f);
    game.Run(storm + rake + 0.5f);

    ASSERT_EQ(heard.size(), 3u) << "the voice is stuck behind the other channel";
    EXPECT_NEAR(heard[2].start, heard[1].stop, kSlack);
}

TEST_F(AudioPlayer, ANewVoiceFadesTheOldOneAndKeepsTheQueue) {
    Audio().PlayVoice(kFirst);
    Audio().QueueVoice(kSecond);
    game.Run(0.1f);
    const float length = Audio().PlayVoice(kThird);
    game.Run(length + 0.5f);

    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NEAR(heard[0].stop, 0.1 + kFadeTime, kSlack);
    // The third phrase cuts in at 0.1 s and becomes heard[1]; the phrase queued earlier now waits
    // for the end of the newcomer and so comes last.
    EXPECT_NEAR(heard[2].start, 0.1 + length, kSlack);
}

TEST_F(AudioPlayer, AWaitingClipStartsOnceHoweverManyOthersEndMeanwhile) {
    for (const float delay : {0.f, 1.f}) {
        SCOPED_TRACE(delay);
        Audio().PlayVoice(kFirst);
        game.Step(3);
        Audio().FadeOut(VOICE_TYPE::ALL);
        // Cleared after the fade begins, so the late stop of the first phrase finds no span, and a
        // second start of the queued phrase would show as an extra entry.
        heard.clear();
        const float length = Audio().QueueVoice(kSecond, delay);
        game.Run(delay + length + 2);

        ASSERT_EQ(heard.size(), 1u);
        EXPECT_NEAR(heard[0].stop - heard[0].start, length, kSlack);
    }
}

TEST_F(AudioPlayer, FadingAnIdDropsItsQueuedClipsAndLetsTheRestThrough) {
    Audio().QueueVoice(kFirst, 1);
    Audio().QueueVoice(kSecond);
    // The first phrase is still waiting out its delay, so it has to leave the queue without ever
    // reaching the speaker.
    Audio().FadeOut(kFirst);
    game.Run(5);

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].path, AudioController::GetVoicePath("GeneralPhrases/choose_number"));
}

TEST_F(AudioPlayer, FadeOutAllEndsEverythingEvenWhilePaused) {
    Audio().PlayMusic(MUSIC_TYPE::GAME_1);
    Audio().PlaySoundEffect(SOUND_TYPE::BEE, {.isLoop = true});
    Audio().PlayVoice(kFirst);
    Audio().QueueVoice(kSecond);
    Audio().FadeOutAll(2);
    game.Run(0.1f);
    engine().clock.timeScale = 0;
    Audio().FadeOutAll();
    game.Run(kFadeTime + kSlack);
    // Music, bee and first phrase make three; the queued phrase must not start when the one before
    // it fades.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_TRUE(Sources().empty());

    engine().clock.timeScale = 1;
    Audio().PlayMusic(MUSIC_TYPE::GAME_2);
    // Four seconds go well past the two-second delay of the first FadeOutAll, which would silence
    // this tune if it were still pending.
    game.Run(4);
    EXPECT_TRUE(Audio().IsMusicPlayNow(MUSIC_TYPE::GAME_2)) << "the delayed fade was not cancelled";
}

TEST_F(AudioPlayer, OnlyAVolumeOfExactlyOneMeansTheTablesVolume) {
    Audio().FadeMusicIn(MUSIC_TYPE::GAME_1);
    EXPECT_EQ(Sources().back()->Volume(), 0);
    game.Run(1);
    EXPECT_FLOAT_EQ(Sources().back()->Volume(), 0.3f);
    Audio().PlaySoundEffect(SOUND_TYPE::STEP);
    EXPECT_FLOAT_EQ(Sources().back()->Volume(), 0.2f);
    // A volume other than one passes through unchanged, even this close to it.
    Audio().PlaySoundEffect(SOUND_TYPE::STEP, {.volume = 0.99f});
    EXPECT_FLOAT_EQ(Sources().back()->Volume(), 0.99f);
}

TEST_F(AudioPlayer, ARefusedOrMissingClipTakesNoTime) {
    EXPECT_EQ(Audio().PlayVoice(VOICE_TYPE::FALSE), 0);
    Audio().SetVoiceAllow(false, 0);
    Audio().SetVoiceAllow(true, 1);
    EXPECT_EQ(Audio().PlayVoice(kFirst), 0);
    game.Run(1.1f);
    EXPECT_GT(Audio().PlayVoice(kFirst), 0);

    ConfigMain::SetIsPlayVoice(false);
    EXPECT_EQ(Audio().PlayVoice(kFirst), 0);
    // The switch also turns the reported length into 0, so lengths have to be read while voices
    // are on.
    EXPECT_EQ(Length(kFirst), 0);
    EXPECT_GT(Audio().PlaySoundEffect(SOUND_TYPE::BALL), 0);
    EXPECT_EQ(game.problems, std::vector<std::string>{"Sounds/Voice/en/"});
}

}  // namespace

}  // namespace zimblora
