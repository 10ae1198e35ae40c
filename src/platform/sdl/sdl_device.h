#pragma once

#include <filesystem>

#include "platform/services/device.h"

namespace zimblora {

class SdlDevice final : public Device {
public:
    Platform GetPlatform() const override;
    std::string SystemLanguage() const override;
    std::string PackageName() const override { return "zimblora"; }
    // The link goes to the system as one argument. Anything but a page, a store or a letter is refused.
    void OpenUrl(const std::string& url) override;
    void StopMicrophone() override {}  // it is never opened

    static std::filesystem::path ProgramFolder();
    // Empty when the user has none, and none can be made.
    static std::filesystem::path UserDataFolder();
};

}  // namespace zimblora
