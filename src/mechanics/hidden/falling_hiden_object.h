#pragma once

#include "framework/audio/sound_defines.h"
#include "mechanics/animals/animals_animation_general.h"

namespace zimblora {

// What hides under a cover.
class FallingHidenObject : public Behaviour {
public:
    enum class HIDEN_TYPE {
        all,    // for queries
        dinam,  // a little animal, which may also peek out
        stat,
    };
    using actionFallingHidenObject = Event<FallingHidenObject&>;

    actionFallingHidenObject OnHidenObjectShowComplete;
    actionFallingHidenObject OnHidenObjectHideComplete;
    float originalScale = 1;  // negative mirrors it
    HIDEN_TYPE hidenType = HIDEN_TYPE::stat;

    void Show(Vec3 pos, float time);
    void ShowTutorial(Vec3 pos, float time, float delay);
    void Hide(float time, float delay);
    virtual void OnTap() {}
    // A tap takes it off the drag service; this lets it answer one more, on the given object.
    void AwaitTap(SceneObject& touched);
    void AwaitTap() { AwaitTap(object()); }

    void OnCreate() override;
    void OnBegin() override { GenerateRndItem(); }
    HEARS(Behaviour, OnShowStart, OnShowComplete, OnHideComplete)

protected:
    // Chooses its looks.
    virtual void GenerateRndItem() {}
    virtual void OnShowStart() {}
    virtual void OnShowComplete() { OnHidenObjectShowComplete(*this); }
    virtual void OnHideComplete() { OnHidenObjectHideComplete(*this); }

    void SoundOnTriggers(BoneAnimation& animation, SOUND_TYPE effect);
};

class FallingHidenObjectStatic : public FallingHidenObject {
public:
    Ref<Sprite> selfSprite;
};

// A little animal. It shows its tongue now and then, and runs off the side it faces when it is tapped.
class FallingHidenObjectDinamic : public FallingHidenObject {
public:
    FallingHidenObjectDinamic() { hidenType = HIDEN_TYPE::dinam; }

    Ref<AnimalsAnimationGeneral> script_AnimalsAnimation;  // a ball or a rake has none
    float speed = 200;

    // As seen from that x.
    void FaceCenter(float x);
    void OnTap() override;

    void OnBegin() override;
    HEARS(FallingHidenObject, ShowTongue, OnMoveUpdate, OnMoveComplete)

protected:
    virtual void MoveAway();
    virtual void OnMoveComplete() { object().Destroy(); }
    // In place of running away: it rings, and flies about the view for good. Its drawing's head points at
    // that angle.
    void TakeWing(float flightSpeed, float headAngle);

private:
    void StartShowTongue() { Invoke("ShowTongue", random::Whole(2, 5)); }
    void StopShowTongue() { CancelInvoke("ShowTongue"); }
    void ShowTongue();
    void OnMoveUpdate() { script_AnimalsAnimation->Move(); }
};

}  // namespace zimblora
