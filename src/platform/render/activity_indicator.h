#pragma once

#include "platform/render/renderer.h"

namespace zimblora {

// A ring of dots that turns near the bottom of the view while something loads.
class ActivityIndicator final : public Renderer {
public:
    enum class Style { inversedLarge };

    static void Start(Style style);
    static void Stop();

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;
};

}  // namespace zimblora
