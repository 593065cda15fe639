/*
 * Turns mode names into failure modes and keeps at most one failure per route, which DevServer
 * looks up for each request.
 */
#include "DevServerFailures.h"

#include <array>
#include <utility>

namespace devserver {

bool DevServerFailures::parseMode(const QString& name, FailureMode& mode) {
    // Names match exactly, case included; if none does, mode keeps the caller's value.
    static const std::array<std::pair<const char*, FailureMode>, 6> names = {{
        {"none", FailureMode::None},
        {"slow", FailureMode::Slow},
        {"silent", FailureMode::Silent},
        {"refuse", FailureMode::Refuse},
        {"junk", FailureMode::Junk},
        {"error", FailureMode::Error},
    }};
    for (const auto& [text, value] : names) {
        if (name == QLatin1String(text)) {
            mode = value;
            return true;
        }
    }
    return false;
}

void DevServerFailures::set(const QString& route, Failure failure) {
    // None is stored as no entry, since of() gives a default Failure for a missing route.
    if (failure.mode == FailureMode::None) {
        m_failures.remove(route);
    } else {
        m_failures.insert(route, failure);
    }
}

} // namespace devserver
