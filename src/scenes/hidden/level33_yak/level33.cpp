/*
 * Gives each found butterfly a random turn and 0.8 to 1 of its original size, then lets it rest in
 * its Sit clip until a tap. OnCreate readies both clips, and OnTap stops Sit before TakeWing sends
 * the butterfly off.
 */
#include "scenes/hidden/level33_yak/level33.h"

#include "framework/images/smooth_movies_controller.h"
#include "framework/util/text.h"

namespace zimblora {
namespace {

constexpr Vec2 kButterflySize{0.8f, 1};
constexpr Vec2 kRestingBeat{0.5f, 1.15f};  // of the clip's own speed
constexpr float kFlyingBeat = 2;
constexpr float kHeadAngle = 97;  // degrees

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
    // This multiplies the speed the clip has now, so running it twice would make Move four times
    // as fast.
    wings.SetSpeed("Move", wings.Speed("Move") * kFlyingBeat);
}

void Level33_Butterfly::OnTap() {
    script_AnimalsAnimation->selfAnim->Stop("Sit");
    TakeWing(random::Whole(250, 300), kHeadAngle);
}

}  // namespace zimblora
