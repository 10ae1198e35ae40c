/*
 * Shows a strolling skeleton for a moment at each catch. Show fades it in and schedules Hide,
 * whose fade-out clears isShow when complete. The stroll is separate: MoveLeft and MoveRight hand
 * over to each other at the view's edges, seen or unseen.
 */
#include "scenes/catching/level106_ghost/skeleton.h"

#include "framework/audio/audio_controller.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr float kShowTime = 1;
constexpr float kFlashTime = 0.25f;
constexpr const char* kFade = "fade";
constexpr Vec2 kStrollSpeed{20, 30};

}  // namespace

void Level106_Skeleton::OnBegin() {
    SpriteTexturesController::ChangeMaterials(*selfAnim);
    OnColorUpdate(0);
}

void Level106_Skeleton::Show() {
    // A new place is picked only while it is hidden; a catch during the show or the fade-out
    // leaves it where it strolls, so it does not jump in plain sight.
    if (!isShow) SetRndPos();
    Audio().PlaySoundEffect(SOUND_TYPE::SKELETON);
    isShow = true;
    Value(0, 1, "");
    // The second counts from the start of the fade-in, which leaves about 0.75 at full strength.
    Reinvoke("Hide", kShowTime);
}

void Level106_Skeleton::Value(float from, float to, const std::string& onComplete) {
    // A fade-out that a catch has interrupted must not go on to report it hidden.
    tween::Stop(object(), kFade);
    tween::ValueTo(object(), {.from = from,
                              .to = to,
                              .time = kFlashTime,
                              .ease = Ease::easeInOutSine,
                              .name = kFade,
                              .onUpdate = "OnColorUpdate",
                              .onComplete = onComplete});
}

void Level106_Skeleton::SetRndPos() {
    // In a view 900 wide it starts at most 300 from the centre.
    const float reach = View().size.x / 3;
    object().SetX(View().center().x + random::Float(-reach, reach));
    random::Percent() <= 50 ? MoveRight() : MoveLeft();
}

void Level106_Skeleton::Move(float x, const std::string& onComplete) {
    tween::MoveTo(
        object(),
        {.x = x, .speed = random::Float(kStrollSpeed), .ease = Ease::linear, .onComplete = onComplete});
}

void Level106_Skeleton::MoveLeft() {
    Move(View().left(), "MoveRight");
    object().SetScaleX(kScale);
}

void Level106_Skeleton::MoveRight() {
    Move(View().right(), "MoveLeft");
    object().SetScaleX(-kScale);
}

}  // namespace zimblora
