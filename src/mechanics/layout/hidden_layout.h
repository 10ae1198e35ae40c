#pragma once

#include "framework/util/text.h"
#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"
#include "mechanics/hidden/hidden_figure.h"
#include "mechanics/layout/falling_layout.h"

namespace zimblora {

struct HiddenLayout {
    Template<FallingHidenGeneral> general;
    LevelLayout level;
    Template<FallingHidenController> controller;
    std::vector<Template<FallingItems>> covers;
    std::vector<Template<FallingHidenObject>> objects;
    Vec2 objectCount{99, 99};  // by default, one under every cover
    bool isEachObjectOnce = false;
    float spacing = 125;
    float coverScale = 0.9f;  // small enough for the outline of the letter to show
};

// Each point is turned so that its up is the way that the stroke goes on.
BuiltFallingLevel BuildHiddenLevel(const HiddenLayout& layout);

// Objects for a scene of still things: the animal does the peeking, and is one find in five.
std::vector<Template<FallingHidenObject>> Mostly(const Template<FallingHidenObject>& thing,
                                                 const Template<FallingHidenObject>& animal);

// Only its middle is touchable, so that one brush of the animal does not sweep a whole stroke.
template <std::derived_from<FallingHidenItem> T>
Template<T> Cover(const std::string& image, Finish<T> finish = {}) {
    return TemplateOf<T>([=](T& cover) { EquipFallingItem(cover, image, 0.3f); }, std::move(finish));
}

// One for each of the pictures 1 to `count`, for a cover that does not choose its own.
template <std::derived_from<FallingHidenItem> T>
std::vector<Template<FallingItems>> Covers(std::string_view prefix, int count, Finish<T> finish = {}) {
    std::vector<Template<FallingItems>> covers;
    for (int n = 1; n <= count; ++n) covers.push_back(Cover<T>(Numbered(prefix, n), finish));
    return covers;
}

template <std::derived_from<FallingHidenObjectStatic> T>
Template<T> HiddenThing(const std::string& image, Finish<T> finish = {}) {
    return TemplateOf<T>([=](T& thing) { thing.selfSprite = AddSprite(thing.object(), {.image = image}); },
                         std::move(finish));
}

template <std::derived_from<FallingHidenObjectStatic> T>
Template<T> Garment(const std::string& image, typename T::CLOTHING_TYPE kind) {
    return HiddenThing<T>(image, [kind](T& garment) { garment.selfClothingType = kind; });
}

template <std::derived_from<HiddenFigure> T>
Template<T> Figure(const BoneAnimation::Options& options, Finish<T> finish = {}) {
    return TemplateOf<T>([=](T& figure) { figure.selfAnim = BoneAnimation::AddTo(figure.object(), options); },
                         std::move(finish));
}

// Unless it has an offset of its own, it stands on its point, so that its head shows over the cover when it
// peeks.
template <std::derived_from<FallingHidenObjectDinamic> T = FallingHidenObjectDinamic,
          class Animal = AnimalsAnimationGeneral>
Template<T> HiddenAnimal(CharacterLayout layout, Finish<T> finish = {}) {
    layout.offset = layout.offset.value_or(Vec2(0, 62));
    return TemplateOf<T>(
        [=](T& animal) {
            animal.script_AnimalsAnimation = Character<Animal>(layout).BuildOn(animal.object());
        },
        std::move(finish));
}

}  // namespace zimblora
