/*
 * Plays voices, effects and music through one list of accepted clips. Play loads a clip, lists it
 * and either starts it or leaves it waiting, as GetTimeToPlay decides. A started clip that does
 * not loop passes through two routines, one counting its delay and one its length, and
 * OnPlayComplete then drops the entry and lets waiting ones start. The routines hold Refs and test
 * them after waiting, because an entry may leave the list in the meantime. Queue times are
 * reckoned on fixedTime, the routines' waits on realTime.
 */
#include "framework/audio/audio_controller.h"

#include "framework/config/config_main.h"

namespace zimblora {
namespace {

std::string VoiceResource(const std::string& name) {
    return "Sounds/Voice/" + ConfigMain::CurrentLanguage() + "/" + name;
}

std::string EffectResource(SOUND_TYPE type) {
    return "Sounds/Effects/" + SoundDefines::GetSoundStrByType(type);
}

float LengthOf(const std::string& resource) {
    const auto clip = engine().speaker.Load(resource);
    return clip ? clip->length : 0;
}

float TableVolume(const PlaySoundClass::Id& id) {
    switch (id.selfAudioType) {
        case PlaySoundClass::AUDIO_TYPE::music: return MusicDefine::GetVolume(id.selfMusicType);
        case PlaySoundClass::AUDIO_TYPE::sound: return SoundDefines::GetVolume(id.selfSoundType);
        default: return VoiceDefines::GetVolume();
    }
}

// The delay counts in full even after the clip has begun.
float RemainingTime(const PlaySoundClass& entry) {
    // A clip of 3 seconds with a delay of 1 that began 2 seconds ago has 3 + 1 - 2 = 2 left. A
    // loop never records its beginning, so it stays at length plus delay.
    const double played = entry.HasBegun() ? engine().clock.fixedTime - entry.timePlayBegin : 0;
    return entry.Length() + entry.delay - static_cast<float>(played);
}

}  // namespace

AudioController& AudioController::Instance() {
    return instance ? *instance : NewObject("AudioController").Add<AudioController>();
}

void AudioController::OnCreate() {
    engine().device.StopMicrophone();
    object().KeepAcrossScenes();
    instance = this;
}

std::string AudioController::GetVoicePath(const std::string& voiceStr) {
    return VoiceResource(voiceStr + "-" + ConfigMain::CurrentLanguage());
}

float AudioController::PlayVoice(VOICE_TYPE type, const PlayOptions& options) {
    return PlayVoice(VoiceResource(VoiceDefines::GetVoiceStrByType(type)), type, options);
}

float AudioController::PlayVoice(const std::string& voiceStr, const PlayOptions& options) {
    return PlayVoice(GetVoicePath(voiceStr), VOICE_TYPE::ALL, options);
}

float AudioController::PlayVoice(const std::string& resourceStr, VOICE_TYPE type,
                                 const PlayOptions& options) {
    return ConfigMain::IsPlayVoice() && isCanPlayVoice ? Play(resourceStr, type, options) : 0;
}

float AudioController::PlaySoundEffect(SOUND_TYPE type, const PlayOptions& options) {
    return ConfigMain::IsPlaySfx() && isCanPlaySfx ? Play(EffectResource(type), type, options) : 0;
}

void AudioController::PlayMusic(MUSIC_TYPE type, float volume) {
    if (!ConfigMain::IsPlayMusic()) return;
    Play("Sounds/Music/" + MusicDefine::GetMusicStrByType(type), type, {.volume = volume, .isLoop = true});
}

float AudioController::Play(const std::string& resourceStr, Id id, const PlayOptions& options) {
    auto clip = engine().speaker.Load(resourceStr);
    if (!clip) {
        log::Error(resourceStr);
        return 0;
    }
    // The entry joins the list before its wait is reckoned, since GetTimeToPlay finds its place by
    // address. A std::list keeps that address valid while other entries come and go.
    PlaySoundClass& entry = listPlaySound.emplace_back(id);
    entry.audioPath = resourceStr;
    entry.isAddToStack = options.isAddToStack;
    entry.delay = options.delay;
    entry.volume = options.volume == 1 ? TableVolume(id) : options.volume;
    entry.isLoop = options.isLoop;
    entry.timeAdded = engine().clock.fixedTime;
    entry.audioSource = object().Add<AudioSource>();
    entry.audioSource->clip = std::move(clip);
    entry.audioSource->loop = entry.isLoop;
    entry.audioSource->SetVolume(entry.volume);

    // The entry stays listed but unstarted until PlayNext reaches it. Behind 2 seconds of sound, a
    // clip of 3 with a delay of 0.5 returns 5.5.
    if (const float wait = GetTimeToPlay(entry); wait != 0) return wait + entry.Length() + entry.delay;
    Start(entry);
    return entry.Length();
}

// A waiting clip follows the longest clip of its channel that did not wait, and every waiting clip before it.
float AudioController::GetTimeToPlay(const PlaySoundClass& sound) const {
    if (!sound.isAddToStack) return 0;
    // Clips side by side count by their maximum, queued ones by their sum: with 2 and 5 seconds
    // left on the channel's unqueued clips and 1 and 3 on earlier queued ones of any channel, the
    // wait is 5 + 4 = 9.
    float longest = 0;
    float queued = 0;
    bool isBefore = true;
    for (const PlaySoundClass& entry : listPlaySound) {
        // This turns false at the clip itself, so neither it nor later queued ones count.
        isBefore &= &entry != &sound;
        if (entry.startFadeOut) continue;
        if (entry.isAddToStack) {
            if (isBefore) queued += RemainingTime(entry);
        } else if (entry.id.selfAudioType == sound.id.selfAudioType) {
            longest = std::max(longest, RemainingTime(entry));
        }
    }
    return longest + queued;
}

void AudioController::Start(PlaySoundClass& sound) {
    // PlayWaiting may come to an entry again during its delay; the flag keeps it from being
    // started twice.
    if (std::exchange(sound.isStarted, true)) return;
    StartRoutine(PlaySoundWithDelay(sound.delay, sound, {this, &AudioController::OnPlayComplete}));
}

Routine AudioController::PlaySoundWithDelay(float delay, Ref<PlaySoundClass> sound, AudioCallback callback) {
    const double end = engine().clock.realTime + delay;
    // At least one frame passes even with no delay, so the clip begins after Play has returned.
    do co_await NextFrame{};
    while (engine().clock.realTime < end);

    if (!sound) co_return;
    // The fade comes before this clip is marked as begun, so CURRENT passes over it and takes only
    // voices already playing.
    if (sound->id.selfAudioType == AUDIO_TYPE::voice)
        FadeAudioByType(VOICE_TYPE::ALL, {.fadeStatus = FADE_STATUS::CURRENT});
    PlaySoundWithCallback(*sound, callback);
}

void AudioController::PlaySoundWithCallback(PlaySoundClass& sound, const AudioCallback& callback) {
    sound.audioSource->Play();
    // A loop gets no end timer, so it stays listed until something else removes it.
    if (sound.isLoop) return;
    sound.timePlayBegin = engine().clock.fixedTime;
    StartRoutine(DelayedCallback(sound.audioSource, sound.Length(), callback));
}

Routine AudioController::DelayedCallback(Ref<AudioSource> source, float time, AudioCallback callback) {
    const double end = engine().clock.realTime + time;
    do co_await NextFrame{};
    while (source && engine().clock.realTime < end);
    if (source) callback(*source);
}

void AudioController::OnPlayComplete(const AudioSource& source) {
    // This runs at the end of a clip and also at the end of a fade-out; whichever comes first
    // removes the entry.
    listPlaySound.remove_if([&](const PlaySoundClass& entry) { return entry.audioSource.Is(source); });
    PlayWaiting();
}

// A waiting clip may have stood behind one of the other channel.
void AudioController::PlayWaiting() {
    PlayNext(AUDIO_TYPE::voice);
    PlayNext(AUDIO_TYPE::sound);
}

void AudioController::PlayNext(AUDIO_TYPE audioType) {
    for (PlaySoundClass& entry : listPlaySound) {
        // A fading clip no longer holds up the ones queued behind it.
        if (!entry.isAddToStack || entry.startFadeOut || entry.id.selfAudioType != audioType) continue;
        // Only the first waiting clip of the channel is considered, so the queue keeps its order
        // even if a later one could go.
        if (GetTimeToPlay(entry) == 0) Start(entry);
        return;
    }
}

bool AudioController::IsListed(Id id) const {
    return std::ranges::any_of(listPlaySound,
                               [&](const PlaySoundClass& entry) { return id.Covers(entry.id); });
}

bool AudioController::IsVoicePlayNow(VOICE_TYPE type) const {
    return std::ranges::any_of(listPlaySound, [&](const PlaySoundClass& entry) {
        return entry.HasBegun() && Id(type).Covers(entry.id);
    });
}

bool AudioController::IsVoicePlayNow(const std::string& path) const {
    return std::ranges::any_of(listPlaySound, [&](const PlaySoundClass& entry) {
        return entry.HasBegun() && entry.id.selfAudioType == AUDIO_TYPE::voice && entry.audioPath == path;
    });
}

float AudioController::GetVoiceLength(const std::string& voiceStr) const {
    return ConfigMain::IsPlayVoice() ? LengthOf(VoiceResource(voiceStr)) : 0;
}

float AudioController::GetVoiceLength(VOICE_TYPE type) const {
    return GetVoiceLength(VoiceDefines::GetVoiceStrByType(type));
}

float AudioController::GetSoundLength(SOUND_TYPE type) const {
    return ConfigMain::IsPlaySfx() ? LengthOf(EffectResource(type)) : 0;
}

float AudioController::GetSoundPlayEnd(SOUND_TYPE type) const {
    // With several matches the last accepted one counts. Begun at 10 with a length of 3, it gives
    // 2 at time 11; with no match the result is 0.
    double end = 0;
    for (const PlaySoundClass& entry : listPlaySound) {
        if (entry.id == type)
            end = (entry.HasBegun() ? entry.timePlayBegin : entry.timeAdded + entry.delay) + entry.Length();
    }
    return static_cast<float>(std::max(end - engine().clock.fixedTime, 0.0));
}

float AudioController::GetVoicesPlayEnd() const {
    // This unlisted probe takes the place of the next voice, so the whole queue counts as before
    // it. It has no audio source, which its destructor allows for.
    PlaySoundClass next(VOICE_TYPE::ALL);
    next.isAddToStack = true;
    return GetTimeToPlay(next);
}

void AudioController::SetAllow(std::string_view method, float delay) {
    // A delayed switch goes through Invoke by name; an immediate one first cancels a pending call
    // of that name, then runs.
    if (delay != 0) return Invoke(method, delay);
    CancelInvoke(method);
    Hear({.name = method});
}

}  // namespace zimblora
