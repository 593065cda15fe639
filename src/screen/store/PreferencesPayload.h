#pragma once

#include <QString>

namespace pneumora {

// Payload of the preference actions that analytics reports: which preference and its new value
// ("language", "de").
struct PreferencesPayload {
    QString Type;
    QString Value;

    friend bool operator==(const PreferencesPayload&, const PreferencesPayload&) = default;
};

} // namespace pneumora
