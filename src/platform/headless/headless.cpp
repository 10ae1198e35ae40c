/*
 * Stands in for graphics and sound where there is no display or sound card: textures get a size
 * and nothing else, and playing a clip decodes it and throws the samples away. The life of a
 * ReportedPlayback is the life of the sound, with onStart called when it is made and onStop when
 * it is destroyed.
 */
#include "platform/headless/headless.h"

#include "platform/media/image_file.h"
#include "platform/media/sound_file.h"

namespace zimblora {
namespace {

class ReportedPlayback final : public Playback {
public:
    ReportedPlayback(const HeadlessSpeaker& speaker, std::shared_ptr<AudioClip> clip)
        : speaker_(speaker), clip_(std::move(clip)) {
        if (speaker_.onStart) speaker_.onStart(*clip_);
    }
    ~ReportedPlayback() override {
        if (speaker_.onStop) speaker_.onStop(*clip_);
    }

    void SetVolume(float) override {}

private:
    // A reference, so the speaker has to outlive its playbacks, whose destructors call onStop
    // through it.
    const HeadlessSpeaker& speaker_;
    std::shared_ptr<AudioClip> clip_;
};

}  // namespace

std::shared_ptr<Texture> HeadlessGraphics::Decode(std::string_view bytes) {
    const auto image = MeasureImage(bytes);
    return image ? MakeTexture(image->width, image->height) : nullptr;
}

std::shared_ptr<Texture> HeadlessGraphics::MakeTexture(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    return texture;
}

std::shared_ptr<AudioClip> HeadlessSpeaker::Load(const std::string& path) {
    return MeasureClip(resources_, path);
}

// As the mixer would, and round again for a loop.
std::unique_ptr<Playback> HeadlessSpeaker::Play(const std::shared_ptr<AudioClip>& clip, float, bool isLoop) {
    if (!clip) return nullptr;
    // insert tells whether the path is new, so later plays skip the decoding.
    if (decoded_.insert(clip->path).second) {
        SoundFile file(resources_.Read(clip->path, Resources::Kind::sound).value_or(""));
        std::vector<float> samples(4096);
        // Each read overwrites the last; the loop ends when no samples come or the file turns bad.
        while (file && file.Read(samples) > 0) {
        }
        if (file && isLoop) {
            file.Rewind();
            file.Read(samples);
        }
    }
    return std::make_unique<ReportedPlayback>(*this, clip);
}

}  // namespace zimblora
