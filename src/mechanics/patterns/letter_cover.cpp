/*
 * Each frame turns the progress of the cleaners into wiped slices and switches off the stretches
 * that hid them. Once the last stroke is bound for its end, a timer pulls all such strokes to
 * their ends together.
 */
#include "mechanics/patterns/letter_cover.h"

#include "mechanics/patterns/pattern_cleaner_controller.h"

namespace zimblora {
namespace {

// A cleaner may need a second for its stroke, and the praise may come half a second after the last touch.
constexpr float kFinishTime = 0.15f;

bool IsBoundForItsEnd(const PatternCleaner& cleaner) {
    return cleaner.NeedProgress() == 1 && cleaner.Border() >= 1;
}

}  // namespace

float LetterCover::Painted() const {
    const auto gone = std::ranges::count_if(slices, [](const Slice& slice) {
        return !slice.piece->IsActive() && slice.piece->SelfSprite().color.a == 0;
    });
    // Needs at least one slice, as does OnFrame, which reads the last one.
    return static_cast<float>(gone) / static_cast<float>(slices.size());
}

void LetterCover::OnFrame() {
    const PatternCleanerController& cleaners = *PatternCleanerController::instance;
    if (IsBoundForItsEnd(*cleaners.Cleaner(slices.back().pathId)))
        finishing = std::min(finishing + engine().clock.deltaTime / kFinishTime, 1.f);
    for (const Slice& slice : slices) {
        const PatternCleaner& cleaner = *cleaners.Cleaner(slice.pathId);
        // With the cleaner at 0.6 and finishing at 0.5 this gives 0.8, so slices up to 0.8 go.
        const float reached =
            std::lerp(cleaner.CurProgress(), 1.f, IsBoundForItsEnd(cleaner) ? finishing : 0.f);
        if (reached > 0 && reached >= slice.progress) slice.piece->Wipe();
        if (!slice.piece->IsActive()) slice.stretch->enabled = false;
    }
    // A second pass, because slices share a stretch and a later slice may have just disabled it.
    for (const Slice& slice : slices) slice.piece->SelfSprite().enabled = !slice.stretch->enabled;
}

}  // namespace zimblora
