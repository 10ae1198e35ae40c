/*
 * Plays clips by handing each Voice from the thread that calls Play to the one that calls Mix.
 * Play queues a weak pointer in started_; Mix moves it into voices_, then has each voice decode,
 * resample and add its next block. The handle that Play returns shares the voice: dropping it sets
 * isStopped, and a voice already in voices_ fades out over one more block before Mix lets it go.
 */
#include "platform/sdl/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/media/sound_file.h"

namespace zimblora {

class Mixer::Voice {
public:
    Voice(std::string bytes, float startVolume, bool isLoop)
        : volume(startVolume), bytes_(std::move(bytes)), isLoop_(isLoop), gain_(startVolume) {}
    ~Voice() { SDL_FreeAudioStream(resampler_); }

    std::atomic<float> volume;
    std::atomic<bool> isStopped = false;

    // Returns false once the voice is over. The volume glides across the block, so that no change clicks.
    bool AddTo(std::span<float> mix) {
        if (!file_) Open();
        if (!resampler_) return false;
        const int wanted = static_cast<int>(mix.size_bytes());
        while (!isDecoded_ && SDL_AudioStreamAvailable(resampler_) < wanted) DecodeMore();
        // Zeros stay where the stream yields less than wanted, so a clip's last block ends in
        // silence.
        samples_.assign(mix.size(), 0);
        const bool hasMore = SDL_AudioStreamGet(resampler_, samples_.data(), wanted) == wanted;

        const bool isLastBlock = isStopped;
        const float target = isLastBlock ? 0 : volume.load();
        // Falling from 1 to 0 over 4 samples gives a step of -0.25 and gains of 0.75, 0.5, 0.25
        // and 0.
        const float step = (target - gain_) / static_cast<float>(mix.size());
        for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += samples_[i] * (gain_ += step);
        gain_ = target;
        return hasMore && !isLastBlock;
    }

private:
    void Open() {
        file_.emplace(std::move(bytes_));
        if (*file_) resampler_ = SDL_NewAudioStream(AUDIO_F32SYS, 2, file_->Rate(), AUDIO_F32SYS, 2, kRate);
    }

    void DecodeMore() {
        std::array<float, 1024> block;
        std::size_t count = file_->Read(block);
        // When the read after rewinding is empty too, decoding ends; otherwise a looped clip
        // without samples would keep AddTo waiting forever.
        if (count == 0 && isLoop_) {
            file_->Rewind();
            count = file_->Read(block);
        }
        // SDL_AudioStreamPut returns 0 on success, so a failure ends decoding as the end of the
        // file does. The flush then releases what the resampler holds back.
        isDecoded_ = count == 0 ||
                     SDL_AudioStreamPut(resampler_, block.data(), static_cast<int>(count * sizeof(float)));
        if (isDecoded_) SDL_AudioStreamFlush(resampler_);
    }

    std::string bytes_;
    bool isLoop_;
    float gain_;
    std::optional<SoundFile> file_;
    SDL_AudioStream* resampler_ = nullptr;
    bool isDecoded_ = false;
    std::vector<float> samples_;
};

class Mixer::VoiceHandle final : public Playback {
public:
    explicit VoiceHandle(std::shared_ptr<Voice> voice) : voice_(std::move(voice)) {}
    ~VoiceHandle() override { voice_->isStopped = true; }

    void SetVolume(float volume) override { voice_->volume = volume; }

private:
    std::shared_ptr<Voice> voice_;
};

std::shared_ptr<AudioClip> Mixer::Load(const std::string& path) { return MeasureClip(resources_, path); }

std::unique_ptr<Playback> Mixer::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool isLoop) {
    auto bytes = clip ? resources_.Read(clip->path, Resources::Kind::sound) : std::nullopt;
    if (!bytes) return nullptr;
    auto voice = std::make_shared<Voice>(std::move(*bytes), volume, isLoop);
    const std::scoped_lock lock(mutex_);
    std::erase_if(started_, [](const auto& each) { return each.expired(); });
    started_.push_back(voice);
    // Until Mix takes the voice, the handle is its sole owner; dropped before that, the clip is
    // not heard.
    return std::make_unique<VoiceHandle>(std::move(voice));
}

void Mixer::Mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.f);
    if (isPaused_) return;
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& started : started_) {
            if (auto voice = started.lock()) voices_.push_back(std::move(voice));
        }
        started_.clear();
    }
    // Decoding happens after the lock is released, so Play does not wait for it.
    for (auto& voice : voices_) {
        if (!voice->AddTo(samples)) voice.reset();
    }
    std::erase(voices_, nullptr);
    for (float& sample : samples) sample = std::clamp(sample, -1.f, 1.f);
}

}  // namespace zimblora
