#include "platform/media/sound_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace zimblora {

SoundFile::SoundFile(std::string bytes) : bytes_(std::move(bytes)), vorbis_(new OggVorbis_File) {
    const ov_callbacks memory{
        .read_func =
            [](void* to, std::size_t size, std::size_t count, void* source) {
                auto& self = *static_cast<SoundFile*>(source);
                const std::size_t copied =
                    self.bytes_.copy(static_cast<char*>(to), size * count, self.position_);
                self.position_ += static_cast<std::int64_t>(copied);
                return copied / size;
            },
        .seek_func =
            [](void* source, ogg_int64_t offset, int whence) {
                auto& self = *static_cast<SoundFile*>(source);
                const std::int64_t end = std::ssize(self.bytes_);
                offset += whence == SEEK_CUR ? self.position_ : whence == SEEK_END ? end : 0;
                if (offset < 0 || offset > end) return -1;
                self.position_ = offset;
                return 0;
            },
        .tell_func =
            [](void* source) { return static_cast<long>(static_cast<SoundFile*>(source)->position_); }};
    if (ov_open_callbacks(this, vorbis_.get(), nullptr, 0, memory) != 0) vorbis_.reset();
}

SoundFile::~SoundFile() {
    if (vorbis_) ov_clear(vorbis_.get());
}

SoundFile::operator bool() const {
    return vorbis_ && ov_info(vorbis_.get(), 0)->channels <= 2 && Length() > 0;
}

int SoundFile::Rate() const { return static_cast<int>(ov_info(vorbis_.get(), 0)->rate); }

float SoundFile::Length() const { return static_cast<float>(ov_time_total(vorbis_.get(), -1)); }

std::size_t SoundFile::Read(std::span<float> samples) {
    std::size_t written = 0;
    while (written + 2 <= samples.size()) {
        float** channels = nullptr;
        const int wanted = static_cast<int>((samples.size() - written) / 2);
        const long frames = ov_read_float(vorbis_.get(), &channels, wanted, nullptr);
        if (frames <= 0) break;  // damage ends the sound early
        const float* right = channels[ov_info(vorbis_.get(), -1)->channels - 1];
        for (long i = 0; i < frames; ++i) {
            samples[written++] = channels[0][i];
            samples[written++] = right[i];
        }
    }
    return written;
}

void SoundFile::Rewind() { ov_pcm_seek(vorbis_.get(), 0); }

std::shared_ptr<AudioClip> MeasureClip(const Resources& resources, const std::string& path) {
    const SoundFile file(resources.Read(path, Resources::Kind::sound).value_or(""));
    if (!file) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->length = file.Length();
    return clip;
}

}  // namespace zimblora
