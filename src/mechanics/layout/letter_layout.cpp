/*
 * Builds the running scene's letter in two stages around one BuiltLetter. AddLetter reads the
 * shape for the current language, then creates the picture, the spelled name, the cleaners and a
 * path for each stroke. AddCover later adds the sliced cover to that same picture and measures the
 * slices against those paths, so a change of path length between the two calls counts, and one
 * after AddCover does not.
 */
#include "mechanics/layout/letter_layout.h"

#include "framework/config/config_main.h"
#include "framework/level/depths.h"
#include "mechanics/layers.h"
#include "mechanics/layout/level_layout.h"
#include "mechanics/letters/animals_name_generator.h"
#include "mechanics/patterns/letter_cover.h"

namespace zimblora {
namespace {

constexpr Vec2 kLetterCenter{0, 77};
constexpr float kCleanerSize = 60;
constexpr int kTwoLineFontSize = 80;  // any larger, and the lines touch

constexpr const char* kEnglishNumbers[] = {"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                           "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
constexpr const char* kRussianNumbers[] = {"НОЛЬ", "ОДИН",  "ДВА",  "ТРИ",    "ЧЕТЫРЕ",
                                           "ПЯТЬ", "ШЕСТЬ", "СЕМЬ", "ВОСЕМЬ", "ДЕВЯТЬ"};

// A failed read reaches the parser as empty text, so there is one fallback for whatever gives no
// shape.
LetterShape ReadShape(const std::string& pngName) {
    const std::string path = "Images/" + pngName + "-" + ConfigMain::CurrentLanguage();
    if (auto shape = ParseLetterShape(engine().resources.Read(path, Resources::Kind::json).value_or("")))
        return *shape;
    // A level can still be played through, along one plain stroke.
    log::Error("No letter shape " + path);
    return {.fill = kWhite, .outline = kBlack, .strokes = {{{0, 200}, {0, 100}, {0, -100}, {0, -200}}}};
}

PatternCleaner& Cleaner(SceneObject& root) {
    root.layer = kIdleCleanerLayer;
    root.Add<Collider>(Rect::Around({}, Vec2(kCleanerSize)), Collider::Shape::circle);
    return root.Add<PatternCleaner>();
}

void AddName(SceneObject& picture, const LetterShape& shape, const std::string& animalName) {
    const int position = SceneRecord().LangId();
    const int digit = position - GameSceneController::kFirstDigit;
    const auto* next =
        ConfigMain::GetLevelStructBySceneName(ConfigMain::GetNextGameSceneName(SceneRecord().SceneName()));

    auto& name = picture.Add<AnimalsNameGenerator>();
    name.letterSrtuct = AnimalsNameGenerator::LetterAt(position);
    // A negative digit means a letter, which keeps the animal's name. Position kFirstDigit + 3
    // gives digit 3 and so "THREE"; the tables hold ten words, so the position may not pass
    // kFirstDigit + 9.
    name.strAnimalName =
        digit < 0 ? animalName : (ConfigMain::IsRussian() ? kRussianNumbers : kEnglishNumbers)[digit];
    name.isNextLetter = next->LangId() < GameSceneController::kFirstDigit;
    // AnimalsNameGenerator starts a new line at each backslash, so one in the name means at least
    // two lines.
    if (name.strAnimalName.find('\\') != std::string::npos) name.fontSize = kTwoLineFontSize;
    name.prefab_TextMesh = Plain<TextMesh>();
    name.fontColor = shape.fill;
    name.borderColor = shape.outline;
}

PatternActivator& AddCoverPiece(SceneObject& cover, const LetterShape& shape, const std::string& image) {
    SceneObject& piece = cover.AddChild(image);
    AddSprite(piece, {.image = image, .atlas = engine().atlases.Get(shape.atlas)});
    return piece.Add<PatternActivator>();
}

}  // namespace

BuiltLetter AddLetter(SceneObject& level, const Template<LettersController>& controller,
                      const std::string& animalName) {
    const std::string pngName = "Letters/" + SceneRecord().ArtName();
    SceneObject& root = level.AddChild("Letter", {kLetterCenter, 0});
    BuiltLetter letter{ReadShape(pngName), controller.BuildOn(root),
                       root.AddChild("Cleaners").Add<PatternCleanerController>()};
    letter.picture.currentLanguageArr = {ConfigMain::CurrentEnumLanguage()};
    letter.picture.scriptLetter = {PlaneTextureController::AddTo(
        root.AddChild("Paint", {0, 0, depth::kLetter}), {.pngName = pngName, .isUseLangPrefix = true})};
    AddName(root, letter.shape, animalName);

    letter.cleaners.prefab_PatternCleaner = &Cleaner;
    // BuiltLetter::Path takes a stroke's number as an index into this list, so the paths must keep
    // the order of the strokes.
    for (const auto& stroke : letter.shape.strokes) {
        letter.cleaners.list_PatternPath.push_back(
            {root.AddChild("Stroke", {0, 0, depth::kChased}).Add<BezierPath>(stroke)});
    }
    return letter;
}

void AddCover(const BuiltLetter& letter) {
    SceneObject& root = letter.picture.object().AddChild("Cover", {0, 0, depth::kLetterCover});
    letter.cleaners.patternLetterContainerGO = root;
    if (letter.shape.slices.empty()) return;

    AddCoverPiece(root, letter.shape, "outline");
    auto& cover = root.Add<LetterCover>();
    Ref<Sprite> stretch;
    for (const LetterShape::Slice& slice : letter.shape.slices) {
        // A slice that names no stretch shares the one before it: with stretches "a", "" and "b",
        // the first two slices get a's sprite and the third gets b's.
        if (!slice.stretch.empty()) stretch = AddCoverPiece(root, letter.shape, slice.stretch).SelfSprite();
        // The share of the stroke at which the slice lies: a distance of 100 on a path of 400
        // gives 0.25. The cap keeps a slice measured past the path's end at 1.
        const float progress = std::min(slice.distance / letter.Path(slice.stroke).LocalLength(), 1.f);
        cover.slices.push_back(
            {AddCoverPiece(root, letter.shape, slice.image), slice.stroke, progress, stretch});
    }
}

}  // namespace zimblora
