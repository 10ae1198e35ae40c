#pragma once

#include "mechanics/falling/falling_items.h"
#include "mechanics/thief/thief_little_animal.h"

namespace zimblora {

// Food that goes to whoever reaches it first.
class ThiefItem : public FallingItems {
public:
    Ref<ThiefLittleAnimal> script_LittleAnimal;  // the thief that was sent for it

    void OnContactBegin(Collider& other) override;

protected:
    void OnStartFallBegin() override;

    virtual void OnEatMainAnimal();
    virtual void OnEatLittleAnimal();
    virtual void OnLittleAnimalEatComplete(SceneObject& food);
    virtual void SayVoiceLate();
    // The next food may fall.
    void OnAnimalEatComplete(SceneObject&) { OnItemFallDownComplete(*this); }

    // A thief that has already gone is not told to leave.
    void SendThiefAway(float delay = 0);
    // Back above the view, as it was made.
    void ReturnToTop();

private:
    Ref<SceneObject> selfParent;  // from which an eater took it
};

}  // namespace zimblora
