/*
 * Controls what the cloud drops and how its cloudlet and rainbow item answer a tap. The big
 * rainbow's isShow is shared: a dropped rainbow item sets it, and the rainbow's fade-out clears
 * it.
 */
#include "scenes/catching/level19_elephant/level19.h"

#include "framework/images/sprite_textures_controller.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

Level19_Rainbow& Rainbow() { return *Level<Level19_General>().script_Level19_Rainbow; }

}  // namespace

CatchingAnimalItem* Level19_CloudController::DropItem() {
    CatchingAnimalItem* item = CatchingLittleAnimal::DropItem();
    // The exchange is reached only by a rainbow item. The first finds isShow false, sets it and is
    // returned; a second finds it true and is replaced below.
    if (!dynamic_cast<Level19_RainbowItem*>(item) || !std::exchange(Rainbow().isShow, true)) return item;
    // One rainbow at a time. No kind is drawn twice running, so this is something else.
    item->object().Destroy();
    return CatchingLittleAnimal::DropItem();
}

void Level19_CloudController::VoiceCatchPlay() {
    using enum VOICE_TYPE;
    SayIfQuiet({.sentence = {CATCH_HE, CATCH_CLOUD}});
}

void Level19_CloudItem::OnBegin() {
    CatchingAnimalItem::OnBegin();
    SpriteTexturesController::ChangeMaterials(*selfAnim);
}

void Level19_CloudItem::OnTouch() {
    Audio().PlaySoundEffect(SOUND_TYPE::STORM);
    // Set before Play, so that the trigger finds its handler.
    selfAnim->OnUserTrigger = {this, &Level19_CloudItem::OnUserDelegate};
    selfAnim->Play("Anim");
}

void Level19_RainbowItem::OnTouch() {
    Audio().PlaySoundEffect(SOUND_TYPE::BELL);
    Rainbow().Show();
    object().Destroy();
}

}  // namespace zimblora
