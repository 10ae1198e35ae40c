#pragma once

#include "framework/touch/touchable_object_controller.h"
#include "mechanics/bonus/letter_eater_line.h"
#include "mechanics/letters/letter_color.h"

namespace zimblora {

// Marks which way the animal faces in the bonus stage.
class LetterEaterStartPos final : public Behaviour {
public:
    AnimalsAnimationGeneral::DIRECTION startDirection = AnimalsAnimationGeneral::DIRECTION::right;
};

// The bonus stage: the child feeds the animal tiles of the letter just painted.
class LetterEaterController final : public Behaviour {
public:
    enum class LETTER_GENERATION_TYPE { line_static, line_move };

    static inline Ref<LetterEaterController> instance;
    static inline int iFontType = -1;  // each stage takes the tiles' next font

    Template<LetterEaterObject> prefab_LetterEaterObject;
    Ref<LetterEaterStartPos> script_LetterEaterStartPos;

    void StartLetterEater();
    // Hands the level back, once.
    void LevelComplete();
    bool IsLevelComplete() const { return isLevelComplete; }

    // Both are made on first use.
    LetterEaterLine& Script_LetterEaterLine();
    LetterEaterGenerator& Script_LetterGenerator();
    LETTER_GENERATION_TYPE LetterGenerationType() const { return letterGenerationType; }

    static bool IsCheckMouth(Vec2 objPos);
    // Never the same twice in a row.
    static const LetterEaterObjectColorStruct& GetLetterEaterObjectColorRndColor();

    void OnBegin() override;
    HEARS(Behaviour, OnFadeIn, OnFadeOut, VoiceShowSimbol)

private:
    void OnFadeIn();
    void OnFadeOut();
    void InitGame();
    static void SetAnimalPosition();
    void OnTouchDown();
    void OnTouchUp();
    static void Release(LetterEaterObject& tile);
    void VoiceShowSimbolSetTimer() { Reinvoke("VoiceShowSimbol", 7); }
    void VoiceShowSimbol();

    static inline const LetterEaterObjectColorStruct* prevColorCounter = nullptr;
    Ref<LetterEaterLine> script_LetterEaterLine;
    Ref<LetterEaterGenerator> script_LetterGenerator;
    LETTER_GENERATION_TYPE letterGenerationType = LETTER_GENERATION_TYPE::line_static;
    bool isLevelComplete = false;
};

}  // namespace zimblora
