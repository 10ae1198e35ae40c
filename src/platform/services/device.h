#pragma once

#include <string>

namespace zimblora {

// What a backend asks of the operating system.
class Device {
public:
    enum class Platform { desktop, android, ios };

    virtual ~Device() = default;

    virtual Platform GetPlatform() const = 0;
    // In English, such as "Russian" or "ChineseSimplified"; "Unknown" when the system does not say.
    virtual std::string SystemLanguage() const = 0;
    virtual std::string PackageName() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void StopMicrophone() = 0;
};

// The English name of a language's ISO 639-1 code, such as "Russian" for "ru"; the code itself when unknown.
std::string LanguageName(std::string_view code);

// A page, a store or a letter. A banner's link comes from the network, and the system would as gladly open a
// local program.
bool IsOpenableLink(std::string_view url);

}  // namespace zimblora
