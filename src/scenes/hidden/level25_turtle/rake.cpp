/*
 * Takes the rake on a round trip. A tap sends it to a random spot nearby, where its animation
 * plays; triggers in that animation lay the furrows and send the rake home, and Complete fades the
 * furrows out. SetPos serves both ways, and the message name it is given decides what follows.
 * From the tap until Complete, isUsed keeps a second trip from starting.
 */
#include "scenes/hidden/level25_turtle/rake.h"

#include "framework/audio/audio_controller.h"
#include "framework/images/sprite_textures_controller.h"

namespace zimblora {
namespace {

constexpr float kFadeInTime = 0.85f;
constexpr Vec2 kStray{-50, 50};
constexpr Vec2 kTilt{-45, 45};
constexpr float kSpeed = 100;
constexpr float kTurnOnTheSpotTime = 0.5f;
constexpr float kFurrowDistance = 100;
constexpr float kFurrowSpread = 30;  // degrees

}  // namespace

void Level25_RakeStrip::OnBegin() {
    SpriteTexturesController::ChangeTextures(selfSprite->object());
    // Sets the strip to the start of its fade at once, without waiting for the first update of the
    // tween.
    OnFadeUpdate(0);
    tween::ValueTo(object(), {.from = 0, .to = 1, .time = kFadeInTime, .onUpdate = "OnFadeUpdate"});
}

void Level25_Rake::GenerateRndItem() {
    selfAnim->OnUserTrigger = {this, &Level25_Rake::OnAnimalsUserDelegate};
    TurnAnyWay();
    // The home pose is read after TurnAnyWay, so that the rake returns to the angle at which it
    // was found.
    startPos = object().Position();
    startAngle = object().Angle();
}

void Level25_Rake::OnTap() {
    // Armed before the check below, so that a tap during the raking is ignored but later ones
    // still arrive.
    AwaitTap();
    if (std::exchange(isUsed, true)) return;
    const Vec2 spot = Vec2(object().Position()) + Vec2{random::Float(kStray), random::Float(kStray)};
    SetPos(spot, random::Float(kTilt), "Play");
}

void Level25_Rake::SetPos(Vec2 place, float angle, const char* onComplete) {
    const float distance = Distance(object().Position(), place);
    // The turn and the move share one time and end together: 50 units take 0.5 seconds. With no
    // distance to cover that time would be 0 and the turn would be a jump.
    const float time = distance == 0 ? kTurnOnTheSpotTime : distance / kSpeed;
    tween::RotateTo(object(), {.z = angle, .time = time, .ease = Ease::linear});
    tween::MoveTo(object(),
                  {.x = place.x, .y = place.y, .time = time, .ease = Ease::linear, .onComplete = onComplete});
}

void Level25_Rake::OnAnimalsUserDelegate(const std::string& tag) {
    if (tag == "OnRow") LayRow();
    if (tag == "OnComplete") SetPos(startPos, startAngle, "Complete");
}

// From left to right, ahead of the tines.
void Level25_Rake::LayRow() {
    Audio().PlaySoundEffect(SOUND_TYPE::RAKE);
    // For a rake at angle 0 the three furrows lie at headings 120, 90 and 60.
    float heading = object().Angle() + 90 + kFurrowSpread;
    for (auto& strip : arrayRakeStrip) {
        strip = script_ObjectPoolController->getObject<Level25_RakeStrip>();
        strip->object().SetPosition(object().Position() + Vec3(kFurrowDistance * UnitVector(heading), 1));
        strip->object().SetAngle(object().Angle());
        heading -= kFurrowSpread;
    }
}

void Level25_Rake::Complete() {
    // The exchange leaves the array empty, so the rake keeps no hold on strips that it has given
    // up.
    for (const auto& strip : std::exchange(arrayRakeStrip, {})) strip->StartFadeOut();
    isUsed = false;
}

}  // namespace zimblora
