#pragma once

#include <QString>
#include <QtGlobal>

namespace pneumora {

// Keeps the application's log in a file for the bug report: a header with the date and time and the first
// line ("Version ..."), then, when recording, every later log line with its time and type (warnings only
// when asked). Lines may come from any thread and are appended one at a time. One capture at a time;
// the messages still go on to the handler that was there before.
class BugReportLogCapture {
public:
    BugReportLogCapture(const QString& folder, const QString& initLogMessage, bool debugLog,
                        bool includeWarnings);
    ~BugReportLogCapture();
    BugReportLogCapture(const BugReportLogCapture&) = delete;
    BugReportLogCapture& operator=(const BugReportLogCapture&) = delete;

    const QString& FilePath() const { return _filePath; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void append(QtMsgType type, const QString& message);

    QString _filePath;
    bool _includeWarnings;
};

} // namespace pneumora
