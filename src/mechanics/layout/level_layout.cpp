/*
 * Puts the parts that levels share into the running scene. BuildLevel creates the level object,
 * then hangs the letter, the main animal and, on request, a counter and a bonus stage on it, and
 * returns references for the game's own builder to go on with. The scene's row in the level table
 * decides the atlas, background and letter. Footprint and BonusTile are only handed over as
 * templates here, so their code runs when a copy is made, not while the level is built.
 */
#include "mechanics/layout/level_layout.h"

#include "framework/config/config_main.h"
#include "framework/level/depths.h"
#include "mechanics/bonus/letter_eater_controller.h"
#include "mechanics/layers.h"

namespace zimblora {
namespace {

// The Begin marker and the main animal share this point and kCloseUpScale, so the animal is
// created exactly on its marker.
constexpr Vec2 kBeginPoint{0, -10};
constexpr float kCloseUpScale = 1.5f;
constexpr float kTileCatchSize = 200;  // around the mouth, before the close-up's scale
constexpr float kRim = 0.26f;
constexpr Vec2 kCounterIconPlace{-128, -28};

Template<PopUp_Buttons> CornerButton(PopUp_Buttons::POPUP_BUTTONS_TYPE type, const std::string& image) {
    return Plain<PopUp_Buttons>([=](PopUp_Buttons& button) {
        AddSprite(button.object(), {.image = image});
        button.buttonType = type;
        button.useTouchBy = touchType::touchTestBy_mesh;
    });
}

AnimalsStep& Footprint(SceneObject& root) {
    auto& footprint = root.Add<AnimalsStep>();
    footprint.selfSprite = AddSprite(root, {.image = "footprint"});
    return footprint;
}

LetterEaterObject& BonusTile(SceneObject& root) {
    auto& tile = root.Add<LetterEaterObject>();
    tile.script_TextMesh = root.Add<TextMesh>();
    tile.script_TextMesh->outlineWidth = kRim;
    tile.script_FallDownObject = root.Add<FallDownObject>();
    tile.script_AnimalsEat = root.Add<AnimalsEat>();
    tile.letterFontStructArr = {{"print", kAndika, 150}, {"round", kComfortaa, 136}};
    return tile;
}

SceneObject& AddStand(SceneObject& level, std::string name, Vec2 position, float scale) {
    SceneObject& marker = level.AddChild(std::move(name), {position, depth::kMainAnimal});
    marker.SetScale({scale, scale, 1});
    return marker;
}

// The template has to leave selfAnim and pointMouth set, since both are used here at once.
// EquipCharacter sets pointMouth only when the rig has a "Mouth" marker, so a main animal needs
// one.
AnimalsAnimationGeneral& AddMainAnimal(SceneObject& level, const LevelLayout& layout) {
    SceneObject& root = AddStand(level, "Animal", kBeginPoint, kCloseUpScale);
    AnimalsAnimationGeneral& animal = layout.animal.BuildOn(root);
    BoneAnimation& drawing = *animal.selfAnim;
    animal.isAutoSize = true;
    animal.pointTutorialShow = root.AddChild("Hand", {0, -60, 0});
    animal.pointLegLArr = drawing.AddMarkers("FootL");
    animal.pointLegRArr = drawing.AddMarkers("FootR");
    animal.prefab_AnimalsStep = layout.footprint ? layout.footprint : &Footprint;

    // The body's box does not turn with the drawing, so it is centred.
    const Rect body = drawing.MarkerArea("Body");
    root.layer = kAnimalLayer;
    // Only the height follows the drawing: a body area centred on (15, 40) gives a box of the same
    // size centred on (0, 40).
    root.Add<Collider>(Rect::Around({0, body.center().y}, body.size));
    animal.pointMouth->Add<Collider>(Rect::Around({}, Vec2(kTileCatchSize))).enabled = false;
    return animal;
}

// An empty template means that only the bonus stage asked for a counter. It then gets a plain one,
// without an icon and hidden when it awakes.
void AddCounter(SceneObject& level, const Template<TextCounterController>& shown) {
    SceneObject& root = level.AddChild("Counter", {0, 0, depth::kButtons});
    if (shown) AddSprite(root.AddChild("Icon", {kCounterIconPlace, 0}), {.image = "counter_icon"});
    TextCounterController& counter = (shown ? shown : Plain<TextCounterController>()).BuildOn(root);
    counter.script_TextMesh = root.Add<TextMesh>();
    counter.script_TextMesh->anchor = TextMesh::Anchor::upperRight;
    counter.script_TextMesh->characterSize = 80;
    counter.isRightPos = true;
    counter.isHideWhenAwake = !shown;
    counter.list_Color = {Rgb(0xffd23f), Rgb(0xff9a3d), Rgb(0xff7fb0)};
    counter.list_ColorBorder = {Rgb(0x8a4a10), Rgb(0x8a3a0c), Rgb(0x8c1f4d)};
}

void AddBonusStage(SceneObject& level) {
    SceneObject& root = level.AddChild("Bonus");
    auto& stage = root.Add<LetterEaterController>();
    stage.prefab_LetterEaterObject = &BonusTile;
    stage.script_LetterEaterStartPos = root.Add<LetterEaterStartPos>();
}

}  // namespace

// The lookup's result is dereferenced as it is, so the active scene must have a row in the table.
const GameSceneController& SceneRecord() {
    return *ConfigMain::GetLevelStructBySceneName(engine().scenes.ActiveName());
}

BuiltLevel BuildLevel(const LevelLayout& layout, const Template<GamesGeneral>& generalClass,
                      const Template<LettersController>& picture) {
    // Set before the first sprite is made, because the sprites here name an image but no atlas.
    engine().atlases.SetOfScene(SceneRecord().ArtName() + "_Atlas");
    engine().contacts.LetTouch(kAnimalLayer, kItemLayer);

    // The level comes first in the scene: the others ask for it as they are created.
    SceneObject& root = NewObject("Level");
    // A root object of its own, not a child of the level, so scaling the level leaves the
    // background alone.
    PlaneTextureController::AddTo(NewObject("Background", {0, 0, depth::kBackground}),
                                  {.pngName = "Bg/" + SceneRecord().ImgBg()});
    GamesGeneral& general = generalClass.BuildOn(root);
    general.prefab_ButtonsMainMenu = CornerButton(PopUp_Buttons::POPUP_BUTTONS_TYPE::menu, "button_menu");
    general.prefab_ButtonsNextLevel =
        CornerButton(PopUp_Buttons::POPUP_BUTTONS_TYPE::next_level, "button_next");
    general.script_TouchableObjectController = root.Add<TouchableObjectController>();
    general.script_TouchableObjectController->useTouchBy = touchType::touchTestBy_skinnedmesh;
    general.script_TouchableObjectController->isUseMultyTouch =
        true;  // a resting thumb must not block the game

    // Russian alone takes the ru spelling; any other language gets the en one.
    BuiltLetter letter = AddLetter(root, picture, ConfigMain::IsRussian() ? layout.name.ru : layout.name.en);
    letter.picture.pointBeginPos = AddStand(root, "Begin", kBeginPoint, kCloseUpScale);
    letter.picture.pointStartPos = AddStand(root, "Start", layout.start, layout.playScale);
    general.script_LettersControllerArray = {letter.picture};
    general.script_GeneralAnimals = AddMainAnimal(root, layout);

    if (layout.counter || layout.hasBonusStage) AddCounter(root, layout.counter);
    if (layout.hasBonusStage) AddBonusStage(root);
    return {general, *general.script_GeneralAnimals, std::move(letter)};
}

void AddHelpHand(GamesGeneral& general) {
    general.prefab_TutorialObject = Plain<TutorialObject>([](TutorialObject& hand) {
        hand.selfSprite = AddSprite(hand.object(), {.image = "hand"});
        // Each copy starts inactive, so the hand stays unseen until something activates it.
        hand.object().SetActive(false);
    });
}

}  // namespace zimblora
