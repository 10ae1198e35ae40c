/*
 * Sends log lines to the current sink or, without one, to standard error.
 */
#include "platform/log.h"

#include <cstdio>

namespace zimblora::log {
namespace {

Sink currentSink;

}  // namespace

void Write(Kind kind, std::string_view line) {
    if (currentSink) return currentSink(kind, line);
    // Indexed by Kind, so the order has to match that enum.
    constexpr const char* kPrefixes[] = {"", "analytics: ", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(kind)], static_cast<int>(line.size()),
                 line.data());
}

void SetSink(Sink sink) { currentSink = std::move(sink); }

}  // namespace zimblora::log
