/*
 * Decodes an Ogg Vorbis sound held in memory into interleaved stereo floats, through vorbisfile
 * and callbacks that act as a file over the bytes. Test the object as a bool before other calls,
 * since they use the decoder without checking that there is one. `Read` carries on from where the
 * last one stopped, until the end, damage or a `Rewind`.
 */
#include "platform/media/sound_file.h"

#include "platform/media/vorbis_headers.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace zimblora {

// vorbisfile keeps a pointer to this as its source, so it must stay at one address while open.
struct SoundFile::Decoder {
    std::string bytes;
    std::int64_t position = 0;
    OggVorbis_File vorbis;
};

SoundFile::SoundFile(std::string bytes) : decoder_(new Decoder{.bytes = std::move(bytes)}) {
    if (!HasSoundCodebooks(decoder_->bytes)) {
        decoder_.reset();
        return;
    }
    // No close function is given, because the decoder owns the bytes.
    const ov_callbacks memory{
        .read_func =
            [](void* to, std::size_t size, std::size_t count, void* source) {
                auto& decoder = *static_cast<Decoder*>(source);
                const std::size_t copied =
                    decoder.bytes.copy(static_cast<char*>(to), size * count, decoder.position);
                decoder.position += static_cast<std::int64_t>(copied);
                return copied / size;
            },
        .seek_func =
            [](void* source, ogg_int64_t offset, int whence) {
                auto& decoder = *static_cast<Decoder*>(source);
                const std::int64_t end = std::ssize(decoder.bytes);
                offset += whence == SEEK_CUR ? decoder.position : whence == SEEK_END ? end : 0;
                // Keeps the position within the bytes, as `copy` above throws if it starts beyond
                // their end.
                if (offset < 0 || offset > end) return -1;
                decoder.position = offset;
                return 0;
            },
        .tell_func = [](void* source) { return static_cast<long>(static_cast<Decoder*>(source)->position); }};
    // A failed open cleans up after itself, so the decoder can go without `ov_clear`.
    if (ov_open_callbacks(decoder_.get(), &decoder_->vorbis, nullptr, 0, memory) != 0) decoder_.reset();
}

SoundFile::~SoundFile() {
    if (decoder_) ov_clear(&decoder_->vorbis);
}

SoundFile::operator bool() const {
    return decoder_ && ov_info(&decoder_->vorbis, 0)->channels <= 2 && Length() > 0;
}

int SoundFile::Rate() const { return static_cast<int>(ov_info(&decoder_->vorbis, 0)->rate); }

float SoundFile::Length() const { return static_cast<float>(ov_time_total(&decoder_->vorbis, -1)); }

std::size_t SoundFile::Read(std::span<float> samples) {
    OggVorbis_File* vorbis = &decoder_->vorbis;
    std::size_t written = 0;
    // Samples go in pairs, so with room for 7 floats at most 6 are written. One call may give
    // fewer frames than wanted, hence the loop.
    while (written + 2 <= samples.size()) {
        float** channels = nullptr;
        const int wanted = static_cast<int>((samples.size() - written) / 2);
        const long frames = isDamaged_ ? 0 : ov_read_float(vorbis, &channels, wanted, nullptr);
        // A negative count is damage, while zero is the end. Once damaged, the sound gives no more
        // samples and `Rewind` does not seek.
        isDamaged_ |= frames < 0;
        if (frames <= 0) break;
        // With one channel this is channel 0 again, so mono plays on both sides.
        const float* right = channels[ov_info(vorbis, -1)->channels - 1];
        for (long i = 0; i < frames; ++i) {
            samples[written++] = channels[0][i];
            samples[written++] = right[i];
        }
    }
    return written;
}

void SoundFile::Rewind() {
    if (!isDamaged_) ov_pcm_seek(&decoder_->vorbis, 0);
}

}  // namespace zimblora
