/*
 * Sends tapped clothes onto the chinchilla, and walks the chinchilla in to receive them. OnTap
 * starts a garment's flight to the marker for its kind, and OnMoveComplete shows the worn piece
 * and destroys the flying one. FittingOf serves both steps, so marker and bones stay matched.
 */
#include "scenes/hidden/level101_ant/chinchilla.h"

#include "framework/util/useful_features.h"
#include "scenes/hidden/level101_ant/level101.h"

namespace zimblora {
namespace {

constexpr float kWalkSpeed = 150;

}  // namespace

Level101_ChinchillaController& Level101_Clothes::Script_Level101_ChinchillaController() {
    if (!script_Level101_ChinchillaController)
        script_Level101_ChinchillaController = Level<Level101_General>().script_Level101_ChinchillaController;
    return *script_Level101_ChinchillaController;
}

void Level101_Clothes::OnTap() {
    const Level101_ChinchillaController& chinchilla = Script_Level101_ChinchillaController();
    FlyOntoWearer(object(), chinchilla, chinchilla.GetClothingPos(selfClothingType));
}

void Level101_Clothes::OnMoveComplete() {
    Script_Level101_ChinchillaController().ShowClothing(selfClothingType);
    object().Destroy();
}

void Level101_ChinchillaController::MoveToStartPos() {
    object().SetParent(&LetterPicture());
    object().SetActive(true);
    // MoveFrom ends where the object stands now, so its place is the goal. With bounds 300 wide it
    // starts 150 left of the view.
    tween::MoveFrom(object(), {.x = View().left() - selfAnim->Bounds().size.x / 2,
                               .speed = kWalkSpeed,
                               .ease = Ease::linear,
                               .onUpdate = "OnStartPosUpdate",
                               .onComplete = "OnStartPosComplete"});
}

Fitting Level101_ChinchillaController::FittingOf(CLOTHING_TYPE kind) const {
    switch (kind) {
        case CLOTHING_TYPE::bag: return {posBagGO, {"Bag"}};
        case CLOTHING_TYPE::glasses: return {posGlassesGO, {"Glasses"}};
        // One marker but two bones, as the beads pass before and behind the neck.
        case CLOTHING_TYPE::bead: return {posBeadGO, {"BeadFront", "BeadBack"}};
        // Takes the hat, and also any kind that has no case of its own.
        default: return {posHatGO, {"Hat"}};
    }
}

}  // namespace zimblora
