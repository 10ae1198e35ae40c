/*
 * Takes an egg from tap to chick. The second tap starts the hatching animation and creates the
 * chick at once; the animation's trigger then lets the chick fly and destroys the egg.
 */
#include "scenes/catching/level13_fox/egg.h"

#include "framework/hud/text_counter_controller.h"
#include "framework/level/games_general.h"
#include "mechanics/layout/templates.h"
#include "mechanics/motion/move_random_traectory.h"

namespace zimblora {
namespace {

constexpr float kFlightLift = 4;  // towards the camera, over the fox
constexpr Vec2 kCheepInterval{1, 3};

}  // namespace

void Level13_LittleChickenController::Fly() {
    object().SetZ(object().Z() - kFlightLift);
    auto& flight = object().Add<MoveRandomTraectory>();
    flight.isRotate = false;
    flight.OnMoveRandomTraectoryUpdate = {this,
                                          &Level13_LittleChickenController::OnMoveRandomTraectoryUpdate};
    flight.StartMove();
    Crya();
}

void Level13_LittleChickenController::Crya() {
    // Once the letter picture is inactive, no further cheep is scheduled and the chain ends.
    if (!LetterPicture().IsActive()) return;
    Invoke("Crya", random::Float(kCheepInterval));
    Audio().PlaySoundEffect(SOUND_TYPE::CHIKEN);
}

void Level13_Egg::OnBegin() {
    CatchingAnimalItem::OnBegin();
    selfAnim->OnUserTrigger = {this, &Level13_Egg::OnAnimUserDelegate};
}

void Level13_Egg::OnTouch() {
    Audio().PlaySoundEffect(SOUND_TYPE::EGG);
    // The first tap only changes the picture. The egg must stay watched for the second, which goes
    // on to hatch it and ends the watch, so one egg gives one chick.
    if (++touchCount == 1) return selfSprite->SetImage("egg_2");

    selfSprite->object().SetActive(false);
    Reveal(*selfAnim);
    DragService().RemoveWatchObject(selfSprite->object());
    TextCounterController::instance->IncreaseCount();
    GenerateChicken();
}

void Level13_Egg::GenerateChicken() {
    scriptChicken = prefab_ChickenController.Instantiate();
    SceneObject& chick = scriptChicken->object();
    // A quarter of its height down: a chick 100 tall sits 25 below the egg's position.
    chick.SetPosition(object().Position() - Vec3(0, 0.25f * scriptChicken->selfAnim->Bounds().size.y, 0));
    // Not a child of the egg, so it outlives it.
    chick.SetParent(&LetterPicture());
    for (Collider* collider : chick.GetAllInTree<Collider>()) collider->enabled = false;
}

void Level13_Egg::OnAnimUserDelegate(const std::string&) {
    scriptChicken->Fly();
    object().Destroy();
}

}  // namespace zimblora
