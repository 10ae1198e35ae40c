/*
 * Passes a colour from the balloon in the rabbit's hand to the one it lets go, then gives the
 * rabbit another. A released balloon swells on the spot, and a tap sends it floating on a random
 * path.
 */
#include "scenes/catching/level3_wolf/level3.h"

#include "framework/images/smooth_movies_controller.h"
#include "framework/util/text.h"
#include "mechanics/motion/move_random_traectory.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr int kBalloonColors = 6;
constexpr float kSwellTime = 1;
constexpr float kFloatSpeed = 100;

std::string BalloonImage(int color) { return Numbered("ball_", color); }

}  // namespace

CatchingAnimalItem* Level3_RabbitController::DropItem() {
    auto* balloon = dynamic_cast<Level3_RabbitItem*>(CatchingLittleAnimal::DropItem());
    if (balloon) balloon->SetBalloonColor(balloonColor);
    // This must come after the colour is handed over, or the balloon would change colour as it is
    // released.
    GenerateItemType();
    return balloon;
}

void Level3_RabbitController::GenerateItemType() {
    for (const char* bone : {"Balloon", "Thread"})
        SmoothMoviesController::SetBoneVisible(*selfAnim, bone, true);
    balloonColor = random::Int(1, kBalloonColors + 1);
    // The swap below looks for picture 1. After an earlier change to, say, picture 4 there would
    // be none to find, so the original images are put back first.
    selfAnim->RestoreImages("Balloon");
    SmoothMoviesController::ChangeImages(*selfAnim, "Balloon", BalloonImage(1), BalloonImage(balloonColor));
}

void Level3_RabbitController::VoiceFullCatchPlay() {
    using enum VOICE_TYPE;
    Say({.sentence = {CATCH_HE, CATCH_HIM, CATCH_RABBIT}});
}

void Level3_RabbitItem::SetBalloonColor(int color) {
    balloonColor = color;
    selfSprite->SetImage(BalloonImage(color));
}

void Level3_RabbitItem::SetStartPosition() {
    // Only the sign of the parent's scale is kept: -0.85 gives -1, so the balloon reaches full
    // size yet faces the same way as its parent.
    tween::ScaleTo(object(), {.x = Sign(parent->object().Scale().x),
                              .y = 1,
                              .time = kSwellTime,
                              .ease = Ease::easeOutBack,
                              .onComplete = "OnStartPositionComplete"});
}

void Level3_RabbitItem::OnTouch() {
    auto& flight = object().Add<MoveRandomTraectory>();
    flight.isRotate = false;
    flight.speed = kFloatSpeed;
    // The speed and the lack of rotation are set before the flight starts.
    flight.StartMove();
    Audio().PlaySoundEffect(SOUND_TYPE::TOUCH);
}

}  // namespace zimblora
