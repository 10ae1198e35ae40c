/*
 * Opens a clip's sound only to learn its length, and keeps the path in the clip rather than the
 * bytes.
 */
#include "platform/media/sound_file.h"

namespace zimblora {

std::shared_ptr<AudioClip> MeasureClip(const Resources& resources, const std::string& path) {
    const SoundFile file(resources.Read(path, Resources::Kind::sound).value_or(""));
    if (!file) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->length = file.Length();
    return clip;
}

}  // namespace zimblora
