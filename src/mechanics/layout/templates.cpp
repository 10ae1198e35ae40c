/*
 * Supplies the wiring that level templates share: sprites, characters and animations that wait for
 * their cue. EquipCharacter works on a component that is already on its object.
 * AddWaitingAnimation and Reveal belong together, as the first leaves its child inactive and the
 * second activates it and sets its materials.
 */
#include "mechanics/layout/templates.h"

#include "framework/images/sprite_textures_controller.h"

namespace zimblora {
namespace {

constexpr float kInFront = -0.005f;
constexpr float kTurnAfter = 12;  // units; a trembling finger does not make a character flicker

AnimalsEatCrump& Crumb(SceneObject& root) {
    auto& crumb = root.Add<AnimalsEatCrump>();
    crumb.strImgArr = {"crumb_1", "crumb_2", "crumb_3"};
    crumb.selfSprite = AddSprite(root, {.image = crumb.strImgArr.front()});
    return crumb;
}

}  // namespace

void EquipCharacter(AnimalsAnimationGeneral& character, const CharacterLayout& layout) {
    character.object().name = layout.rig;
    character.selfAnim = BoneAnimation::AddTo(
        character.object(),
        {.rig = layout.rig, .zoom = layout.zoom, .offset = layout.offset.value_or(Vec2())});
    character.curStepSound = layout.steps;
    character.directionDistance = kTurnAfter;
    // Without the marker, pointMouth and the crumb template stay as they were, so code that uses
    // the mouth depends on the rig having one.
    if (!character.selfAnim->HasMarker("Mouth")) return;
    character.pointMouth = character.selfAnim->AddMarker("Mouth");
    character.pointMouth->SetZ(character.object().Z() + kInFront);
    character.prefab_AnimalsEatCrump = &Crumb;
}

Sprite& AddSprite(SceneObject& object, Sprite::Options options) {
    return object.Add<Sprite>(std::move(options));
}

BoneAnimation& AddWaitingAnimation(SceneObject& parent, const BoneAnimation::Options& options) {
    SceneObject& child = parent.AddChild(options.rig, {0, 0, kInFront});
    child.SetActive(false);
    return BoneAnimation::AddTo(child, options);
}

void Reveal(BoneAnimation& animation) {
    animation.object().SetActive(true);
    SpriteTexturesController::ChangeMaterials(animation);
}

}  // namespace zimblora
