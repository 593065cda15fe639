#pragma once

#include <QString>

class QObject;

namespace pneumora {

// A plain text log for debugging sessions: "CorvaneAPI_Log.txt" in the folder CorvaneAPI of the
// temporary folder, replaced at its first use in a run and flushed after every line.
class mdlDebug {
public:
    static void Log(const QString& msg, const QObject* context = nullptr);
    // Where the log goes; changing it takes effect before the first line only.
    static QString logPath;
    static QString logFile();
};

} // namespace pneumora
