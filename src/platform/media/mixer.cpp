/*
 * Plays clips by passing voices from Play to Mix through a linked list whose head changes by
 * atomic operations alone. Play reads the clip's bytes, pushes a weak pointer to the new voice and
 * returns the handle that owns it. Mix takes the whole list, sharing ownership from then on, adds
 * one block of each voice and drops the finished ones. Destroying the handle flags its voice,
 * which fades out over its next block, or is never heard if Mix had not taken it yet.
 */
#include "platform/media/mixer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/media/resampler.h"
#include "platform/media/sound_file.h"

namespace zimblora {
namespace {

// With no sound card nobody takes the started voices, so Play forgets those that have stopped now and then.
constexpr int kMostUnmixed = 64;
constexpr std::size_t kDecodedAtOnce = 1024;  // samples, for a clip of another rate

}  // namespace

class Mixer::Voice {
public:
    Voice(std::string bytes, float startVolume, bool isLoop)
        : volume(startVolume), bytes_(std::move(bytes)), isLoop_(isLoop), gain_(startVolume) {}

    std::atomic<float> volume;
    std::atomic<bool> isStopped = false;

    // Returns false once the voice is over. The volume glides across the block, so that no change clicks.
    bool AddTo(std::span<float> mix) {
        // The file is opened by the first mix, not by Play; the empty optional marks that this is
        // still to come.
        if (!file_) Open();
        if (!*file_) return false;
        samples_.resize(mix.size());
        const std::size_t count = resampler_ ? Resample(samples_) : Decode(samples_);
        std::fill(samples_.begin() + static_cast<std::ptrdiff_t>(count), samples_.end(), 0.f);

        // Read once, so that the fade to nothing and the voice's end fall in the same block even
        // if the handle goes meanwhile.
        const bool isLastBlock = isStopped;
        const float target = isLastBlock ? 0 : volume.load();
        const float step = (target - gain_) / static_cast<float>(mix.size());
        for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += samples_[i] * (gain_ += step);
        gain_ = target;
        return count == mix.size() && !isLastBlock;
    }

private:
    void Open() {
        file_.emplace(std::move(bytes_));
        if (*file_ && file_->Rate() != kRate) resampler_.emplace(file_->Rate(), kRate);
    }

    // At the file's rate, and round again without a gap for a loop.
    std::size_t Decode(std::span<float> samples) {
        std::size_t count = 0;
        while (count < samples.size()) {
            std::size_t read = file_->Read(samples.subspan(count));
            // Only one rewind is tried: if it yields nothing either, as after damage, even a loop
            // ends, or this would spin forever.
            if (read == 0 && isLoop_) {
                file_->Rewind();
                read = file_->Read(samples.subspan(count));
            }
            if (read == 0) break;
            count += read;
        }
        return count;
    }

    std::size_t Resample(std::span<float> samples) {
        std::array<float, kDecodedAtOnce> decoded;
        while (!isDecoded_ && resampler_->Ready() < samples.size()) {
            const std::size_t count = Decode(decoded);
            resampler_->Put(std::span(decoded).first(count));
            // A short count means the sound has ended. End then lets out the last frames the
            // filter holds back, and the flag keeps it from being called twice.
            isDecoded_ = count < decoded.size();
            if (isDecoded_) resampler_->End();
        }
        return resampler_->Get(samples);
    }

    std::string bytes_;
    bool isLoop_;
    float gain_;
    std::optional<SoundFile> file_;
    std::optional<Resampler> resampler_;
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

// One of the voices that Mix has yet to take. Only while its handle lives is there anything to take.
struct Mixer::Started {
    std::weak_ptr<Voice> voice;
    Started* next = nullptr;
};

Mixer::~Mixer() {
    std::vector<std::shared_ptr<Voice>> untaken;
    TakeStarted(untaken);
}

std::shared_ptr<AudioClip> Mixer::Load(const std::string& path) { return MeasureClip(resources_, path); }

std::unique_ptr<Playback> Mixer::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool isLoop) {
    auto bytes = clip ? resources_.Read(clip->path, Resources::Kind::sound) : std::nullopt;
    if (!bytes) return nullptr;
    auto voice = std::make_shared<Voice>(std::move(*bytes), volume, isLoop);
    // An empty list shows that everything pushed was taken, so the count starts afresh.
    if (!started_.load()) unmixed_ = 0;
    // Only voices whose handle still lives go back on the list: if 10 of the 64 do, the count
    // becomes 11 with the new one.
    if (++unmixed_ > kMostUnmixed) {
        std::vector<std::shared_ptr<Voice>> sounding;
        TakeStarted(sounding);
        for (const auto& each : sounding) Hand(each);
        unmixed_ = static_cast<int>(sounding.size()) + 1;
    }
    Hand(voice);
    return std::make_unique<VoiceHandle>(std::move(voice));
}

void Mixer::Mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.f);
    if (isPaused_) return;
    TakeStarted(voices_);
    for (auto& voice : voices_) {
        if (!voice->AddTo(samples)) voice.reset();
    }
    std::erase(voices_, nullptr);
    for (float& sample : samples) sample = std::clamp(sample, -1.f, 1.f);
}

void Mixer::Hand(std::weak_ptr<Voice> voice) {
    auto* started = new Started{.voice = std::move(voice), .next = started_.load()};
    // A failed exchange writes the present head into `next`, so the retry needs no body.
    while (!started_.compare_exchange_weak(started->next, started)) {
    }
}

void Mixer::TakeStarted(std::vector<std::shared_ptr<Voice>>& voices) {
    for (Started* started = started_.exchange(nullptr); started;) {
        if (auto voice = started->voice.lock()) voices.push_back(std::move(voice));
        // Steps on before the delete, since the node itself holds the link.
        delete std::exchange(started, started->next);
    }
}

}  // namespace zimblora
