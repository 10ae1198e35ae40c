#include "framework/hud/game_buttons.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

using TYPE = GameButtons::POPUP_BUTTONS_TYPE;

struct Corner {
    TYPE type;
    float side;  // -1 for the left edge
};

// A back button keeps to the top left corner and a skip button to the top right; each slides down from
// above the top edge and back up, and a second call of the same kind changes nothing.
TEST(CornerButton, SitsInItsCornerAndSlidesInAndOutOnlyWhenItIsNotThereYet) {
    TestGame game;
    engine().atlases.SetOfScene("Level_13_Atlas");
    for (const Corner corner : {Corner{TYPE::back, -1}, Corner{TYPE::skip, 1}}) {
        SceneObject& object = NewObject("Button");
        GameButtons& button = object.Add<GameButtons>();
        button.selfSprite = object.Add<Sprite>(Sprite::Options{"egg_1"});
        button.buttonType = corner.type;
        game.Step();

        const Vec2 size = button.selfSprite->Bounds().size;
        const Vec2 shown{corner.side * (384 - size.x / 2 - 10), 512 - size.y / 2 - 10};
        const float hidden = 512 + button.selfSprite->Size().y / 2;
        EXPECT_NEAR(object.X(), shown.x, 0.01f);
        EXPECT_NEAR(object.Y(), shown.y, 0.01f);
        EXPECT_FLOAT_EQ(object.Z(), 5);

        button.Show();
        game.Run(0.5f);
        EXPECT_NEAR(object.Y(), shown.y, 0.01f) << "it was shown already";

        button.Hide();
        game.Run(0.2f);
        EXPECT_TRUE(button.isDisable);
        EXPECT_LT(object.Y(), hidden);
        game.Run(2);
        EXPECT_NEAR(object.Y(), hidden, 0.01f);

        button.isDisable = false;
        button.Hide();
        EXPECT_FALSE(button.isDisable) << "it was hidden already";

        button.Show();
        EXPECT_FALSE(button.isDisable);
        game.Step();
        EXPECT_GT(object.Y(), shown.y);
        game.Run(2);
        EXPECT_NEAR(object.X(), shown.x, 0.01f);
        EXPECT_NEAR(object.Y(), shown.y, 0.01f);
    }
}

}  // namespace

}  // namespace zimblora
