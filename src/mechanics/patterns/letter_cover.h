#pragma once

#include "mechanics/patterns/pattern_activator.h"

namespace zimblora {

// Wipes each slice of the cover as the cleaner of its stroke passes it. It goes by progress and not by touch,
// which would also take slices of a stroke that is merely crossed, and miss those jumped over in a slow
// frame.
class LetterCover final : public Behaviour {
public:
    struct Slice {
        Ref<PatternActivator> piece;
        int pathId;
        float progress;
        // Shown in place of this and its neighbours until one of them is wiped: it is much quicker to draw.
        Ref<Sprite> stretch;
    };

    std::vector<Slice> slices;

    // From 0 to 1: the share of the slices that are out of sight.
    float Painted() const;

    void OnFrame() override;

private:
    float finishing = 0;  // from 0 to 1, once the last stroke is won
};

}  // namespace zimblora
