#pragma once

#include "platform/engine.h"

namespace zimblora {

// Something that arrives on a point of the letter, and colours the letter there when it is touched.
class FallingItems : public Behaviour {
public:
    enum class SHOW_TYPE { fall, scale };
    using actionFallingItems = Event<FallingItems&>;

    actionFallingItems OnItemFallStartComplete;  // it has arrived
    actionFallingItems OnItemFallDownStart;      // it was touched
    actionFallingItems OnItemFallDownComplete;   // it has left
    actionFallingItems OnItemDestroy;
    Ref<Sprite> selfSprite;
    SHOW_TYPE showType = SHOW_TYPE::fall;
    Vec3 beginPos{};
    Ref<SceneObject> pointFallPosGO;
    Ref<FallingItems> nextItem;
    bool IsRotateItem = true;
    Ease moveEaseType = Ease::linear;
    bool isNeedDestroy = false;  // its point is done
    bool isHaveObject = false;   // something hides under it

    // Chooses its looks.
    virtual void GenerateRnd() {}
    void SetStartPosition(Vec3 pos);
    virtual void StartFall(float speed, float delay);
    void StartFall(float speed, float delay, Vec3 fallPos, const char* strStart = "OnStartFallBegin",
                   const char* strComplete = "OnStartFallComplete");
    void StartFallFromScale(float delay);

    // Once its point is done it leaves the game as its fall begins, and never arrives: not even from a fall
    // shorter than a frame's, which it makes from the mouth of an animal that ate it on its point.
    void DestroyIfDone();

    bool IsTouchable() const;
    void SetTouchable(bool isTouchable);
    // Gives its collider the size of the picture that it shows now.
    void FitColliderToSprite();

    void OnCreate() override;
    void OnContactBegin(Collider& other) override;
    HEARS(Behaviour, OnStartFallBegin, OnStartFallComplete, OnFallDownObjectComplete)

protected:
    virtual void OnStartFallBegin() {}
    virtual void OnStartFallComplete();
    virtual void OnFallDownObjectComplete() { OnItemFallDownComplete(*this); }
    virtual void OnItemFallDownSoundEffect();
};

bool IsMainAnimal(const Collider& collider);

}  // namespace zimblora
