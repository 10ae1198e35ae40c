/*
 * Fits a level to narrow screens by scaling its parent: at 0.8, a view 1000 high frees 100 above
 * and below.
 */
#include "framework/flow/scale_controller.h"

#include "framework/util/useful_features.h"

namespace zimblora {

void ScaleController::Init(const Behaviour& level) {
    instance = this;
    scaleKoeff = ScreenFit();
    if (scaleKoeff == 1) return;
    level.object().SetParent(&object());
    object().SetScale({scaleKoeff, scaleKoeff, 1});
    offsetY = UsefulFeatures::CameraSize().y * (1 - scaleKoeff) / 2;
}

}  // namespace zimblora
