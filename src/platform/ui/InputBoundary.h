#pragma once

#include <QObject>
#include <functional>

namespace platform {

// Runs work that an input event started (a click, a drag): an exception is logged with where and who,
// reported by the frame loop when there is one, and goes no further, never through Qt.
void runAtInputBoundary(const char* where, const QObject* who, const std::function<void()>& work);

} // namespace platform
