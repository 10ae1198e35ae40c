/*
 * Spells a name at the bottom of the view, one mesh for each character. OnBegin splits the name
 * into lines, makes the meshes out of sight and shrinks lines that are too wide; Show and Hide
 * then start the delayed animations and return the time to allow for them. The meshes are made
 * only by the generator that registered itself as the instance, which is the one on the letter
 * picture's object. Apart from that, LetterAt and ClipsOf turn a position in the level table into
 * a letter or digit and its sound clips.
 */
#include "mechanics/letters/animals_name_generator.h"

#include "framework/config/config_main.h"
#include "framework/level/depths.h"
#include "framework/level/games_general.h"
#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/letters/letters_controller.h"

namespace zimblora {
namespace {

constexpr float kLineHeight = 80;
constexpr float kSideMargins = 80;
constexpr float kShrinkStep = 2;
constexpr float kSmallestSize = 20;

// The name is measured and spaced in the level's units, which are smaller on a narrow screen.
float LevelScale() { return Level().object().WorldScale().x; }

}  // namespace

std::string AnimalsNameGenerator::GetVoiceLetterStr(const std::string& soundId, bool isLetter) {
    return isLetter ? "Letters/" + soundId + "_letter" : "Numbers/" + soundId;
}

// Letters count from 1 and digits from kFirstDigit, so position 1 reads index 0 of the letters and
// kFirstDigit reads index 0 of the numbers.
LetterEaterStruct AnimalsNameGenerator::LetterAt(int position) {
    const int digit = position - GameSceneController::kFirstDigit;
    if (digit >= 0) return GenerateAvailableLetter::GetNumbers()[digit];
    return GenerateAvailableLetter::GetLetters(ConfigMain::CurrentEnumLanguage())[position - 1];
}

std::vector<std::string> AnimalsNameGenerator::ClipsOf(const LetterEaterStruct& letter) {
    if (!letter.isLetter) return {ClipPath(letter, ""), ClipPath(letter, "_task")};
    return {GetVoiceLetterStr(letter.strSound, true), ClipPath(letter, "_1"), ClipPath(letter, "_2"),
            ClipPath(letter, "_sound"), ClipPath(letter, "_task")};
}

// Filled on the first call and kept, so a later change of letterSrtuct or of the language does not
// reach a list that has entries.
const std::vector<LetterEaterStruct>& AnimalsNameGenerator::List_AvailableLetter() {
    if (list_AvailableLetter.empty()) {
        const GAMES_LANGUAGES language = Level().GetLettersController()->currentLanguageArr.front();
        list_AvailableLetter =
            GenerateAvailableLetter::GetAvailableLetterList(language, letterSrtuct, availableLetterCount);
    }
    return list_AvailableLetter;
}

void AnimalsNameGenerator::OnCreate() {
    if (&LetterPicture() == &object()) instance = this;
}

void AnimalsNameGenerator::OnBegin() {
    if (!instance.Is(*this)) return;
    // The first line exists before any character is read, so back() is valid and even an empty
    // name leaves one line for Hide to measure. "BIG\CAT" becomes two lines of three.
    list_Words.emplace_back();
    for (const std::string& character : Characters(strAnimalName)) {
        if (character == "\\") {
            list_Words.emplace_back();
        } else {
            list_Words.back().emplace_back(MakeCharacter(character));
        }
    }
    for (Line& line : list_Words) Fit(line);
}

TextMesh& AnimalsNameGenerator::MakeCharacter(const std::string& character) {
    TextMesh& mesh = prefab_TextMesh.Instantiate();
    mesh.object().SetParent(object().Parent());
    mesh.object().SetScale(1);
    mesh.object().SetPosition({View().center().x, View().center().y - View().size.y, depth::kSpelledName});
    mesh.text = character;
    mesh.SetFill(fontColor);
    mesh.outlineColor = borderColor;
    mesh.outlineWidth = borderSize;
    mesh.fontSize = fontSize;
    mesh.characterSize = static_cast<float>(fontSize);
    return mesh;
}

float AnimalsNameGenerator::WidthOf(Line& line) {
    // Starts one gap below zero to cancel the gap counted after the last character: with a gap of
    // 5, three characters 40 wide give -5 + 3 * 45 = 130.
    float width = -AnimalsNameLettersStruct::kOffset.x;
    for (auto& character : line) width += character.Size().x + character.Offset().x;
    return width * LevelScale();
}

void AnimalsNameGenerator::Fit(Line& line) {
    while (WidthOf(line) > View().size.x - kSideMargins) {
        const float size = line.front().TextMexhLetter().characterSize - kShrinkStep;
        // A size of 80 can shrink 30 times, down to 20; a line that is still too wide then stays
        // so.
        if (size < kSmallestSize) return;
        for (auto& character : line) {
            character.TextMexhLetter().characterSize = size;
            // The width changes with the size, so the next WidthOf must not work from the old
            // measurement.
            character.isInit = false;
        }
    }
}

float AnimalsNameGenerator::Show(float delay) {
    Invoke("ShowWithDelay", delay);
    float time = delay + showTime;
    for (const Line& line : list_Words) time += showTime * static_cast<float>(line.size());
    return time;
}

float AnimalsNameGenerator::Hide(float delay) {
    Invoke("HideWithDelay", delay);
    // The lines leave at the same time, so the longest one sets the duration.
    const std::size_t longest = std::ranges::max(list_Words, {}, &Line::size).size();
    return delay + 0.5f + hideDelay * static_cast<float>(longest);
}

void AnimalsNameGenerator::ShowWithDelay() {
    float delay = 0;
    // Leaves room for the lines below: two lines stand at 160 and 80 above the bottom edge.
    float y = View().bottom() + kLineHeight * static_cast<float>(list_Words.size());
    for (Line& line : list_Words) {
        float left = View().center().x - WidthOf(line) / 2;
        for (auto& character : line) {
            SceneObject& glyph = character.TextMexhLetter().object();
            glyph.SetXY({left + character.Size().x / 2 * LevelScale(), y});
            glyph.SetScale(0);
            tween::ScaleTo(glyph, {.x = 1, .y = 1, .time = 0.25f, .delay = delay, .ease = Ease::easeOutBack});
            left += (character.Size().x + character.Offset().x) * LevelScale();
            if (character.Text() != " ") delay += showTime;
        }
        y -= kLineHeight;
    }
}

void AnimalsNameGenerator::HideWithDelay() {
    for (Line& line : list_Words) {
        float delay = 0;
        for (auto& character : line) {
            TextMesh& mesh = character.TextMexhLetter();
            // Each mesh ends its own height below the view, and the callback is set once for each,
            // with that mesh as its argument.
            tween::MoveTo(mesh.object(), {.y = View().bottom() - character.Size().y,
                                          .speed = 200,
                                          .delay = delay,
                                          .ease = Ease::easeInBack,
                                          .onComplete = "OnHideComplete",
                                          .listener = object(),
                                          .argument = mesh});
            if (character.Text() != " ") delay += hideDelay;
        }
    }
}

}  // namespace zimblora
