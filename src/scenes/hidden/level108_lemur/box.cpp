/*
 * Slides the chest in from the left and sends items into its slots. OnBegin works out the resting
 * place, which ShowBox needs, and parks the chest one width further left. AddItem then uses up one
 * free slot per item, from a list built on first use.
 */
#include "scenes/hidden/level108_lemur/box.h"

#include "framework/level/games_general.h"
#include "framework/util/text.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr float kSlideSpeed = 300;
constexpr float kSlotDepthStep = -0.01f;
constexpr float kArcHeight = 100;
constexpr float kFlightSpeed = 450;

}  // namespace

void Level108_BoxController::OnBegin() {
    object().SetParent(&LetterPicture());
    const Rect box = script_objectSizeGetter->ObjectRect();
    // Moves the chest's left edge onto that of the view. With the chest at x 0, 200 wide, and the
    // view starting at -400, it rests at -300 and is parked at -500, just out of sight.
    startPos = object().Position() + Vec3(View().left() - box.left(), 0, 0);
    object().SetX(startPos.x - box.size.x);
}

void Level108_BoxController::ShowBox() {
    tween::MoveTo(object(), {.x = startPos.x, .speed = kSlideSpeed, .ease = Ease::easeOutBack});
}

std::vector<Ref<SceneObject>>& Level108_BoxController::List_ItemPos() {
    if (list_ItemPos) return *list_ItemPos;
    list_ItemPos.emplace();
    const std::vector<SceneObject*> tree = ItemPointContainerGO->Tree();
    // Starts at 1 because the first entry of the tree is the container itself. Each slot lies a
    // little nearer than the one before: slot 3 gets a depth of -0.03.
    for (int i = 1; i < std::ssize(tree); ++i) {
        SceneObject& slot = *tree[i];
        slot.name = Numbered("point_", i);
        slot.SetLocalPosition({Vec2(slot.LocalPosition()), static_cast<float>(i) * kSlotDepthStep});
        list_ItemPos->emplace_back(slot);
    }
    return *list_ItemPos;
}

bool Level108_BoxController::AddItem(SceneObject& item) {
    auto& slots = List_ItemPos();
    if (slots.empty()) return false;
    // The slot is bound before the erase, which makes the iterator invalid; the reference is to
    // the scene object and stays good.
    const auto taken = slots.begin() + random::Index(slots);
    SceneObject& slot = **taken;
    slots.erase(taken);

    const TweenPath& path = GetItemPath(item, slot);
    // A path 900 long takes 2. The scaling gets the same time, so both end together.
    const float time = path.Line().Length() / kFlightSpeed;
    // A mirrored slot has a negative scale, which must not become the item's target size.
    const Vec3 size = glm::abs(slot.Scale());
    tween::MoveAlong(item, path, {.time = time, .ease = Ease::linear, .onComplete = "OnShowComplete"});
    tween::ScaleTo(item, {.x = size.x, .y = size.y, .time = time, .ease = Ease::linear});
    item.SetParent(&slot);
    return true;
}

TweenPath& Level108_BoxController::GetItemPath(SceneObject& item, const SceneObject& slot) {
    auto& path = item.Add<TweenPath>();
    // For an item at (200, 0) and a slot at x -100, the first node is (50, 100): halfway across
    // and 100 above the item.
    path.nodes = {item.Position() + Vec3((slot.X() - item.X()) / 2, kArcHeight, 0), slot.Position()};
    return path;
}

}  // namespace zimblora
