/*
 * Carries a level from its first frame to the scene after it. OnCreate makes the buttons and
 * publishes the instance; OnBegin starts the music, readies the animal and connects the touch
 * events. From there, calls invoked by name and callbacks from the animal drive the flow:
 * greeting, letter and walk-in, then after the game the praise, the bonus stage if there is one,
 * and the way out. Both ways out, to the menu and to the next level, go through Leave, where the
 * first one wins.
 */
#include "framework/level/games_general.h"

#include "framework/config/config_main.h"
#include "framework/flow/camera_fade_controller.h"
#include "framework/flow/loading_general.h"
#include "framework/flow/scale_controller.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/animals_animation_general.h"
#include "mechanics/bonus/letter_eater_controller.h"
#include "mechanics/letters/animals_name_generator.h"
#include "mechanics/letters/letters_controller.h"

namespace zimblora {
namespace {

constexpr int kTuneCount = 5;
constexpr float kShortestHello = 2;
constexpr float kWalkInTime = 1;
constexpr float kLetterFadeTime = 1;
constexpr float kPauseAfterPraise = 2;
constexpr Vec2 kAutoSizeMargin{20, 60};

void LogSceneEvent(const std::string& prefix) {
    engine().analytics.LogEvent(prefix + engine().scenes.ActiveName());
}

// The pages and the first glyph of a scene are slow to come, so they are made while the screen is still
// black.
void PrepareGlyphs() {
    GlyphCache& glyphs = engine().glyphs;
    glyphs.MakePages();
    glyphs.GetPicture(glyphs.GetFont(std::string(kAndika)), U'0', 1, 0);
}

// A level without a bonus stage has no instance and counts as not pending. OnLevelComplete picks
// its phrases by this, and LoadNextLevel uses it to choose between the bonus stage and leaving.
bool IsLetterEaterPending() {
    return LetterEaterController::instance && !LetterEaterController::instance->IsLevelComplete();
}

}  // namespace

SceneObject& LetterPicture() { return Level().GetLettersController()->object(); }

void GamesGeneral::OnCreate() {
    NewObject("ScaleContainer").Add<ScaleController>().Init(*this);
    SpriteTexturesController::ChangeAllTexturesInScene();
    PrepareGlyphs();
    // Level() and the helpers built on it dereference this pointer, so they reach this level only
    // from here on.
    instance = this;
    btnMainMenu = MakeButton(prefab_ButtonsMainMenu, &GamesGeneral::OnBtnMainMenuUp);
    btnNextLevel = MakeButton(prefab_ButtonsNextLevel, &GamesGeneral::OnBtnNextLevelUp);
}

// Gives null for an empty prefab, which is why the users of both buttons test them first. The
// event passes the button along, but the handlers take no argument, so the lambda drops it.
Ref<PopUp_Buttons> GamesGeneral::MakeButton(const Template<PopUp_Buttons>& prefab,
                                            void (GamesGeneral::*onClick)()) {
    if (!prefab) return nullptr;
    PopUp_Buttons& button = prefab.Instantiate();
    button.object().SetParent(object().Parent());
    button.object().SetScale(1);
    button.OnButtonClick = {this, [this, onClick](ButtonsMain&) { (this->*onClick)(); }};
    return button;
}

void GamesGeneral::OnBegin() {
    LogSceneEvent("LevelStart_");
    SetUsingLanguagesEnable();
    PlayBgMusic();
    CameraFadeController::CameraFadeOut();
    if (prefab_TutorialObject) {
        script_TutorialController = object().Add<TutorialController>();
        script_TutorialController->Init(*script_GeneralAnimals, prefab_TutorialObject);
    }
    PrepareAnimal();

    TouchableObjectController& touches = *script_TouchableObjectController;
    touches.OnTouchUp = {this, &GamesGeneral::OnTouchUp};
    touches.OnReleaseBeside = {this, &GamesGeneral::OnReleaseBeside};
    touches.OnTouchDown = {this, &GamesGeneral::OnTouchDown};
    touches.OnMoveObject = {this, &GamesGeneral::OnMoveObject};
    touches.OnMoveObjectToPosition = {this, &GamesGeneral::OnMoveObjectToPosition};
    // The isMoving mark is what OnTouchUp looks for before it hands a released object to
    // OnMovingObjectStop.
    touches.AddWatchObject(script_GeneralAnimals->selfAnim->object(),
                           {.component = script_GeneralAnimals, .isMoving = true});
    // Stays raised through the greeting and the walk-in, until
    // OnAnimalSetStartPositionCompletePlaySound clears it.
    touches.isWait = true;
    Invoke("AnimalsNameGeneration", 0.1f);
}

// The tunes repeat every five scenes: index 7 gives 7 % 5 = 2, the tune two after GAME_1. The cast
// relies on the five game tunes standing in a row in the enum.
MUSIC_TYPE GamesGeneral::TuneOf(int sceneIndex) {
    return static_cast<MUSIC_TYPE>(static_cast<int>(MUSIC_TYPE::GAME_1) + sceneIndex % kTuneCount);
}

void GamesGeneral::PlayBgMusic() { Audio().FadeMusicIn(TuneOf(engine().scenes.ActiveIndex())); }

// The begin point is optional, and without it the animal stays where the scene has it; the start
// point is required. Both callbacks are set here, before StartGame sends the animal walking.
void GamesGeneral::PrepareAnimal() {
    const LettersController& letter = *GetLettersController();
    AnimalsAnimationGeneral& animal = *script_GeneralAnimals;
    if (letter.pointBeginPos) animal.object().SetPosition(letter.pointBeginPos->Position());
    animal.SetPointStartPos(*letter.pointStartPos);
    animal.OnAnimalsStartPositionComplete = {this, &GamesGeneral::OnAnimalsStartPositionComplete};
    animal.OnAnimalSetStartPositionCompletePlaySound = {
        this, &GamesGeneral::OnAnimalSetStartPositionCompletePlaySound};
}

// The first match in the array wins, and null means that no picture fits the language.
// PrepareAnimal and ShowLetter dereference the result unchecked, so a level needs a picture for
// the language it runs in.
LettersController* GamesGeneral::GetLettersController() {
    SetUsingLanguagesEnable();
    for (const auto& picture : script_LettersControllerArray) {
        if (picture && picture->IsForCurrentLanguage()) return picture.get();
    }
    return nullptr;
}

// Works once per level: exchange returns the old flag, so later calls leave at once. That lets
// GetLettersController call it each time. It only switches pictures on and never hides one.
void GamesGeneral::SetUsingLanguagesEnable() {
    if (std::exchange(isExcectLettersLangHide, true)) return;
    for (const auto& picture : script_LettersControllerArray) {
        if (picture && picture->IsForCurrentLanguage()) picture->object().SetActive(true);
    }
}

// The tighter side decides. A size of 1000 by 500 in a box of 800 by 600 gives min(1, 0.8, 1.2) =
// 0.8, while 400 by 300 keeps 1, as nothing is enlarged.
float GamesGeneral::SetAutoSize(Vec2 size, Vec2 box) {
    return std::min({1.f, box.x / size.x, box.y / size.y});
}

float GamesGeneral::SetAutoSize(Vec2 size) {
    return SetAutoSize(size, UsefulFeatures::CameraSize() - kAutoSizeMargin);
}

// Each step takes the time at which the one before it ends. If the name is up at 1.5 and the
// animal's hello lasts 1.2, the minimum of 2 applies and the hello is over at 3.5. If the level's
// own greeting runs until 6, the name hides at 6. The game starts half a second after it is gone.
void GamesGeneral::AnimalsNameGeneration() {
    const float nameIsUp = SceneLetter().Show(CameraFadeController::timeCameraFade);
    const float helloIsOver = nameIsUp + std::max(script_GeneralAnimals->SayHello(nameIsUp), kShortestHello);
    const float nameIsGone = SceneLetter().Hide(std::max(helloIsOver, SayHello()));
    Invoke("StartGame", nameIsGone + 0.5f);
}

void GamesGeneral::StartGame() {
    ShowLetter();
    script_GeneralAnimals->SetStartPosition(kWalkInTime);
}

float GamesGeneral::ShowLetter() {
    GetLettersController()->Show(kLetterFadeTime);
    return kLetterFadeTime;
}

// An override has to call this one or clear isWait itself, or the hold set in OnBegin is never
// lifted.
void GamesGeneral::OnAnimalSetStartPositionCompletePlaySound() {
    script_TouchableObjectController->isWait = false;
}

void GamesGeneral::OnLevelComplete() {
    isLevelComplete = true;
    StopTutorialTimer();  // a hand that is out would point on through the praise and the bonus stage
    // The level still counts as complete, but a departure under way gets no praise, no button and
    // no second timer.
    if (isLeaving) return;

    // With a bonus stage ahead, the next button waits for the time that the praise returns.
    // Otherwise it shows at once, and only the closing phrase is spoken.
    const float buttonDelay = IsLetterEaterPending() ? VoiceLevelComplete() : 0;
    const float spoken = IsLetterEaterPending() ? SayRepeat(buttonDelay + 1) : SayWhoNext(0);
    if (btnNextLevel) btnNextLevel->Show(buttonDelay);
    Invoke("LoadNextLevel", spoken + kPauseAfterPraise);
}

void GamesGeneral::SetButtonsActive(bool isActive) {
    for (const auto& button : {btnMainMenu, btnNextLevel}) {
        if (button) button->isDisable = !isActive;
    }
}

// Reached from the timer in OnLevelComplete or from a tap on the next button. Cancelling first
// keeps the timer from firing again after an early tap. While the bonus stage is pending this
// starts it; once it is complete, or if there is none, this leaves the level.
void GamesGeneral::LoadNextLevel() {
    CancelInvoke("LoadNextLevel");
    if (!IsLetterEaterPending()) {
        if (!isLeaving)
            engine().resources.ChooseScene(ConfigMain::GetNextGameSceneName(engine().scenes.ActiveName()));
        return Leave("OnLoadNextLevel");
    }
    // Further taps during the bonus stage end here, so it is neither started twice nor skipped.
    if (isLeaving || std::exchange(isLetterEaterStarted, true)) return;
    LogSceneEvent("StartLetterEater_");
    LetterEaterController::instance->StartLetterEater();
}

// Here onBlack is the name of the method to run once the screen is black, so it has to be in the
// HEARS list. A second call changes nothing, not even the destination.
void GamesGeneral::Leave(const std::string& onBlack) {
    if (std::exchange(isLeaving, true)) return;
    SetButtonsActive(false);
    CameraFadeController::CameraFadeIn(object(), onBlack, kBlack);
}

// What a level started during its last fade must not talk over the loading scene.
void GamesGeneral::OnLoadNextLevel() {
    LogSceneEvent("LevelComplete_");
    Audio().FadeOutAll();
    Loading_General::GoTo(ConfigMain::GetNextGameSceneName(engine().scenes.ActiveName()));
}

void GamesGeneral::OnLoadMainMenu() {
    Audio().FadeOutAll();
    Loading_General::GoTo(kMainMenuScene);
}

}  // namespace zimblora
