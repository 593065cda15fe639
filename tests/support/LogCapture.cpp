/*
 * Diverts Qt's warnings and worse into a list for as long as an object lives, with `active`
 * linking the static handler to that object. Debug and info lines go on to the earlier handler.
 */
#include "LogCapture.h"

namespace support {
namespace {

LogCapture* active = nullptr;

} // namespace

LogCapture::LogCapture()
    : previous_(qInstallMessageHandler(&LogCapture::handle))
    , outer_(active) {
    active = this;
}

LogCapture::~LogCapture() {
    active = outer_;
    qInstallMessageHandler(previous_);
}

// One warning must hold all the parts; parts spread over two warnings do not match.
bool LogCapture::contains(const QStringList& parts) const {
    for (const QString& warning : warnings_) {
        bool all = true;
        for (const QString& part : parts) {
            all = all && warning.contains(part);
        }
        if (all) {
            return true;
        }
    }
    return false;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        if (active->previous_ != nullptr) {
            active->previous_(type, context, message);
        }
        return;
    }
    active->warnings_.append(message);
}

} // namespace support
