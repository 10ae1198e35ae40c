/*
 * Shows and hides the picture of the scene's letter, which starts out transparent. Fades run as
 * tweens on the first plane and report back by method name; the other planes get their alpha at
 * the end of a show.
 */
#include "mechanics/letters/letters_controller.h"

#include "framework/config/config_main.h"
#include "mechanics/patterns/pattern_cleaner_controller.h"

namespace zimblora {

bool LettersController::IsForCurrentLanguage() const {
    return std::ranges::count(currentLanguageArr, ConfigMain::CurrentEnumLanguage()) > 0;
}

// An empty language list matches nothing, so such a letter is destroyed in every language.
void LettersController::OnCreate() {
    if (!IsForCurrentLanguage()) object().Destroy();
}

void LettersController::OnBegin() {
    for (const auto& plane : scriptLetter) plane->UpdateImage();
    SetAlpha(0);
}

void LettersController::Show(float time) {
    if (!PatternCleanerController::instance) return FadeTo(1, time, "OnColorComplete");
    PatternCleanerController::instance->PatternShow(time);
    // The cover does the fading here, so the planes stay as they are until `time` has passed and
    // then turn opaque at once.
    Invoke("OnColorComplete", time);
}

// No completion is named, since OnColorComplete would make the picture opaque again.
void LettersController::Hide(float time) { FadeTo(0, time, ""); }

void LettersController::FadeTo(float alpha, float speed, const char* onComplete) {
    const PlaneTextureController& lead = *scriptLetter.front();
    // Starting from the present alpha lets a fade take over from an unfinished one without a jump.
    tween::ValueTo(lead.object(), {.from = lead.GetMaterial().tintColor.a,
                                   .to = alpha,
                                   .speed = speed,
                                   .onUpdate = "OnColorUpdate",
                                   .onComplete = onComplete,
                                   .listener = object()});
}

void LettersController::SetAlpha(float alpha) {
    for (const auto& plane : scriptLetter) plane->GetMaterial().tintColor.a = alpha;
}

}  // namespace zimblora
