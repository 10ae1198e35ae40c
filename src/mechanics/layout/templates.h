#pragma once

#include "mechanics/animals/animals_animation_general.h"

namespace zimblora {

// Every function of this folder that makes a template takes, last, what its scene does to finish the copy.
template <class T>
using Finish = std::type_identity_t<std::function<void(T&)>>;

// A template that adds a T to its root, has `equip` wire it, and then lets the scene finish it.
template <class T, class Equip>
Template<T> TemplateOf(Equip equip, Finish<T> finish) {
    return [=](SceneObject& root) -> T& {
        T& made = root.Add<T>();
        equip(made);
        if (finish) finish(made);
        return made;
    };
}

// Just the class.
template <class T>
Template<T> Plain(Finish<T> finish = {}) {
    return TemplateOf<T>([](T&) {}, std::move(finish));
}

using STEP_SOUND = AnimalsAnimationGeneral::STEP_SOUND;

struct CharacterLayout {
    std::string rig;
    float zoom = 1;
    std::optional<Vec2> offset;  // of the drawing from its object
    STEP_SOUND steps = STEP_SOUND::NONE;
};

// Gives it its bone animation and, if the drawing has a "Mouth", a place to eat and crumbs.
void EquipCharacter(AnimalsAnimationGeneral& character, const CharacterLayout& layout);

template <std::derived_from<AnimalsAnimationGeneral> T = AnimalsAnimationGeneral>
Template<T> Character(const CharacterLayout& layout, Finish<T> finish = {}) {
    return TemplateOf<T>([=](T& made) { EquipCharacter(made, layout); }, std::move(finish));
}

Sprite& AddSprite(SceneObject& object, Sprite::Options options);

// A child with an animation that waits, inactive, until the code shows it: a splash, a hatching egg.
BoneAnimation& AddWaitingAnimation(SceneObject& parent, const BoneAnimation::Options& options);
// Activates such a child and gives it its pictures.
void Reveal(BoneAnimation& animation);

}  // namespace zimblora
