#pragma once

#include <string>

namespace zimblora {

// What whoever ships the game may set. All are empty by default.
struct Settings {
    std::string promotionUrl;
    std::string supportAddress;
    std::string vkUrl;
    std::string facebookUrl;
    std::string analyticsKey;
    std::string analyticsKeyEn;
};

}  // namespace zimblora
