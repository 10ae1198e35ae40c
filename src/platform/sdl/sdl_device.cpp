/*
 * Answers questions about the system through SDL and passes links on to it. What SDL allocates
 * goes through Owned, which frees it with SDL_free once it has been copied into a C++ value.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/log.h"

namespace zimblora {
namespace {

template <class T>
auto Owned(T* fromSdl) {
    return std::unique_ptr<T, void (*)(void*)>(fromSdl, SDL_free);
}

std::filesystem::path TakePath(char* fromSdl) {
    // A null from SDL becomes an empty path.
    const auto text = Owned(fromSdl);
    return text ? text.get() : "";
}

}  // namespace

Device::Platform SdlDevice::GetPlatform() const {
    const std::string_view name = SDL_GetPlatform();
    return name == "Android" ? Platform::android : name == "iOS" ? Platform::ios : Platform::desktop;
}

std::string SdlDevice::SystemLanguage() const {
    const auto preferred = Owned(SDL_GetPreferredLocales());
    // The list runs from the most preferred language to an entry whose language is null, so an
    // empty list also gives "Unknown".
    return preferred && preferred->language ? LanguageName(preferred->language) : "Unknown";
}

void SdlDevice::OpenUrl(const std::string& url) {
    if (url.empty()) return;  // its setting was left out
    if (!IsOpenableLink(url) || SDL_OpenURL(url.c_str()) != 0) log::Error("Cannot open the link " + url);
}

std::filesystem::path SdlDevice::ProgramFolder() { return TakePath(SDL_GetBasePath()); }

std::filesystem::path SdlDevice::UserDataFolder() { return TakePath(SDL_GetPrefPath("", "zimblora")); }

}  // namespace zimblora
