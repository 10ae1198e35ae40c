#pragma once

#include <span>
#include <string>

namespace zimblora {

// An Ogg Vorbis file of stereo samples, left and right in turn.
std::string WriteOgg(std::span<const float> samples, int rate, const std::string& comment = "");

}  // namespace zimblora
