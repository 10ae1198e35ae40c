/*
 * Chooses which stones hide finds, gives the stones their pictures and fades them in along the
 * path. ObjectAllocation repeats the base class's draw until the targets are far enough apart,
 * then makes the last stone a target in place of the third. The general hands out the finds in the
 * order of its prefab list.
 */
#include "scenes/hidden/level10_iguana/level10.h"

#include <limits>

#include "framework/config/config_main.h"
#include "framework/util/text.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

struct TargetRule {
    int first;  // the first stone that may be a target
    int gap;    // the fewest steps from one target to the next
};

constexpr TargetRule kRussianRule{3, 4};
constexpr TargetRule kEnglishRule{0, 2};
constexpr std::size_t kDroppedTarget = 2;  // the third makes way for the last stone
constexpr float kStoneFadeTime = 0.25f;

// Expects the places in ascending order: 3, 7 and 12 give 4. With fewer than two places the result
// is the largest int, so any rule is met.
float NarrowestGap(const std::vector<int>& places) {
    int gap = std::numeric_limits<int>::max();
    for (std::size_t i = 1; i < places.size(); ++i) gap = std::min(gap, places[i] - places[i - 1]);
    return static_cast<float>(gap);
}

}  // namespace

FallingHidenGeneral::Prefab Level10_General::GetRndHidenObjectByType(HIDEN_TYPE type) {
    // The level has no finds of this type, so the answer is an empty prefab, as it is when none
    // are left.
    if (type == HIDEN_TYPE::dinam) return {};
    const auto unused =
        std::ranges::find_if(prefab_HidenObject, [](const Prefab& prefab) { return bool(prefab); });
    return unused == prefab_HidenObject.end() ? Prefab() : *unused;
}

void Level10_PathController::ObjectAllocation() {
    const TargetRule rule = ConfigMain::IsRussian() ? kRussianRule : kEnglishRule;
    // Set before the draw, which goes through the base class.
    objectAllocationFrom = rule.first;
    // On a path of twelve, the Russian rule leaves only 3, 7 and 11.
    std::vector<int> targets = DrawUntil([this] { return DrawTargets(); }, NarrowestGap, rule.gap);
    // Dropped before the loop adds the last stone, so three targets remain three. If the third was
    // the last stone, it simply comes back.
    if (targets.size() > kDroppedTarget) targets.erase(targets.begin() + kDroppedTarget);

    for (int place = 0; const auto& stone : list_Items) {
        // The count stands left of the || so that place advances for every stone. The last stone
        // is the one without a nextItem.
        stone->isHaveObject = std::ranges::count(targets, place++) > 0 || !stone->nextItem;
        stone.As<Level10_Path>()->SetImg();
    }
}

std::vector<int> Level10_PathController::DrawTargets() {
    // A repeated draw must not keep the marks of the one before.
    for (const auto& stone : list_Items) stone->isHaveObject = false;
    FallingHidenController::ObjectAllocation();
    std::vector<int> places;
    for (int place = 0; place < std::ssize(list_Items); ++place) {
        if (list_Items[place]->isHaveObject) places.push_back(place);
    }
    return places;
}

void Level10_PathController::StartFall() {
    // The delays are shares of the path: twelve stones start at 0, 1/12 and so on up to 11/12, so
    // a longer path takes hardly more time. As a float, place also avoids integer division.
    for (float place = 0; const auto& stone : list_Items)
        FallOneItem(*stone, random::Whole(250, 350), place++ / list_Items.size());
}

void Level10_PathController::FallOneItem(FallingItems& stone, float speed, float delay) {
    stone.object().SetAngle(stone.pointFallPosGO->Angle());
    FallingHidenController::FallOneItem(stone, speed, delay);
}

void Level10_Path::SetImg() { selfSprite->SetImage(isHaveObject ? "target" : AnyVariant("step_", 3)); }

// The stone fades in where it lies, so the speed is ignored and only the delay counts.
void Level10_Path::StartFall(float, float delay) {
    ChangeColor(0, 1, delay, "OnStartFallBegin", "OnStartFallComplete");
}

void Level10_Path::ChangeColor(float from, float to, float delay, const char* onStart,
                               const char* onComplete) {
    tween::ValueTo(object(), {.from = from,
                              .to = to,
                              .time = kStoneFadeTime,
                              .delay = delay,
                              .onStart = onStart,
                              .onUpdate = "OnColorUpdate",
                              .onComplete = onComplete});
}

}  // namespace zimblora
