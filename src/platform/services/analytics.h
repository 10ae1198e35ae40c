#pragma once

#include <string>

#include "platform/log.h"

namespace zimblora {

// Events stay on the device: each is one line of the log. The key is never written anywhere.
class Analytics {
public:
    void Start(std::string key) { key_ = std::move(key); }
    const std::string& Key() const { return key_; }
    void LogEvent(std::string_view name) const { log::Write(log::Kind::analytics, name); }

private:
    std::string key_;
};

}  // namespace zimblora
