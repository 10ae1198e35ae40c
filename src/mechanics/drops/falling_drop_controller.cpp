/*
 * Lets the drops fall one at a time: StartFall sends off the front item, and its leaving or
 * destruction schedules the next StartFall through FallNext. A pattern that starts to show marks
 * the items of its point as done, and these destroy themselves instead of landing. Each fully
 * shown pattern leaves list_Pattern, and it is the emptying of that list, not of the items, that
 * reports completion.
 */
#include "mechanics/drops/falling_drop_controller.h"

#include "framework/level/games_general.h"
#include "mechanics/drops/falling_water_drop.h"
#include "mechanics/letters/animals_name_generator.h"

namespace zimblora {

FallingItems* FallingDropController::GenerateOneItem(SceneObject& pointGO) {
    auto* step = pointGO.GetInTree<Pattern>();
    if (!step) {
        log::Error("Pattern Error");
        return nullptr;
    }
    list_Pattern.emplace_back(step);
    step->OnPatternShowStart = {this, &FallingDropController::OnPatternShowStart};
    step->OnPatternShowComplete = {this, &FallingDropController::OnPatternShowComplete};

    FallingItems* item = FallingController::GenerateOneItem(pointGO);
    item->object().SetParent(&pointGO);
    auto* drop = dynamic_cast<FallingWaterDrop*>(item);
    if (const auto* dropPoint = dynamic_cast<FallingDropPoint*>(step); drop && dropPoint)
        drop->flowPath = dropPoint->flowPath;
    return item;
}

void FallingDropController::StartFall() {
    FallingController::StartFall();
    // StartFall runs again for every fall, so the flag is cleared as it is read, and the spoken
    // task and its help time come with the first fall only.
    if (std::exchange(isFallFirstItem, false))
        Level().ResetHelpTimer(Audio().QueueVoice(SceneLetter().GetVoiceTask(), 0.5f) + Level().TIME_HELP);

    // An item whose point is done destroys itself as its fall starts.
    while (!list_Items.empty()) {
        FallingItems& item = *list_Items.front();
        item.IsRotateItem = false;
        item.OnItemDestroy = {this, &FallingDropController::OnItemDestroy};
        FallOneItem(item, fallingSpeed, 0);
        // An item whose point is not done stays at the front of the list, so the same one falls
        // again next time.
        if (!item.isNeedDestroy) return;
        Forget(item);
    }
}

void FallingDropController::OnItemDestroy(FallingItems& item) {
    // One whose point was done in the very frame that sent it off goes without ever reporting its fall.
    if (!list_Items.empty() && list_Items.front().Is(item)) FallNext(item);
    // This comes after the test above, which could no longer recognise the item at the front once
    // it was forgotten.
    Forget(item);
}

// An item belongs to the pattern when its point is the direct parent of the pattern's object. It
// is only marked here and goes when its next fall begins.
void FallingDropController::OnPatternShowStart(Pattern& step) {
    for (const auto& item : list_Items) {
        if (item->pointFallPosGO.get() == step.object().Parent()) item->isNeedDestroy = true;
    }
}

void FallingDropController::OnPatternShowComplete(Pattern& step) {
    // The count of erased entries tells a first report from a repeated one, so a pattern reported
    // twice cannot complete the controller twice.
    const bool wasWaiting = std::erase_if(list_Pattern, [&](const auto& each) { return each.Is(step); }) > 0;
    if (wasWaiting && list_Pattern.empty()) OnItemControllerComplete();
}

}  // namespace zimblora
