#pragma once

#include "mechanics/bonus/letter_eater_object.h"

namespace zimblora {

// Deals the tiles of the bonus stage, and ends the stage when the last has gone.
class LetterEaterLine : public Behaviour {
public:
    enum class GENERATE_LETTER_TYPE { right, wrong, random };

    static constexpr float LETTER_OFFSET = 50;  // between two tiles
    static constexpr int MAX_LTETTER_COUNT = 25;

    virtual void GenerateLine() = 0;
    // No more tiles are dealt.
    bool IsGameComplete() const { return letterGenerateCount >= MAX_LTETTER_COUNT; }

protected:
    virtual LetterEaterObject& GenerateOneLetter(GENERATE_LETTER_TYPE genType, bool isAddToList);
    virtual void OnLetterEaterShowScreen(LetterEaterObjectMove&) {}
    virtual void OnLetterEaterMoveComplete(LetterEaterObjectMove& mover);
    virtual void RotateLetter(LetterEaterObject& tile);
    // When that empties the line and there are tiles left to deal, a new line follows.
    virtual void HideLetter(SceneObject& tile);
    void List(LetterEaterObject& tile);

    std::vector<Ref<LetterEaterObject>> list_Letters;

private:
    static LetterEaterStruct GetRndLetter(GENERATE_LETTER_TYPE genType);
    static void GeneratMaterial();

    int letterGenerateCount = 0;
};

// One line that runs from left to right. Its last tile calls in the next as it comes into view.
class LetterEaterLineRun final : public LetterEaterLine {
public:
    static constexpr float LETTER_SPEED = 100;

    void GenerateLine() override;

protected:
    LetterEaterObject& GenerateOneLetter(GENERATE_LETTER_TYPE genType, bool isAddToList) override;
    void OnLetterEaterShowScreen(LetterEaterObjectMove& mover) override;
};

// Rows that pop up, each with exactly one tile of the scene's letter.
class LetterEaterLineStatic final : public LetterEaterLine {
public:
    void GenerateLine() override;

private:
    void MixLetterList();
    void Show();

    bool isFirstGen = true;
};

}  // namespace zimblora
