#pragma once

#include "framework/config/language.h"
#include "mechanics/letters/plane_texture_controller.h"

namespace zimblora {

// The big picture of the scene's letter, and where the main animal stands before and during the game.
class LettersController : public Behaviour {
public:
    std::vector<Ref<PlaneTextureController>> scriptLetter;  // the first leads every fade
    Ref<SceneObject> pointStartPos;
    Ref<SceneObject> pointBeginPos;
    std::vector<GAMES_LANGUAGES> currentLanguageArr;

    bool IsForCurrentLanguage() const;
    // Under a cover, the cover fades in over `time` seconds and the picture appears behind it.
    // Without one, `time` is the picture's alpha per second.
    void Show(float time);
    void Hide(float time);

    void OnCreate() override;
    void OnBegin() override;
    HEARS(Behaviour, OnColorUpdate, OnColorComplete)

private:
    void FadeTo(float alpha, float speed, const char* onComplete);
    void OnColorUpdate(float alpha) { scriptLetter.front()->GetMaterial().tintColor.a = alpha; }
    void OnColorComplete() { SetAlpha(1); }
    void SetAlpha(float alpha);
};

struct LetterBezierStruct {
    Ref<BezierPath> path;
    float speed = 0.003f;  // the progress of one push
};

// The letter of a catching game: it has the strokes that the chased animal runs along.
class LetterBezierCurveController : public LettersController {
public:
    std::vector<LetterBezierStruct> pathMoveArr;
};

class FallingController;

// The letter of the three games in which things fall onto its points.
class FallingLettersController : public LettersController {
public:
    Ref<FallingController> script_FallingController;
};

}  // namespace zimblora
