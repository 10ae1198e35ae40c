/*
 * Covers the letter and follows the covers as they are knocked off. ObjectAllocation marks those
 * that hide something, and StartFall sends them all off in random order. When the last has landed,
 * the first becomes touchable, the path is activated and the help timer starts, which each touch
 * then restarts. A cover that has left is forgotten, so that the base class can report completion.
 */
#include "mechanics/hidden/falling_hiden_controller.h"

#include "framework/util/useful_features.h"
#include "mechanics/hidden/falling_hiden_general.h"
#include "mechanics/letters/animals_name_generator.h"
#include "mechanics/patterns/pattern_cleaner_controller.h"

namespace zimblora {
namespace {

constexpr float kCoverInterval = 0.25f;
constexpr float kFirstHelpDelay = 0.25f;

}  // namespace

void FallingHidenController::ObjectAllocation() {
    const int covers = static_cast<int>(list_Items.size());
    // With 5 covers and a limit of 8, only 5 are marked, and with a limit of 3, only 3.
    const int objects = std::min(covers, Level<FallingHidenGeneral>().ObjectGenerationMaxCount());
    for (const int index : UsefulFeatures::GenerateRandomList(objectAllocationFrom, covers, objects))
        list_Items[index]->isHaveObject = true;
}

void FallingHidenController::StartFall() {
    const int covers = static_cast<int>(list_Items.size());
    float delay = 0;
    // The starts are a quarter of a second apart, so the last of 8 covers sets off after 1.75
    // seconds.
    for (const int index : UsefulFeatures::GenerateRandomList(0, covers, covers)) {
        FallOneItem(*list_Items[index], random::Whole(250, 350), delay);
        delay += kCoverInterval;
    }
}

void FallingHidenController::OnItemFallStartComplete(FallingItems&) {
    // Speeds are random, so the covers land in no fixed order and the last is found by counting.
    // This needs the list to stay whole until then.
    if (++leafStartPosCount != std::ssize(list_Items)) return;
    list_Items.front()->SetTouchable(true);
    if (PatternCleanerController::instance) PatternCleanerController::instance->ActivatePath();
    ShowHelpInvoke();
    Audio().QueueVoice(SceneLetter().GetVoiceTask());
}

void FallingHidenController::OnItemFallDownStart(FallingItems& cover) {
    ShowHelpInvoke();
    FallingController::OnItemFallDownStart(cover);
}

void FallingHidenController::OnItemFallDownComplete(FallingItems& cover) {
    // The base version looks for an empty list, so the cover has to be off it first.
    Forget(cover);
    FallingController::OnItemFallDownComplete(cover);
}

void FallingHidenController::ShowHelpInvoke() {
    // ShowHelp asks for its own repetition, and this return ends the chain when no covers are
    // left.
    if (list_Items.empty()) return;
    // The first help comes after a quarter of a second, later ones after 7 to 9 seconds without a
    // touch.
    Reinvoke("ShowHelp", std::exchange(isFirtstHelpShow, false) ? kFirstHelpDelay : random::Whole(7, 9));
}

void FallingHidenController::ShowHelp() {
    // While no cover can be touched, nothing is shown and the wait simply begins again.
    const auto live =
        std::ranges::find_if(list_Items, [](const auto& cover) { return cover->IsTouchable(); });
    if (live != list_Items.end()) live->As<FallingHidenItem>()->ShowHelpItem();
    ShowHelpInvoke();
}

}  // namespace zimblora
