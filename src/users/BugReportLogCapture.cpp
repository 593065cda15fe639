#include "BugReportLogCapture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

namespace pneumora {

namespace {

QMutex& captureMutex() {
    static QMutex mutex;
    return mutex;
}

// The capture that records, and the handler that was there before the first one: a scene loaded anew
// brings its capture before the old scene's goes, and the newest one takes over without chaining to
// itself.
struct CaptureState {
    BugReportLogCapture* active = nullptr;
    QtMessageHandler original = nullptr;
};

CaptureState& state() {
    static CaptureState current;
    return current;
}

const char* typeName(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
        return "Debug";
    case QtInfoMsg:
        return "Info";
    case QtWarningMsg:
        return "Warning";
    case QtCriticalMsg:
        return "Error";
    case QtFatalMsg:
        return "Fatal";
    }
    return "Log";
}

} // namespace

BugReportLogCapture::BugReportLogCapture(const QString& folder, const QString& initLogMessage, bool debugLog,
                                         bool includeWarnings)
    : _includeWarnings(includeWarnings) {
    QDir().mkpath(folder);
    const QDateTime now = QDateTime::currentDateTime();
    _filePath = QDir(folder).filePath(
        QStringLiteral("log-%1.txt").arg(now.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    QFile file(_filePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(
            (initLogMessage + QLatin1Char('\n') + now.toString(Qt::ISODate) + QLatin1Char('\n')).toUtf8());
    }
    if (debugLog) {
        QMutexLocker lock(&captureMutex());
        if (state().active == nullptr) {
            state().original = qInstallMessageHandler(&BugReportLogCapture::handle);
        }
        state().active = this;
    }
}

BugReportLogCapture::~BugReportLogCapture() {
    QMutexLocker lock(&captureMutex());
    if (state().active != this) {
        return;
    }
    // The handler from before goes back only while ours is still the one installed: a handler installed
    // after ours has put its own predecessor back already, and ours must not bring back one that is gone.
    const QtMessageHandler current = qInstallMessageHandler(state().original);
    if (current != &BugReportLogCapture::handle) {
        qInstallMessageHandler(current);
    }
    state() = {};
}

void BugReportLogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    QtMessageHandler original = nullptr;
    {
        QMutexLocker lock(&captureMutex());
        if (state().active != nullptr) {
            state().active->append(type, message);
        }
        original = state().original;
    }
    if (original != nullptr) {
        original(type, context, message);
    } else {
        // The default handler: qInstallMessageHandler(nullptr) restores it for the next message.
        QTextStream(stderr) << qFormatLogMessage(type, context, message) << '\n';
    }
}

void BugReportLogCapture::append(QtMsgType type, const QString& message) {
    if (type == QtWarningMsg && !_includeWarnings) {
        return;
    }
    QFile file(_filePath);
    if (file.open(QIODevice::Append)) {
        file.write(QStringLiteral("%1 [%2] %3\n")
                       .arg(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz")),
                            QString::fromLatin1(typeName(type)), message)
                       .toUtf8());
    }
}

} // namespace pneumora
