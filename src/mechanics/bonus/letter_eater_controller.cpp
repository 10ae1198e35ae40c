/*
 * Runs the feeding stage. StartLetterEater fades to white, OnFadeIn swaps the scene while it is
 * covered, and OnFadeOut starts the spoken task. After that the touch events drive it: OnTouchDown
 * names a tile and opens the mouth, and OnTouchUp gives each free tile to Release, which feeds it
 * or lets it fall. A timer repeats the task until the line reports that the game is complete.
 */
#include "mechanics/bonus/letter_eater_controller.h"

#include "framework/config/config_main.h"
#include "framework/flow/camera_fade_controller.h"
#include "framework/hud/text_counter_controller.h"
#include "framework/level/games_general.h"
#include "framework/util/useful_features.h"
#include "mechanics/letters/animals_name_generator.h"

namespace zimblora {
namespace {

// Null for a record that is no tile, or whose tile is out of play or being eaten.
LetterEaterObject* FreeTile(const WatchTouchableObjects& record) {
    auto* tile = record.selfComponent.As<LetterEaterObject>();
    // A tile flying to the mouth is excluded, since a new touch would stop its tween and a new
    // release would count it twice.
    return tile && tile->object().IsActive() && !tile->isLetterMoveToEat ? tile : nullptr;
}

}  // namespace

void LetterEaterController::OnBegin() {
    const auto fonts =
        prefab_LetterEaterObject.Inspect([](const auto& tile) { return tile.letterFontStructArr.size(); });
    // Starts from -1 and is shared by all stages: with three fonts it gives 0, 1, 2, then 0 again.
    // The template needs at least one font, as their number is the divisor.
    iFontType = (iFontType + 1) % static_cast<int>(fonts);
    instance = this;
}

void LetterEaterController::StartLetterEater() {
    CameraFadeController::CameraFadeIn(object(), "OnFadeIn", kWhite);
    if (PopUp_Buttons* next = Level().BtnNextLevel()) next->Hide();
}

void LetterEaterController::OnFadeIn() {
    if (Level().IsLeaving()) return;  // fading back would undo the way to the menu
    InitGame();
    CameraFadeController::CameraFadeOut({.listener = object(), .onComplete = "OnFadeOut"});
}

void LetterEaterController::InitGame() {
    TouchableObjectController& touches = DragService();
    touches.touchObjectReturn = TouchableObjectController::TOUCH_OBJECT_RETURN::distance_min;
    // The animal may still be held from before, so its drag ends before the watch list is emptied.
    touches.EndDrag(MainAnimal().object());
    touches.RemoveAllWatchObject();
    touches.OnTouchDown = {this, &LetterEaterController::OnTouchDown};
    touches.OnTouchUp = {this, &LetterEaterController::OnTouchUp};
    // Emptied so that handlers set before this stage no longer hear tiles being moved.
    touches.OnMoveObject = {};
    touches.OnMoveObjectToPosition = {};

    LetterPicture().SetActive(false);
    SetAnimalPosition();
    // IsCheckMouth tests released tiles against this collider's bounds.
    MainAnimal().pointMouth->Get<Collider>()->enabled = true;
    Script_LetterEaterLine().GenerateLine();

    TextCounterController& counter = *TextCounterController::instance;
    counter.HideAllExtraObject();
    counter.object().SetActive(true);
    counter.SetCount(0);
    counter.script_TextMesh->SetFill(GetLetterEaterObjectColorRndColor().innerColor);
}

void LetterEaterController::SetAnimalPosition() {
    AnimalsAnimationGeneral& animal = MainAnimal();
    // Must come first: OnFrame would take the jump back to the old place for a step and could
    // mirror the root.
    animal.isChangeDirection = false;
    animal.selfAnim->object().SetScale(animal.beginScale);
    animal.selfAnim->object().SetPosition(animal.beginPosition);
    // These values are saved by SetStartPosition; if it has not run, they are position zero and
    // scale one.
    animal.RootBone().SetScale(animal.rootBeginScale);
}

void LetterEaterController::OnFadeOut() {
    // A number gets the choosing prompt at once. A letter gets its own phrase first, and the
    // prompt follows 7 seconds later.
    if (!SceneLetter().IsLetter()) return VoiceShowSimbol();
    Audio().PlayVoice(VOICE_TYPE::EAT_RIGHT_LETTER);
    VoiceShowSimbolSetTimer();
}

LetterEaterLine& LetterEaterController::Script_LetterEaterLine() {
    if (script_LetterEaterLine) return *script_LetterEaterLine;
    // Drawn once per stage, on first use. The other branch leaves the type alone, as it already
    // starts as line_static.
    if (random::Percent() <= 50) {
        letterGenerationType = LETTER_GENERATION_TYPE::line_move;
        script_LetterEaterLine = object().Add<LetterEaterLineRun>();
    } else {
        script_LetterEaterLine = object().Add<LetterEaterLineStatic>();
    }
    return *script_LetterEaterLine;
}

LetterEaterGenerator& LetterEaterController::Script_LetterGenerator() {
    if (!script_LetterGenerator)
        script_LetterGenerator = object().Add<LetterEaterGenerator>(prefab_LetterEaterObject);
    return *script_LetterGenerator;
}

void LetterEaterController::OnTouchDown() {
    LetterEaterObject* tile = FreeTile(*DragService().List_touched_objects().front());
    if (!tile) return;
    tile->SayLetterName();
    // Ends the tile's own movement, which would otherwise pull against the finger.
    tween::Stop(tile->object());
    if (BoneAnimation& animal = *MainAnimal().selfAnim; !animal.IsHolding("MouthOpen"))
        animal.Play("MouthOpen");
    // Touching a free tile restarts the 7 seconds, so the prompt does not interrupt a child who is
    // playing.
    VoiceShowSimbolSetTimer();
}

void LetterEaterController::OnTouchUp() {
    for (const auto& record : DragService().List_untouched_objects()) {
        if (LetterEaterObject* tile = FreeTile(*record)) Release(*tile);
    }
}

void LetterEaterController::Release(LetterEaterObject& tile) {
    if (IsCheckMouth(tile.object().Position())) {
        // Tiles are matched by sound, so a tile of another font or colour still counts.
        if (tile.LetterStruct().strSound == SceneLetter().letterSrtuct.strSound) {
            tile.script_AnimalsEat->OnEat(MainAnimal());
            // From here FreeTile rejects the tile, and the early return leaves the mouth to the
            // eating animation.
            tile.isLetterMoveToEat = true;
            TextCounterController::instance->IncreaseCount();
            return;
        }
        // Several wrong tiles dropped in quick succession get one refusal, not one each.
        if (!Audio().IsSoundPlayNow(SOUND_TYPE::KHH) && !Audio().IsVoicePlayNow(VOICE_TYPE::NO_EAT)) {
            Audio().PlaySoundEffect(SOUND_TYPE::KHH);
            Audio().PlayVoice(VOICE_TYPE::NO_EAT, {.delay = 0.15f});
        }
    }
    // Reached by a wrong tile and also by one released away from the mouth, which falls without a
    // refusal.
    tile.script_FallDownObject->FallDown(tile.Size());
    MainAnimal().selfAnim->Play("MouthClose");
}

bool LetterEaterController::IsCheckMouth(Vec2 objPos) {
    return MainAnimal().pointMouth->Get<Collider>()->Bounds().Contains(objPos);
}

void LetterEaterController::VoiceShowSimbol() {
    // Returning before the timer is set again is what ends the repetition.
    if (Script_LetterEaterLine().IsGameComplete()) return;
    const bool isLetter = SceneLetter().IsLetter();
    if (ConfigMain::IsRussian()) {
        // Russian joins a general phrase with the noun used for painting; the other languages have
        // one phrase for each kind.
        Audio().PlayVoice(VOICE_TYPE::CHOOSE);
        Audio().QueueVoice(isLetter ? VOICE_TYPE::PAINT_LETTER : VOICE_TYPE::PAINT_NUMBER);
    } else {
        Audio().QueueVoice(isLetter ? VOICE_TYPE::CHOOSE_LETTER : VOICE_TYPE::CHOOSE_NUMBER);
    }
    Audio().QueueVoice(SceneLetter().GetVoiceLetterStr());
    VoiceShowSimbolSetTimer();
}

const LetterEaterObjectColorStruct& LetterEaterController::GetLetterEaterObjectColorRndColor() {
    // Colours are compared by address. The pointer is null at first, so the first draw is
    // accepted.
    prevColorCounter = DrawUntil([] { return &LetterColor::GetRndColor(); },
                                 [](const auto* colors) { return colors != prevColorCounter; }, 1);
    return *prevColorCounter;
}

void LetterEaterController::LevelComplete() {
    // The flag is set before the level is told, so a call made from within OnLevelComplete does
    // nothing.
    if (!std::exchange(isLevelComplete, true)) Level().OnLevelComplete();
}

}  // namespace zimblora
