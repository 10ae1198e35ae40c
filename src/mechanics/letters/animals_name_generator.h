#pragma once

#include "mechanics/letters/animals_name_letters_struct.h"
#include "mechanics/letters/generate_available_letter.h"

namespace zimblora {

// What the scene teaches, the voice clips that go with it, and the animal's name spelled along the bottom.
class AnimalsNameGenerator final : public Behaviour {
public:
    static inline Ref<AnimalsNameGenerator> instance;

    std::string strAnimalName;  // a backslash ends a line
    LetterEaterStruct letterSrtuct;
    int availableLetterCount = 5;
    bool isNextLetter = true;  // the next level teaches a letter, not a digit
    Template<TextMesh> prefab_TextMesh;
    Color fontColor{1, 0, 0, 1};
    Color borderColor{1, 0, 0, 1};
    int fontSize = 100;
    float borderSize = 0.26f;

    // Each returns the seconds from now until it counts as done.
    float Show(float delay);
    float Hide(float delay);

    // The scene's letter, then the others that the bonus stage offers.
    const std::vector<LetterEaterStruct>& List_AvailableLetter();

    // What the level at `position` of the current language teaches.
    static LetterEaterStruct LetterAt(int position);
    // Every clip that names or asks for `letter`, as a level may play them.
    static std::vector<std::string> ClipsOf(const LetterEaterStruct& letter);

    bool IsLetter() const { return letterSrtuct.isLetter; }
    static std::string GetVoiceLetterStr(const std::string& soundId, bool isLetter);
    std::string GetVoiceLetterStr() const { return GetVoiceLetterStr(letterSrtuct.strSound, IsLetter()); }
    std::string GetVoiceLetterAndNameStr() const { return ClipPath(letterSrtuct, IsLetter() ? "_2" : ""); }
    std::string GetVoiceMyNameStr() const { return IsLetter() ? ClipPath(letterSrtuct, "_1") : ""; }
    std::string GetVoiceSoundStr() const { return IsLetter() ? ClipPath(letterSrtuct, "_sound") : ""; }
    std::string GetVoiceTask() const { return ClipPath(letterSrtuct, "_task"); }

    void OnCreate() override;
    void OnBegin() override;
    HEARS(Behaviour, ShowWithDelay, HideWithDelay, OnHideComplete)

private:
    using Line = std::vector<AnimalsNameLettersStruct>;
    static constexpr float showTime = 0.1f;     // between two characters popping in
    static constexpr float hideDelay = 0.075f;  // and dropping out

    static std::string ClipPath(const LetterEaterStruct& letter, const char* suffix) {
        return (letter.isLetter ? "Letters/" : "Numbers/") + letter.strSound + suffix;
    }
    TextMesh& MakeCharacter(const std::string& character);
    static float WidthOf(Line& line);
    static void Fit(Line& line);
    void ShowWithDelay();
    void HideWithDelay();
    void OnHideComplete(TextMesh& character) { character.object().Destroy(); }

    std::vector<Line> list_Words;
    std::vector<LetterEaterStruct> list_AvailableLetter;
};

inline AnimalsNameGenerator& SceneLetter() { return *AnimalsNameGenerator::instance; }

}  // namespace zimblora
