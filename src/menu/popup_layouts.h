#pragma once

#include "framework/popups/popup_parent_lock.h"
#include "framework/popups/popup_rate_app.h"

namespace zimblora {

// The two pop-ups' templates. Their pictures are in the menu's atlas.
PopUp_ParentLock& BuildParentLock(SceneObject& root);
PopUp_RateApp& BuildRatePrompt(SceneObject& root);

}  // namespace zimblora
