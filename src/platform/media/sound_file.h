#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/services/resources.h"
#include "platform/services/speaker.h"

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

    // Fills `samples` with left and right in turn, and returns how many it wrote: fewer at the end, or where
    // the data is damaged, which ends the sound for good.
    std::size_t Read(std::span<float> samples);
    // Back to the start, unless the sound was damaged: a decoder that met damage is not asked to seek.
    void Rewind();

private:
    struct Decoder;  // the library's

    std::unique_ptr<Decoder> decoder_;  // null when the bytes are no Ogg Vorbis
    bool isDamaged_ = false;
};

// Null when the resource is missing or damaged.
std::shared_ptr<AudioClip> MeasureClip(const Resources& resources, const std::string& path);

}  // namespace zimblora
