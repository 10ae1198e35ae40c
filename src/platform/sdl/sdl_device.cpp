#include "platform/sdl/sdl_device.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/log.h"

namespace zimblora {
namespace {

// A banner's link comes from the network, and the system would as gladly open a local program.
constexpr std::string_view kLinkKinds[] = {"https://", "http://", "market://", "mailto:"};

constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},         {"en", "English"},       {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},        {"fi", "Finnish"},       {"fo", "Faroese"},    {"fr", "French"},
    {"he", "Hebrew"},        {"hr", "SerboCroatian"}, {"hu", "Hungarian"},  {"id", "Indonesian"},
    {"is", "Icelandic"},     {"it", "Italian"},       {"ja", "Japanese"},   {"ko", "Korean"},
    {"lt", "Lithuanian"},    {"lv", "Latvian"},       {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},       {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sr", "SerboCroatian"}, {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"zh", "Chinese"}};

template <class T>
auto Owned(T* fromSdl) {
    return std::unique_ptr<T, void (*)(void*)>(fromSdl, SDL_free);
}

std::filesystem::path TakePath(char* fromSdl) {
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
    if (!preferred || !preferred->language) return "Unknown";
    for (const auto& [code, name] : kLanguages) {
        if (code == preferred->language) return name;
    }
    return preferred->language;
}

void SdlDevice::OpenUrl(const std::string& url) {
    if (url.empty()) return;  // its setting was left out
    const bool isLink = std::ranges::any_of(kLinkKinds, [&](auto kind) { return url.starts_with(kind); });
    if (!isLink || SDL_OpenURL(url.c_str()) != 0) log::Error("Cannot open the link " + url);
}

std::filesystem::path SdlDevice::ProgramFolder() { return TakePath(SDL_GetBasePath()); }

std::filesystem::path SdlDevice::UserDataFolder() { return TakePath(SDL_GetPrefPath("", "zimblora")); }

}  // namespace zimblora
