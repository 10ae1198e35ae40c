#pragma once

#include "mechanics/catching/catching_animal_item.h"

namespace zimblora {

// At a tap a comb goes to the bee, and a jar to the hive.
class Level104_HoneyItem final : public CatchingAnimalItem {
public:
    bool isHoneyButtle = false;  // it is a jar

private:
    void SetStartPosition() override;
    void OnStartPositionComplete() override;
    void OnTouch() override;
    void OnTouchAudioEffect() override;
};

// The hive, which sways on its twig and takes the jars in.
class Level104_BeeHouse final : public Behaviour {
public:
    static inline Ref<Level104_BeeHouse> instance;

    Ref<SceneObject> pointDoor;

    void AddHoney(Level104_HoneyItem& item);

    void OnCreate() override { instance = this; }
    void OnBegin() override;
    HEARS(Behaviour, OnFirstMoveComplete, OnLastMoveComplete)

private:
    // At the door; then out of sight inside.
    void OnFirstMoveComplete(Level104_HoneyItem& item);
    void OnLastMoveComplete(Level104_HoneyItem& item) { item.object().Destroy(); }
};

}  // namespace zimblora
