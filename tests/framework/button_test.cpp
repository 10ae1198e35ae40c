/*
 * Sends simulated touches to one button and checks its clicks and its scale. The fixture gives it
 * a collider 100 units wide around the origin, so a touch at kOn hits it and one at kOff misses.
 * Animations need game time, so the tests run some frames before they read the scale.
 */
#include "framework/touch/buttons_main.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

constexpr Vec2 kOn{0, 0};
constexpr Vec2 kOff{300, 0};

class PushButton : public testing::Test {
protected:
    PushButton() {
        button.object().Add<Collider>(Rect::Around({}, {100, 100}));
        button.useTouchBy = touchType::touchTestBy_collider;
        button.OnButtonClick = {&button, [this](ButtonsMain&) { ++clicks; }};
    }

    TestGame game;
    // Created after game, because the initialiser already places an object in the running scene.
    ButtonsMain& button = NewObject("Button").Add<ButtonsMain>();
    int clicks = 0;
};

TEST_F(PushButton, ClicksOnlyWhenPressedAndReleasedOnItAndAlwaysShrinksBack) {
    const struct {
        Vec2 press, release;
        bool isDisabled;
        float pressedScale;
        int clicks;
    } rows[] = {{kOn, kOn, false, 1.15f, 1},
                {kOn, kOff, false, 1.15f, 0},
                {kOff, kOn, false, 1, 0},
                {kOn, kOn, true, 1, 0}};
    for (const auto& row : rows) {
        button.isDisable = row.isDisabled;
        game.Press(row.press);
        game.Run(0.3f);
        EXPECT_FLOAT_EQ(button.object().Scale().x, row.pressedScale);
        game.Release(row.release);
        game.Run(0.3f);
        EXPECT_FLOAT_EQ(button.object().Scale().x, 1);
        // Reads and clears the count in one go, since the rows share one button.
        EXPECT_EQ(std::exchange(clicks, 0), row.clicks);
    }
}

TEST_F(PushButton, IgnoresASecondFinger) {
    game.Press(kOff);
    // The first finger is still down on empty ground, so a complete press and release by the
    // second one counts for nothing.
    game.Press(kOn, 1);
    game.Release(kOn, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PushButton, IsShieldedByANearerColliderExceptWhileTheGameIsPaused) {
    NewObject("Cover", {0, 0, -1}).Add<Collider>(Rect::Around({}, {100, 100}));
    game.Tap(kOn);
    EXPECT_EQ(clicks, 0);
    engine().clock.timeScale = 0;
    game.Tap(kOn);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PushButton, SwingsAgainAfterAFlurryOfTaps) {
    button.isAnimation = true;
    for (int i = 0; i < 5; ++i) game.Tap(kOn);
    game.Run(0.5f);
    // Starts inverted, lowest at 2 and highest at 0, so the first frame sampled replaces both.
    Vec2 range{2, 0};
    for (int frame = 0; frame < 130; ++frame) {
        game.Step();
        range = {std::min(range.x, button.object().Scale().x), std::max(range.y, button.object().Scale().x)};
    }
    EXPECT_EQ(clicks, 5);
    EXPECT_NEAR(range.x, 0.95f, 0.002f);
    EXPECT_NEAR(range.y, 1, 0.002f);
}

}  // namespace

}  // namespace zimblora
