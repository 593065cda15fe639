#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace support {

// Collects the warnings and errors that Qt's logging receives while it lives, so a test can check that
// bad input was reported (and by what line) without the output reaching the console.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Warnings, criticals and fatals, in order; debug and info lines are passed on.
    const QStringList& warnings() const { return warnings_; }

    // Whether some warning contains every one of the given parts.
    bool contains(const QStringList& parts) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList warnings_;
    QtMessageHandler previous_;
    LogCapture* outer_;
};

} // namespace support
