#pragma once

#include <span>

#include "platform/services/resources.h"
#include "platform/services/speaker.h"

struct OggVorbis_File;

namespace zimblora {

// An Ogg Vorbis file in memory, decoded a little at a time.
class SoundFile {
public:
    explicit SoundFile(std::string bytes);
    SoundFile(const SoundFile&) = delete;
    ~SoundFile();

    // False when the bytes are no mono or stereo sound. Nothing else may be asked then.
    explicit operator bool() const;
    int Rate() const;
    float Length() const;

    // Fills `samples` with left and right in turn, and returns how many it wrote: fewer at the end.
    std::size_t Read(std::span<float> samples);
    void Rewind();

private:
    std::string bytes_;
    std::int64_t position_ = 0;
    std::unique_ptr<OggVorbis_File> vorbis_;
};

// Null when the resource is missing or damaged.
std::shared_ptr<AudioClip> MeasureClip(const Resources& resources, const std::string& path);

}  // namespace zimblora
