/*
 * Opens a drop to touch while it has its round picture, and on contact swaps it for a splash that
 * destroys itself at its animation's trigger.
 */
#include "scenes/drops/level9_zebra/level9.h"

#include "framework/images/sprite_textures_controller.h"
#include "mechanics/remarks.h"

namespace zimblora {

void Level9_Water::SetImgDrop() {
    FallingWaterDrop::SetImgDrop();
    SetTouchable(false);
}

void Level9_Water::SetImgRound() {
    FallingWaterDrop::SetImgRound();
    // Refitted after the picture changes, so the touch area matches the round shape.
    FitColliderToSprite();
    SetTouchable(true);
}

void Level9_Water::OnContactBegin(Collider&) {
    Audio().PlaySoundEffect(SOUND_TYPE::WATER);
    Remark(VOICE_TYPE::CATCH_WATER);
    tween::Stop(object());
    OnItemFallDownComplete(*this);
    // Detached first, or it would be destroyed with the drop.
    dropBangGO->SetParent(nullptr);
    dropBangGO->SetActive(true);
    object().Destroy();
}

void Level9_DropBang::OnBegin() {
    SpriteTexturesController::ChangeMaterials(*selfAnim);
    selfAnim->OnUserTrigger = {this, &Level9_DropBang::OnUserDelegate};
}

}  // namespace zimblora
