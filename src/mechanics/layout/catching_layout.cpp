#include "mechanics/layout/catching_layout.h"

#include "mechanics/layers.h"

namespace zimblora {
namespace {

constexpr float kPushDistance = 1.7f;  // each physics step; a jump is 75 of these
constexpr float kChasedSize = 70;
constexpr float kWalkInSpeed = 170;
constexpr float kDroppedScale = 0.25f;

void AddCatchingSpot(AnimalsAnimationGeneral& animal) {
    SceneObject& spot = animal.selfAnim->AddMarker("Catch");
    spot.layer = kAnimalLayer;
    spot.Add<Collider>(Rect::Around({}, animal.selfAnim->MarkerArea("Catch").size), Collider::Shape::circle);
}

CatchingLittleAnimal& AddChased(SceneObject& level, const CatchingLayout& layout) {
    SceneObject& root = level.AddChild("Chased", {0, 2 * Camera::orthographicSize, 0});
    root.layer = kItemLayer;
    root.Add<Collider>(Rect::Around({}, Vec2(kChasedSize)), Collider::Shape::circle).enabled = false;
    CatchingLittleAnimal& chased = layout.chased.BuildOn(root);
    chased.pointItem = chased.selfAnim->AddMarker("Item");
    chased.prefab_ItemsList = layout.items;
    chased.speedStartPosition = kWalkInSpeed;
    return chased;
}

}  // namespace

BuiltLevel BuildCatchingLevel(const CatchingLayout& layout) {
    BuiltLevel level = BuildLevel(layout.level, layout.general, layout.picture);
    auto& general = dynamic_cast<LevelGeneralCatching&>(level.general);
    AddHelpHand(general);
    AddCatchingSpot(level.animal);
    general.script_LittleAnimal = AddChased(general.object(), layout);

    auto& picture = dynamic_cast<LetterBezierCurveController&>(level.letter.picture);
    for (const PatternCleanerStruct& stroke : level.letter.cleaners.list_PatternPath) {
        picture.pathMoveArr.push_back({stroke.path, kPushDistance / stroke.path->LocalLength()});
    }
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
