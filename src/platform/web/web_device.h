#pragma once

#include "platform/services/device.h"

namespace zimblora {

class WebDevice final : public Device {
public:
    Platform GetPlatform() const override;
    std::string SystemLanguage() const override;
    std::string PackageName() const override { return "zimblora"; }
    // In a new tab. Anything but a page, a store or a letter is refused.
    void OpenUrl(const std::string& url) override;
    void StopMicrophone() override {}  // it is never opened
};

}  // namespace zimblora
