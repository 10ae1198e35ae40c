/*
 * Checks that stopping a session in mid-play ends the level at once for both kinds of player, and
 * that the next frame lifts the finger that was down.
 */
#include <gtest/gtest.h>

#include "playtest/level_run.h"

namespace zimblora {
namespace {

constexpr const char* kFox = "Letter_13L";

// Touches that are ending may still be listed, so only those begun or held count as down.
bool IsFingerDown() {
    return std::ranges::any_of(engine().input.Touches(), [](const Touch& touch) {
        return touch.phase == Touch::Phase::began || touch.phase == Touch::Phase::held;
    });
}

TEST(Stopping, EndsEitherPlayerInThatVeryFrameAndLetsItsFingersGo) {
    for (const Player player : {Player::careful, Player::toddler}) {
        SCOPED_TRACE(player == Player::careful ? "careful" : "toddler");
        Session session({});
        OpenAt(kFox);
        double stoppedAt = 0;
        const auto stopWithAFingerDown = [&] {
            // Zero means not stopped yet, so the stop is asked for only once.
            if (stoppedAt == 0 && session.Now() > 5 && IsFingerDown()) {
                stoppedAt = session.Now();
                session.Stop();
            }
        };
        const LevelResult result =
            PlayLevel(session, kFox, {.player = player, .onFrame = stopWithAFingerDown});
        EXPECT_EQ(result.failure, "the next level was not reached");
        EXPECT_EQ(session.Now(), stoppedAt) << "no frame after the stop";

        // The stop is used up when PlayLevel returns, so the session can step again.
        EXPECT_FALSE(session.IsStopped());
        session.Step();
        EXPECT_GT(session.Now(), stoppedAt);
        EXPECT_FALSE(IsFingerDown());
    }
}

}  // namespace
}  // namespace zimblora
