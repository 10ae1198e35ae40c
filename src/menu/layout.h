#pragma once

namespace zimblora {

void BuildMainMenuScene();

}  // namespace zimblora
