/*
 * Flies the chicken in, keeps it shivering, and dresses it. A tapped garment asks the chicken for
 * the marker of its kind, flies there, has ShowClothing put the matching parts on, and destroys
 * itself. Landing starts the first shiver, and from then on each shiver sets the timer for the
 * next.
 */
#include "scenes/hidden/level17_penguin/chicken.h"

#include "framework/util/useful_features.h"
#include "scenes/hidden/level17_penguin/level17.h"

namespace zimblora {
namespace {

constexpr float kFlightTime = 4;
constexpr float kFlightHeight = 100;

}  // namespace

Level17_ChickenController& Level17_Clothing::Script_Level17_ChickenController() {
    // Looked up on first use and then kept.
    if (!script_Level17_ChickenController)
        script_Level17_ChickenController = Level<Level17_General>().script_Level17_ChickenController;
    return *script_Level17_ChickenController;
}

void Level17_Clothing::OnTap() {
    const Level17_ChickenController& chicken = Script_Level17_ChickenController();
    const SceneObject& marker = chicken.GetClothingPos(selfClothingType);
    const float time = FlyOntoWearer(object(), chicken, marker);
    // The turn lasts as long as the flight, so the garment arrives at the marker's angle.
    tween::RotateTo(object(), {.z = marker.Angle(), .time = time, .ease = Ease::linear});
}

void Level17_Clothing::OnMoveComplete() {
    Script_Level17_ChickenController().ShowClothing(selfClothingType);
    object().Destroy();
}

void Level17_ChickenController::MoveToStartPos() {
    object().SetActive(true);
    selfAnim->Play("Fly");
    // MoveFrom ends where the object stands, so the landing place must be set first. The start
    // height is read from it too, 100 units above.
    object().SetPosition(chickenStartPosGO->Position());
    // Starting a full width of the chicken beyond the right edge keeps it from popping into sight.
    tween::MoveFrom(object(), {.x = View().right() + selfAnim->Bounds().size.x,
                               .y = object().Y() + kFlightHeight,
                               .time = kFlightTime,
                               .ease = Ease::linear,
                               .onComplete = "OnStartPosComplete"});
}

void Level17_ChickenController::OnStartPosComplete() {
    selfAnim->Stop("Fly");
    Shiver("ColdStart");
    object().SetParent(&LetterPicture());
}

void Level17_ChickenController::Shiver(std::string_view clip) {
    selfAnim->Play(clip);
    StartColdTimer();
    Audio().PlaySoundEffect(SOUND_TYPE::CHIKEN);
}

Fitting Level17_ChickenController::FittingOf(CLOTHING_TYPE kind) const {
    switch (kind) {
        case CLOTHING_TYPE::boot_left: return {posBootLeftGO, {"BootsL"}};
        case CLOTHING_TYPE::boot_right: return {posBootRightGO, {"BootsR"}};
        case CLOTHING_TYPE::mitten_left: return {posMittenLeftGO, {"MittenL"}};
        case CLOTHING_TYPE::mitten_right: return {posMittenRightGO, {"MittenR"}};
        case CLOTHING_TYPE::scarf: return {posScraftGO, {"Scarf_Front", "Scarf_Back"}};
        // The hat has no case of its own, so a new kind without one would also land here.
        default: return {posHatGO, {"Hat"}};
    }
}

void Level17_ChickenController::ShowClothing(CLOTHING_TYPE kind) {
    PutOn(*this, FittingOf(kind));
    Audio().PlaySoundEffect(SOUND_TYPE::CHIKEN);
}

}  // namespace zimblora
