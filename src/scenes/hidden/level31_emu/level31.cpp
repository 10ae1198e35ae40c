/*
 * Hatches an egg in two taps: the first shows a crack, and the second swaps the egg for the
 * breaking shell and a chick that faces the middle of the view. The covers are leaves or stones,
 * each with images of its own, and the "Tail" bone is hidden on both the emu and the chick.
 */
#include "scenes/hidden/level31_emu/level31.h"

#include "framework/images/smooth_movies_controller.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/layout/templates.h"

namespace zimblora {

void Level31_EmuController::OnCreate() {
    SmoothMoviesController::SetBoneVisible(*selfAnim, "Tail", false);
    AnimalsAnimationGeneral::OnCreate();
}

void Level31_Item::SetSelfObjectType(OBJECT_TYPE type) {
    selfObjectType = type;
    // A stone is marked as having an object, while a leaf leaves the flag as it was.
    if (!IsLeaf()) isHaveObject = true;
    selfSprite->SetImage(IsLeaf() ? AnyVariant("leaf_", 3) : AnyVariant("stone_", 2));
}

void Level31_LittleAnimals::OnCreate() {
    SmoothMoviesController::SetBoneVisible(*script_AnimalsAnimation->selfAnim, "Tail", false);
}

void Level31_Egg::OnTap() {
    Audio().PlaySoundEffect(SOUND_TYPE::EGG);
    // The count goes up before it is compared, so 1 means the first tap and any later one hatches
    // the egg.
    ++iTapCount == 1 ? Crack() : Hatch();
}

void Level31_Egg::Crack() {
    spriteCrack->object().SetActive(true);
    SpriteTexturesController::ChangeTextures(spriteCrack->object());
    // The egg has to wait for a tap again, or the second one would not reach Hatch.
    AwaitTap();
}

void Level31_Egg::Hatch() {
    // Only the sprites are switched off, because the chick is a child of the egg and would vanish
    // with it.
    selfSprite->enabled = spriteCrack->enabled = false;
    Reveal(*eggCrackAnim);
    scriptLittleAnimal->object().SetActive(true);
    ChangeAnimalDirection();
    scriptLittleAnimal->AwaitTap();
}

void Level31_Egg::ChangeAnimalDirection() {
    AnimalsAnimationGeneral& chick = *scriptLittleAnimal->script_AnimalsAnimation;
    // Positive to the right of the middle. An egg at 300 with the middle at 200 gives 100, so a
    // chick facing right looks outwards and is turned, and one facing left stays.
    const float side = object().X() - View().center().x;
    const bool facesOut =
        chick.curDirection == AnimalsAnimationGeneral::DIRECTION::right ? side > 0 : side < 0;
    if (!facesOut) return;
    // The direction and the picture are turned by separate calls, which belong together.
    chick.ToggleDirection();
    chick.selfAnim->object().Mirror();
}

}  // namespace zimblora
