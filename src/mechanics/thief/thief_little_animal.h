#pragma once

#include "mechanics/animals/animals_animation_general.h"

namespace zimblora {

class ThiefItem;

// Walks in from a side to the food, eats it if it is there first, and walks back.
class ThiefLittleAnimal : public AnimalsAnimationGeneral {
public:
    using actionThiefLittleAnimal = Event<ThiefLittleAnimal&>;

    actionThiefLittleAnimal OnThiefLittleAnimalMoveAwayComplete;
    actionThiefLittleAnimal OnThiefLittleAnimalMoveStart;
    float moveToSpeed = 130;
    float moveBackSpeed = 240;
    float moveToDelay = 0.5f;
    bool isPlayAnimWhenMove = true;
    Ease moveToEaseType = Ease::linear;
    Ease moveBackEaseType = Ease::linear;

    // The food that it has stolen.
    const Ref<ThiefItem>& Item() const { return item; }
    void SetItem(ThiefItem& food);

    void MoveTo(Vec3 pos);
    void MoveFrom();
    void MoveFrom(float delay) { Invoke("MoveFrom", delay); }

    HEARS(AnimalsAnimationGeneral, MoveFrom, OnMoveStart, OnMoveUpdate, OnMoveToComplete, OnMoveFromComplete)

protected:
    // In a whole number of walk cycles.
    virtual void MoveToPos(Vec3 pos, float delay, float speed, Ease easetype, const char* strComplete);

private:
    void OnMoveStart() { OnThiefLittleAnimalMoveStart(*this); }
    void OnMoveUpdate();
    void OnMoveToComplete() { SetReaching(true); }
    void OnMoveFromComplete();
    void SetReaching(bool isReaching) { object().Get<Collider>()->enabled = isReaching; }

    Vec3 startPos{};
    Ref<ThiefItem> item;
};

}  // namespace zimblora
