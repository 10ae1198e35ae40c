#include "mechanics/layout/catching_layout.h"

#include "framework/level/depths.h"
#include "mechanics/layers.h"

namespace zimblora {
namespace {

constexpr float kPushDistance = 1.7f;          // each physics step; a jump is 75 of these
constexpr float kFewestPushesPerLetter = 700;  // a short letter is walked more slowly
constexpr float kFewestPushesPerStroke = 50;   // even a dot is seen to be painted
constexpr float kCatchGap = 35;                // at most, from the animal's middle to the spot that catches
constexpr float kChasedDepth = -11;            // the dragged animal never hides it
constexpr float kChasedSize = 70;
constexpr float kWalkInSpeed = 170;
constexpr float kDroppedScale = 0.25f;

void AddCatchingSpot(AnimalsAnimationGeneral& animal) {
    // A child aims with the animal's middle as often as with its mouth, so a long snout catches along its
    // length.
    const Rect marked = animal.selfAnim->MarkerArea("Catch");
    const float growth = std::max(glm::length(marked.center()) - marked.size.x / 2 - kCatchGap, 0.f);
    const Vec2 shift = growth > 0 ? -glm::normalize(marked.center()) * growth / 2.f : Vec2();

    SceneObject& spot = animal.selfAnim->AddMarker("Catch");
    spot.layer = kAnimalLayer;
    spot.Add<Collider>(Rect::Around(shift, marked.size + growth), Collider::Shape::circle);
}

CatchingLittleAnimal& AddChased(SceneObject& level, const CatchingLayout& layout) {
    SceneObject& root = level.AddChild("Chased", {0, 2 * Camera::orthographicSize, 0});
    root.layer = kItemLayer;
    root.Add<Collider>(Rect::Around({}, Vec2(kChasedSize)), Collider::Shape::circle).enabled = false;
    CatchingLittleAnimal& chased = layout.chased.BuildOn(root);
    chased.pointItem = chased.selfAnim->AddMarker("Item");
    chased.pointItem->SetZ(depth::kChased - kChasedDepth);  // what it drops lies on the letter
    chased.prefab_ItemsList = layout.items;
    chased.speedStartPosition = kWalkInSpeed;
    return chased;
}

void AddChasePaths(const BuiltLetter& letter) {
    float length = 0;
    for (const PatternCleanerStruct& stroke : letter.cleaners.list_PatternPath)
        length += stroke.path->LocalLength();
    const float push = std::min(kPushDistance, length / kFewestPushesPerLetter);

    auto& picture = dynamic_cast<LetterBezierCurveController&>(letter.picture);
    for (const PatternCleanerStruct& stroke : letter.cleaners.list_PatternPath) {
        stroke.path->object().SetZ(kChasedDepth);
        const float pushes = std::max(stroke.path->LocalLength() / push, kFewestPushesPerStroke);
        picture.pathMoveArr.push_back({stroke.path, 1 / pushes});
    }
}

}  // namespace

BuiltLevel BuildCatchingLevel(const CatchingLayout& layout) {
    BuiltLevel level = BuildLevel(layout.level, layout.general, layout.picture);
    auto& general = dynamic_cast<LevelGeneralCatching&>(level.general);
    AddHelpHand(general);
    AddCatchingSpot(level.animal);
    general.script_LittleAnimal = AddChased(general.object(), layout);

    AddChasePaths(level.letter);
    AddCover(level.letter);
    return level;
}

void EquipDroppedItem(CatchingAnimalItem& item, const DroppedItemLayout& layout) {
    SceneObject& root = item.object();
    root.name = "Item";
    root.SetScale({kDroppedScale, kDroppedScale, 1});
    item.dropDistance = layout.hop;
    SceneObject& picture = layout.isSpriteOnChild ? root.AddChild("Picture") : root;
    item.selfSprite = AddSprite(picture, {.image = layout.image, .zoom = kItemZoom});
    picture.Add<objectSizeGetter>().spritesArray = {item.selfSprite};
}

}  // namespace zimblora
