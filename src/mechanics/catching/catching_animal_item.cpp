/*
 * Makes a dropped item hop to a spot where it can be reached, and feeds it to the main animal when
 * tapped. The hop starts in OnBegin, at once or after dropDelay. Its end is reported through the
 * parent's event, on which the level registers the item for taps.
 */
#include "mechanics/catching/catching_animal_item.h"

#include "framework/images/sprite_textures_controller.h"
#include "framework/level/games_general.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/animals_eat.h"
#include "mechanics/catching/catching_little_animal.h"

namespace zimblora {

void CatchingAnimalItem::OnBegin() {
    SpriteTexturesController::ChangeTexturesAllChild(object());
    object().SetParent(&LetterPicture());
    SetStartPosition();
}

void CatchingAnimalItem::SetStartPosition() {
    dropDelay == 0 ? SetStartPositionWithDelay() : Invoke("SetStartPositionWithDelay", dropDelay);
}

void CatchingAnimalItem::SetStartPositionWithDelay() {
    const Vec2 from = object().Position();
    const Vec2 to = from + CheckDropDistance();
    tween::ScaleTo(object(), {.x = kRestScale, .y = kRestScale, .time = dropTime, .ease = Ease::linear});
    tween::MoveTo(object(), {.y = to.y, .time = dropTime, .ease = dropEaseTypeY});
    // x runs apart from y so that each has its own easing, and so that a subclass can override the
    // update. The end of this tween is what ends the hop.
    tween::ValueTo(object(), {.from = from.x,
                              .to = to.x,
                              .time = dropTime,
                              .ease = dropEaseTypeX,
                              .onUpdate = "OnStartPositionUpdate",
                              .onComplete = "OnStartPositionComplete"});
}

Vec2 CatchingAnimalItem::CheckDropDistance() const {
    if (!selfSprite) return dropDistance;
    const Vec2 from = object().Position();
    const Vec2 half = selfSprite->Size() * kRestScale / 2.f;
    Vec2 to = glm::clamp(from + dropDistance, View().min + half, View().max() - half);
    if (const PopUp_Buttons* menu = Level().BtnMainMenu()) {
        const Rect button = menu->ButtonMesh().Bounds();
        // The nearest centre that clears the button's lower right corner. With the button's right
        // at -400, its bottom at 300 and a half size of 40 this is (-360, 260), so a landing at
        // (-450, 280) moves there. A landing already right of or below that point is left alone.
        const Vec2 clear{button.right() + half.x, button.bottom() - half.y};
        if (to.x < clear.x && to.y > clear.y) to = clear;
    }
    return to - from;
}

void CatchingAnimalItem::OnStartPositionComplete() {
    // An item without a parent still lands but reports nothing.
    if (parent) parent->OnCatchingLittleAnimalItemDrop(*this);
}

void CatchingAnimalItem::OnTouch() {
    object().Add<AnimalsEat>().OnEat(*script_AnimalGeneral);
    OnTouchAudioEffect();
}

void CatchingAnimalItem::OnTouchAudioEffect() { Audio().PlaySoundEffect(SOUND_TYPE::TOUCH); }

std::string CatchingAnimalItemFood::CarriedImage(FOOD_TYPE type) {
    // An egg has two pictures, "_1" until it lands and "_2" afterwards. Other foods keep one.
    return FoodTypes::FoodTypeToString(type) + (type == FOOD_TYPE::egg ? "_1" : "");
}

void CatchingAnimalItemFood::SetSelfFoodType(FOOD_TYPE type) {
    selfFoodType = type;
    selfSprite->SetImage(CarriedImage(type));
}

void CatchingAnimalItemFood::OnStartPositionComplete() {
    if (selfFoodType == FOOD_TYPE::egg)
        selfSprite->SetImage(FoodTypes::FoodTypeToString(selfFoodType) + "_2");
    // The base method must still be called, or the level would not hear of the landing.
    CatchingAnimalItem::OnStartPositionComplete();
}

}  // namespace zimblora
