#pragma once

#include "framework/util/object_pool.h"
#include "mechanics/animals/animals_eat.h"
#include "mechanics/bonus/letter_eater_object_move.h"
#include "mechanics/letters/generate_available_letter.h"

namespace zimblora {

struct LetterEaterObjectFontStruct {
    std::string name;
    std::string_view font;
    int size;
};

// A tile of the bonus stage: one letter or digit that can be dragged.
class LetterEaterObject : public ObjectPoolItem {
public:
    Ref<TextMesh> script_TextMesh;
    Ref<FallDownObject> script_FallDownObject;
    Ref<AnimalsEat> script_AnimalsEat;
    std::vector<LetterEaterObjectFontStruct> letterFontStructArr;
    bool isLetterMoveToEat = false;

    const LetterEaterStruct& LetterStruct() const { return letterStruct; }
    // It also takes a new colour.
    void SetLetterStruct(const LetterEaterStruct& letter);
    // Made on first use, of the kind that the stage's line needs.
    LetterEaterObjectMove& Script_LetterEaterObjectMove();
    Vec2 Size() const;

    void SayLetterName() const;
    void SetRndColor();
    void LetterHide();

    void OnBegin() override;

private:
    void ChangeFont();
    void OnLeftPlay();

    LetterEaterStruct letterStruct;
    Ref<LetterEaterObjectMove> script_LetterEaterObjectMove;
    bool isChangeFont = false;  // it has the stage's font
};

// The pool of tiles. Each new one can be dragged.
class LetterEaterGenerator final : public ObjectPoolController {
public:
    using ObjectPoolController::ObjectPoolController;

    void addObject(ObjectPoolItem& item) override;

protected:
    ObjectPoolItem& getNewObject() override;
};

}  // namespace zimblora
