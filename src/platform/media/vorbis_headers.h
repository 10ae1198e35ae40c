#pragma once

#include <string>
#include <string_view>

namespace zimblora {

// The packet of the given number, counted from 0, joined across the Ogg pages that carry it; empty when the
// bytes end first.
std::string OggPacket(std::string_view bytes, int number);

// Whether every codebook in the setup header is one that a decoder can use. Both decoders take the codebooks
// on trust: one whose code lengths do not fill its tree exactly, or that has no dimensions, opens, and then
// divides by zero in the first packet that reads it.
bool HasSoundCodebooks(std::string_view bytes);

}  // namespace zimblora
