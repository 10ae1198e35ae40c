#include "scenes/hidden/level33_yak/level33.h"

#include "framework/images/smooth_movies_controller.h"
#include "framework/util/text.h"
#include "mechanics/motion/move_random_traectory.h"

namespace zimblora {
namespace {

constexpr Vec2 kButterflySize{0.8f, 1};
constexpr Vec2 kRestingBeat{0.5f, 1.15f};  // of the clip's own speed
constexpr float kFlyingBeat = 2;
constexpr float kFlightLift = 4;  // towards the camera, over the yak
constexpr float kHeadAngle = 97;

}  // namespace

void Level33_General::GenerateObject(Vec3 pos, FallingHidenObject& found) {
    found.object().SetAngle(random::Whole(0, 360));
    found.originalScale *= random::Float(kButterflySize);
    FallingHidenGeneral::GenerateObject(pos, found);
}

void Level33_Flower::GenerateRnd() { selfSprite->SetImage(AnyVariant("flower_", 7)); }

void Level33_Butterfly::OnCreate() {
    BoneAnimation& wings = *script_AnimalsAnimation->selfAnim;
    SmoothMoviesController::PlayAnimation(wings, random::Float(kRestingBeat), "Sit");
    wings.SetSpeed("Move", wings.Speed("Move") * kFlyingBeat);
}

void Level33_Butterfly::OnTap() {
    Audio().PlaySoundEffect(SOUND_TYPE::BELL);
    script_AnimalsAnimation->selfAnim->Stop("Sit");
    object().SetZ(object().Z() - kFlightLift);
    auto& flight = object().Add<MoveRandomTraectory>();
    flight.angleError = kHeadAngle;
    flight.speed = random::Whole(250, 300);
    flight.StartMove();
}

}  // namespace zimblora
