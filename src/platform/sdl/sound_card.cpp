/*
 * Opens the sound device on a thread of its own, after which SDL pulls sound out of the mixer by
 * calling Feed. The mixer must outlive the card, as both threads use it by reference.
 */
#include "platform/sdl/sound_card.h"

#include <SDL.h>

#include "platform/log.h"

namespace zimblora {
namespace {

constexpr Uint16 kBlockFrames = 1024;  // 32 ms

// SDL counts in bytes: 1024 stereo frames are 1024 * 2 * 4 = 8192 bytes, which reach the mixer as
// 2048 floats.
void Feed(void* mixer, Uint8* block, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(block), bytes / sizeof(float)});
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// With no card, ALSA prints a dozen lines of its own. It stays loaded, or it would forget the handler.
void HushAlsa() {
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

}  // namespace

// device_ is declared before opening_, so it is already zero when the thread starts and may write
// it.
SoundCard::SoundCard(Mixer& mixer) : opening_([this, &mixer] { Open(mixer); }) {}

SoundCard::~SoundCard() {
    // Joined first, since until then the other thread may still be writing device_.
    opening_.join();
    if (device_) SDL_CloseAudioDevice(device_);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::Open(Mixer& mixer) {
    const SDL_AudioSpec wanted{.freq = Mixer::kRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBlockFrames,
                               .callback = Feed,
                               .userdata = &mixer};
    HushAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device_ = SDL_OpenAudioDevice(nullptr, false, &wanted, nullptr, 0);
    SDL_TLSCleanup();  // this thread is not SDL's own
    if (!device_) return log::Info("There is no sound device, so the game is silent");
    // SDL opens a device paused, so Feed is not called before this.
    SDL_PauseAudioDevice(device_, false);
}

}  // namespace zimblora
