#pragma once

#include "framework/audio/audio_controller.h"
#include "framework/hud/popup_buttons.h"
#include "framework/hud/tutorial_controller.h"
#include "framework/touch/touchable_object_controller.h"

namespace zimblora {

class AnimalsAnimationGeneral;
class LettersController;

// The life of every level: greeting, walk-in, help, praise, and the way to the next one.
class GamesGeneral : public Behaviour {
public:
    static inline Ref<GamesGeneral> instance;

    std::vector<Ref<LettersController>> script_LettersControllerArray;
    Ref<AnimalsAnimationGeneral> script_GeneralAnimals;
    Ref<TouchableObjectController> script_TouchableObjectController;
    Template<TutorialObject> prefab_TutorialObject;  // a level without one has no help hand
    Template<PopUp_Buttons> prefab_ButtonsMainMenu;
    Template<PopUp_Buttons> prefab_ButtonsNextLevel;
    float TIME_HELP = 5;

    PopUp_Buttons* BtnMainMenu() const { return btnMainMenu.get(); }
    PopUp_Buttons* BtnNextLevel() const { return btnNextLevel.get(); }
    TutorialController* Script_TutorialController() const { return script_TutorialController.get(); }
    bool IsLevelComplete() const { return isLevelComplete; }
    // The screen is fading to black. The first departure stands.
    bool IsLeaving() const { return isLeaving; }

    // The letter picture of the build's language.
    LettersController* GetLettersController();
    void SetUsingLanguagesEnable();
    // The factor, 1 at most, that makes `size` fit the box; by default the view, less a margin.
    static float SetAutoSize(Vec2 size, Vec2 box);
    static float SetAutoSize(Vec2 size);
    // The tune of the level at `sceneIndex` in the scene list.
    static MUSIC_TYPE TuneOf(int sceneIndex);

    void ResetHelpTimer(float seconds) { Reinvoke("SetHelpTimer", seconds); }
    void StopHelpTimer() { CancelInvoke("SetHelpTimer"); }
    void StartTutorialTimer();
    void StopTutorialTimer();
    void HideTutorial();
    void SetTutorialEndPoint(SceneObject& target);

    void OnLevelComplete();
    void SetButtonsActive(bool isActive);

    void OnCreate() override;
    void OnBegin() override;
    HEARS(Behaviour, AnimalsNameGeneration, StartGame, SetHelpTimer, OnLevelComplete, LoadNextLevel,
          OnLoadNextLevel, OnLoadMainMenu)

protected:
    static constexpr float kCompletionDelay = 0.25f;  // from a game's last deed to "OnLevelComplete"
    static constexpr float kTimeToRepeat = 5;         // for the child, between the letter and the praise

    // Each says its phrases and returns the seconds until the level goes on.
    virtual float SayHello();
    virtual float VoiceLevelComplete();
    virtual float SayRepeat(float delay);
    virtual float SayWhoNext(float delay);

    // The animal has arrived; then its voices are over, and the game starts.
    virtual void OnAnimalSetStartPositionCompletePlaySound();
    virtual void OnAnimalsStartPositionComplete() {}

    virtual void OnTouchDown();
    virtual void OnTouchUp();
    virtual void OnMoveObject();
    virtual Vec3 OnMoveObjectToPosition(Vec3 position) { return position; }
    virtual void OnMovingObjectMove(WatchTouchableObjects& record);
    virtual void OnMovingObjectStop(WatchTouchableObjects& record);

    // The record of the main animal while it is the first thing being dragged; otherwise null.
    WatchTouchableObjects* DraggedAnimal() const;

private:
    Ref<PopUp_Buttons> MakeButton(const Template<PopUp_Buttons>& prefab, void (GamesGeneral::*onClick)());
    void OnReleaseBeside();
    void PlayBgMusic();
    void PrepareAnimal();
    void AnimalsNameGeneration();
    void StartGame();
    float ShowLetter();
    void SetHelpTimer();

    void OnBtnMainMenuUp() { Leave("OnLoadMainMenu"); }
    void OnBtnNextLevelUp() { LoadNextLevel(); }
    void LoadNextLevel();
    void Leave(const std::string& onBlack);
    void OnLoadNextLevel();
    void OnLoadMainMenu();

    Ref<TutorialController> script_TutorialController;
    Ref<PopUp_Buttons> btnMainMenu;
    Ref<PopUp_Buttons> btnNextLevel;
    bool isLevelComplete = false;
    bool isExcectLettersLangHide = false;
    bool isLetterEaterStarted = false;
    bool isLeaving = false;
};

// The running level, as its own class if need be, and the parts of it that everything reaches for.
template <std::derived_from<GamesGeneral> General = GamesGeneral>
General& Level() {
    return dynamic_cast<General&>(*GamesGeneral::instance);
}
inline AnimalsAnimationGeneral& MainAnimal() { return *Level().script_GeneralAnimals; }
inline TouchableObjectController& DragService() { return *Level().script_TouchableObjectController; }
// What hangs under the letter picture goes with it when the bonus stage starts.
SceneObject& LetterPicture();

}  // namespace zimblora
