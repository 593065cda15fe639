/*
 * Appends time-stamped messages to one text file, which the first Log() call creates and which
 * then stays open for the rest of the run.
 */
#include "mdlDebug.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <memory>

namespace pneumora {

QString mdlDebug::logPath = QDir::temp().filePath(QStringLiteral("CorvaneAPI"));

namespace {

std::unique_ptr<QFile>& logfileApi() {
    static std::unique_ptr<QFile> file;
    return file;
}

} // namespace

QString mdlDebug::logFile() {
    return QDir(logPath).filePath(QStringLiteral("CorvaneAPI_Log.txt"));
}

void mdlDebug::Log(const QString& msg, const QObject* context) {
    Q_UNUSED(context)
    auto& file = logfileApi();
    // Tested on the object, not on success: after a failed open the file is not tried again, and
    // messages are dropped at the isOpen() check.
    if (!file) {
        QDir().mkpath(logPath);
        file = std::make_unique<QFile>(logFile());
        file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
        file->flush();
    }
    if (!file->isOpen()) {
        return;
    }
    QTextStream out(file.get());
    out << QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) << " [mdlDebug] \n " << msg
        << '\n';
    // Two buffers in order: the stream's text has to reach the file before the file can write it
    // out.
    out.flush();
    file->flush();
}

} // namespace pneumora
