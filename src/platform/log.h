#pragma once

#include <functional>
#include <string_view>

namespace zimblora::log {

enum class Kind {
    info,
    analytics,  // the line is the event's name
    warning,    // the code asked for a name that the scene or the art lacks
    error,
};

void Write(Kind kind, std::string_view line);
inline void Info(std::string_view line) { Write(Kind::info, line); }
inline void Warning(std::string_view line) { Write(Kind::warning, line); }
inline void Error(std::string_view line) { Write(Kind::error, line); }

// Lines go to standard error until a sink takes them; an empty sink gives them back.
using Sink = std::function<void(Kind, std::string_view)>;
void SetSink(Sink sink);

}  // namespace zimblora::log
