#include "mechanics/patterns/letter_cover.h"

#include "mechanics/patterns/pattern_cleaner_controller.h"

namespace zimblora {

float LetterCover::Painted() const {
    const auto gone = std::ranges::count_if(slices, [](const Slice& slice) {
        return !slice.piece->IsActive() && slice.piece->SelfSprite().color.a == 0;
    });
    return static_cast<float>(gone) / static_cast<float>(slices.size());
}

void LetterCover::OnFrame() {
    for (const Slice& slice : slices) {
        const float reached = PatternCleanerController::instance->Cleaner(slice.pathId)->CurProgress();
        if (reached > 0 && reached >= slice.progress) slice.piece->Wipe();
        if (!slice.piece->IsActive()) slice.stretch->enabled = false;
    }
    for (const Slice& slice : slices) slice.piece->SelfSprite().enabled = !slice.stretch->enabled;
}

}  // namespace zimblora
