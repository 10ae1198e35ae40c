/*
 * Ties the course of a catching level to a set of overridable hooks. Once the main animals stand
 * at their start position, the little animal is sent to its own. One finished path only stops the
 * tutorial timer, while the end of all paths invokes "OnLevelComplete" after kCompletionDelay.
 */
#pragma once

#include "framework/level/games_general.h"
#include "mechanics/catching/catching_little_animal.h"

namespace zimblora {

// The level of the catching game.
class LevelGeneralCatching : public GamesGeneral {
public:
    Ref<CatchingLittleAnimal> script_LittleAnimal;
    bool isRemoveWatchObjectWhetTouch = true;  // an item answers one tap only

    void OnBegin() override;

protected:
    void OnAnimalsStartPositionComplete() override { script_LittleAnimal->SetStartPosition(); }
    void OnTouchDown() override;
    void OnTouchUp() override;
    void OnMoveObject() override;

    virtual void OnCustomInit() {}
    virtual void OnCatchingLittleAnimalStartPositionComplete();
    virtual void OnCatchingLittleAnimalOnePathComplete() { StopTutorialTimer(); }
    virtual void OnCatchingLittleAnimalAllPathComplete() { Invoke("OnLevelComplete", kCompletionDelay); }
    virtual void OnCatchingLittleAnimalItemDrop(CatchingAnimalItem& item);
    virtual void OnObjectTouch(WatchTouchableObjects& record);
};

}  // namespace zimblora
