#pragma once

#include "art.h"

namespace zimblora::bake {

// Gives `rig` the clips of its body plan, then those of the .clips file beside its drawing.
// `art` already holds the rig's pictures.
void AddClips(const Path& drawing, const std::string& plan, const Art& art, Rig& rig);

}  // namespace zimblora::bake
