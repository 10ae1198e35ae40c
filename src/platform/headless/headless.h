#pragma once

#include <set>

#include "platform/engine.h"

namespace zimblora {

// Its textures have their images' true sizes, and no pixels.
class HeadlessGraphics final : public Graphics {
public:
    std::shared_ptr<Texture> Decode(std::string_view bytes) override;
    std::shared_ptr<Texture> MakeTexture(int width, int height) override;
    void Write(Texture&, int, int, int, std::span<const std::uint8_t>) override {}
};

// Its clips have their true lengths, and make no sound. Each is decoded the first time it plays, into nothing
// and as the mixer would, so that damage that a player would meet shows in a test.
class HeadlessSpeaker final : public Speaker {
public:
    explicit HeadlessSpeaker(const Resources& resources) : resources_(resources) {}

    std::function<void(const AudioClip&)> onStart;
    std::function<void(const AudioClip&)> onStop;  // when the game lets go of the playback

    std::shared_ptr<AudioClip> Load(const std::string& path) override;
    std::unique_ptr<Playback> Play(const std::shared_ptr<AudioClip>& clip, float volume,
                                   bool isLoop) override;

private:
    const Resources& resources_;
    std::set<std::string> decoded_;
};

class HeadlessDevice final : public Device {
public:
    Platform platform = Platform::desktop;
    std::string systemLanguage = "English";
    std::string packageName = "com.quendrik.zimblora";
    std::vector<std::string> openedUrls;

    Platform GetPlatform() const override { return platform; }
    std::string SystemLanguage() const override { return systemLanguage; }
    std::string PackageName() const override { return packageName; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void StopMicrophone() override {}
};

// Everything that an engine needs, with no display, sound card or files of its own.
struct Headless {
    Headless(Vec2 screenSize, std::string resourceFolder)
        : screen{screenSize}, resources(std::move(resourceFolder)) {}
    Headless(const Headless&) = delete;

    // Whoever wants pictures hands in a Graphics that keeps pixels, and likewise for sound.
    Services GetServices(Graphics* realGraphics = nullptr, Speaker* realSpeaker = nullptr) {
        return {resources,
                realGraphics ? *realGraphics : graphics,
                realSpeaker ? *realSpeaker : speaker,
                device,
                preferences,
                screen,
                settings};
    }

    Screen screen;
    Resources resources;
    HeadlessGraphics graphics;
    HeadlessSpeaker speaker{resources};
    HeadlessDevice device;
    Preferences preferences;
    Settings settings;
};

}  // namespace zimblora
