#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace support {

// While it lives, every Qt warning, critical or fatal message (QML binding errors, uncaught exceptions that
// the frame loop logged, bad content) fails the running test with that message. A test that provokes one
// on purpose names it first with `expect`: the first message containing that text is then accepted once.
class FailOnWarnings {
public:
    FailOnWarnings();
    ~FailOnWarnings();
    FailOnWarnings(const FailOnWarnings&) = delete;
    FailOnWarnings& operator=(const FailOnWarnings&) = delete;

    void expect(const QString& part);
    // Every message containing that text is accepted, however often it comes: for the warnings that the
    // application writes as information in normal use.
    void tolerate(const QString& part);
    // Expected messages that have not come, forgotten from now on.
    QStringList takeUnmet();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList expected_;
    QStringList tolerated_;
    QtMessageHandler previous_;
    FailOnWarnings* outer_;
};

} // namespace support
