#pragma once

#include "framework/util/food_types.h"
#include "mechanics/animals/animals_animation_general.h"

namespace zimblora {

class CatchingLittleAnimal;

// What the chased animal drops when it is caught. It hops aside, and a tap feeds it to the main animal.
class CatchingAnimalItem : public Behaviour {
public:
    static constexpr float kRestScale = 0.5f;  // of its object, once it has hopped

    Ref<Sprite> selfSprite;  // its object is what takes the tap
    Ref<CatchingLittleAnimal> parent;
    Ref<AnimalsAnimationGeneral> script_AnimalGeneral;
    Vec2 dropDistance{-50, 50};
    float dropTime = 0.5f;
    float dropDelay = 0;
    Ease dropEaseTypeX = Ease::linear;
    Ease dropEaseTypeY = Ease::easeOutBack;

    void OnBegin() override;
    HEARS(Behaviour, OnTouch, SetStartPositionWithDelay, OnStartPositionUpdate, OnStartPositionComplete)

protected:
    // The hop.
    virtual void SetStartPosition();
    virtual void OnStartPositionUpdate(float x) { object().SetX(x); }
    virtual void OnStartPositionComplete();
    virtual void OnTouch();
    virtual void OnTouchAudioEffect();

private:
    void SetStartPositionWithDelay();
    // The hop, changed so that it ends inside the view and off the menu button.
    Vec2 CheckDropDistance() const;
};

class CatchingAnimalItemFood : public CatchingAnimalItem {
public:
    // The picture of a food that is carried or in the air.
    static std::string CarriedImage(FOOD_TYPE type);

    FOOD_TYPE SelfFoodType() const { return selfFoodType; }
    void SetSelfFoodType(FOOD_TYPE type);

protected:
    void OnStartPositionComplete() override;

private:
    FOOD_TYPE selfFoodType = FOOD_TYPE::NONE;
};

}  // namespace zimblora
