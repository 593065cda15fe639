/*
 * Turns Qt log messages into Google Test failures through a process-wide message handler. The
 * handler is a static function, so it reaches the current guard through `active`; each guard
 * remembers the one before it, and guards must therefore end in reverse order of their creation.
 */
#include "FailOnWarnings.h"

#include <gtest/gtest.h>
#include <utility>

namespace support {
namespace {

FailOnWarnings* active = nullptr;

} // namespace

FailOnWarnings::FailOnWarnings()
    : previous_(qInstallMessageHandler(&FailOnWarnings::handle))
    , outer_(active) {
    active = this;
}

FailOnWarnings::~FailOnWarnings() {
    qInstallMessageHandler(previous_);
    active = outer_;
}

void FailOnWarnings::expect(const QString& part) {
    expected_.append(part);
}

void FailOnWarnings::tolerate(const QString& part) {
    tolerated_.append(part);
}

QStringList FailOnWarnings::takeUnmet() {
    return std::exchange(expected_, {});
}

void FailOnWarnings::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A nested guard's previous handler is this same function; the outer guard would only repeat it.
    if (active->previous_ != nullptr && active->previous_ != &FailOnWarnings::handle) {
        active->previous_(type, context, message);
    }
    if (type == QtDebugMsg || type == QtInfoMsg) {
        return;
    }
    // An expectation is used up by one message, so the same text expected twice accepts two.
    // Expectations come before tolerated texts, otherwise a message matching both would leave its
    // expectation unmet.
    for (qsizetype index = 0; index < active->expected_.size(); ++index) {
        if (message.contains(active->expected_.at(index))) {
            active->expected_.removeAt(index);
            return;
        }
    }
    for (const QString& part : active->tolerated_) {
        if (message.contains(part)) {
            return;
        }
    }
    ADD_FAILURE() << "Unexpected log message: " << message.toStdString();
}

} // namespace support
