#include "platform/media/sound_file.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "platform/media/vorbis_headers.h"

// Ours is the only use of the decoder, so its code is here too.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_INTEGER_CONVERSION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace zimblora {
namespace {

constexpr int kFramesAtOnce = 512;
constexpr int kFirstMemory = 256 << 10;  // bytes, enough for any of the game's clips
constexpr int kMostMemory = 16 << 20;

// stb trusts the lengths in the comments: one that has the top bit set, or that overflows its memory's
// bounds, makes it write far outside them. So one that the packet could not hold is refused first.
bool HasCommentsStbCanTake(std::string_view bytes) {
    const std::string packet = OggPacket(bytes, 1);
    std::size_t at = 7;  // after the packet's kind and "vorbis"
    const auto fits = [&](std::int32_t count, std::size_t size) {
        return count >= 0 &&
               static_cast<std::size_t>(count) <= (at < packet.size() ? packet.size() - at : 0) / size;
    };
    const auto next = [&] {
        std::uint32_t value = 0;
        for (std::size_t i = at + 4; i-- > at;)
            value = value << 8 | (i < packet.size() ? std::uint8_t(packet[i]) : 0);
        at += 4;
        return static_cast<std::int32_t>(value);
    };
    const std::int32_t vendor = next();
    if (!fits(vendor, 1)) return false;
    at += vendor;
    std::int32_t comments = next();
    if (comments > 0 && !fits(comments, 4)) return false;
    for (; comments > 0; --comments) {
        const std::int32_t length = next();
        if (!fits(length, 1)) return false;
        at += length;
    }
    return true;
}

}  // namespace

struct SoundFile::Decoder {
    std::string bytes;
    // All the decoder's memory, so that damage can make it neither leak nor free what it never had.
    std::vector<char> memory;
    stb_vorbis* vorbis = nullptr;

    ~Decoder() { stb_vorbis_close(vorbis); }
};

SoundFile::SoundFile(std::string bytes) : decoder_(new Decoder{.bytes = std::move(bytes)}) {
    const auto* data = reinterpret_cast<const unsigned char*>(decoder_->bytes.data());
    const int size = static_cast<int>(decoder_->bytes.size());
    const bool isSound = HasCommentsStbCanTake(decoder_->bytes) && HasSoundCodebooks(decoder_->bytes);
    int error = isSound ? VORBIS_outofmem : VORBIS_invalid_setup;
    for (int memory = kFirstMemory; !decoder_->vorbis && error == VORBIS_outofmem && memory <= kMostMemory;
         memory *= 2) {
        decoder_->memory.resize(memory);
        const stb_vorbis_alloc buffer{.alloc_buffer = decoder_->memory.data(),
                                      .alloc_buffer_length_in_bytes = memory};
        decoder_->vorbis = stb_vorbis_open_memory(data, size, &error, &buffer);
    }
    if (!decoder_->vorbis) decoder_.reset();
}

SoundFile::~SoundFile() = default;

SoundFile::operator bool() const {
    return decoder_ && stb_vorbis_get_info(decoder_->vorbis).channels <= 2 && Length() > 0;
}

int SoundFile::Rate() const { return static_cast<int>(stb_vorbis_get_info(decoder_->vorbis).sample_rate); }

float SoundFile::Length() const {
    return static_cast<float>(stb_vorbis_stream_length_in_samples(decoder_->vorbis)) /
           static_cast<float>(Rate());
}

std::size_t SoundFile::Read(std::span<float> samples) {
    const int channels = stb_vorbis_get_info(decoder_->vorbis).channels;
    std::array<std::array<float, kFramesAtOnce>, 2> planes;
    float* outputs[] = {planes[0].data(), planes[1].data()};
    std::size_t written = 0;
    while (written + 2 <= samples.size()) {
        const int wanted =
            static_cast<int>(std::min<std::size_t>((samples.size() - written) / 2, kFramesAtOnce));
        const int frames =
            isDamaged_ ? 0 : stb_vorbis_get_samples_float(decoder_->vorbis, channels, outputs, wanted);
        isDamaged_ |= frames == 0 && stb_vorbis_get_error(decoder_->vorbis) != VORBIS__no_error;
        if (frames == 0) break;
        for (int i = 0; i < frames; ++i) {
            samples[written++] = planes[0][i];
            samples[written++] = planes[channels - 1][i];
        }
    }
    return written;
}

void SoundFile::Rewind() {
    if (!isDamaged_) stb_vorbis_seek_start(decoder_->vorbis);
}

}  // namespace zimblora
