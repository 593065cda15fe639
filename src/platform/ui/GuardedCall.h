#pragma once

#include <QObject>
#include <functional>

namespace platform {

// Runs work that Qt called into (a click, a scheduled call, a send from QML): an exception is logged with
// where and who, reported by the frame loop when there is one, and goes no further, never through Qt.
void runGuarded(const char* where, const QObject* who, const std::function<void()>& work);

} // namespace platform
