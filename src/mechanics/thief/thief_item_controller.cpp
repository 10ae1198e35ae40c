/*
 * Sends a thief from outside the view towards each piece of food that lands. The thief is linked
 * to the food, placed level with it and started on its walk, and when it has left again it reports
 * back here. The next fall then starts from that report if the thief got the food, and from the
 * food itself if the main animal did.
 */
#include "mechanics/thief/thief_item_controller.h"

#include "framework/level/depths.h"
#include "framework/util/useful_features.h"
#include "mechanics/letters/letters_controller.h"

namespace zimblora {
namespace {

// One height of the food's sprite below its position. It gives both the thief's starting height
// and its target, so the walk is level.
Vec3 Under(const FallingItems& food) {
    return food.object().Position() - Vec3(0, food.selfSprite->Bounds().size.y, 0);
}

}  // namespace

void ThiefItemController::OnItemFallStartComplete(FallingItems& item) {
    item.SetTouchable(true);
    GenerateLittleAnimal(item);
}

int ThiefItemController::GetLittleAnimalDirection(FallingItems&) {
    // Turns the last side round; 0 means no thief has come yet, and only then does chance pick.
    if (littleAnimalDirection != 0) return -littleAnimalDirection;
    return random::Percent() < 50 ? 1 : -1;
}

void ThiefItemController::GenerateLittleAnimal(FallingItems& item) {
    CreateLittleAnimal(item).MoveTo(Under(item));
}

ThiefLittleAnimal& ThiefItemController::CreateLittleAnimal(FallingItems& item) {
    const auto& thieves = Level<ThiefGeneral>().prefab_AnimalsArr;
    prevAnimalId = UsefulFeatures::GenerateRndId(0, static_cast<int>(thieves.size()), prevAnimalId);
    ThiefLittleAnimal& thief = thieves[prevAnimalId].Instantiate();
    dynamic_cast<ThiefItem&>(item).script_LittleAnimal = thief;
    thief.SetPointStartPos(*Level().GetLettersController()->pointStartPos);
    thief.OnThiefLittleAnimalMoveAwayComplete = {this,
                                                 &ThiefItemController::OnThiefLittleAnimalMoveAwayComplete};

    // Stored at once, because the next call takes the opposite of this value.
    littleAnimalDirection = GetLittleAnimalDirection(item);
    // A view 768 wide and a thief 200 wide give 584 from the centre, so the thief starts wholly
    // out of sight if its pivot is in its middle.
    const float outside = View().size.x / 2 + thief.selfAnim->Bounds().size.x;
    thief.object().SetPosition({View().center().x + outside * static_cast<float>(littleAnimalDirection),
                                Under(item).y, depth::kThief});
    return thief;
}

void ThiefItemController::OnThiefLittleAnimalMoveAwayComplete(ThiefLittleAnimal& thief) {
    // A thief without food lost the race, and the main animal's meal has already asked for the
    // next fall. Starting one here as well would ask twice.
    if (thief.Item()) StartFall();
}

}  // namespace zimblora
