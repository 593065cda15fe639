/*
 * Appends event invocations to a static list in memory while a static flag is on, and formats
 * durations, times of day and callback names as text for its entries.
 */
#include "EventDebugger.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace pneumora {

void EventDebugger::Loginvoke(const QString& eventTypeName, const QString& eventName,
                              const QString& callbackName, const QString& messageTypeName,
                              std::chrono::duration<double> duration) {
    if (!eventLogEnabled) {
        return;
    }
    // The hashes are cut down to int. Equal names give equal codes, but different names may share
    // one, so the full names are kept beside them.
    s_LoggedEvents.append({static_cast<int>(qHash(callbackName)), callbackName, eventTypeName, eventName,
                           messageTypeName, GetDuration(duration), GetTimestamp(),
                           static_cast<int>(qHash(eventTypeName))});
}

QString EventDebugger::GetDuration(std::chrono::duration<double> duration) {
    // A duration of 0.0015 s becomes 1.5, is printed as 1.50 and cut to "1.5ms". In the same way
    // 2.00 gives "2ms", and 10.00 gives "10ms", since only zeros at the very end are removed.
    const double ms = std::chrono::duration<double, std::milli>(duration).count();
    // At most two decimals, none trailing.
    return QLocale::c().toString(ms, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))) +
           QStringLiteral("ms");
}

// The time 09:05:07.120 gives "[09:05:07.1200000]".
QString EventDebugger::GetTimestamp(const QTime& time) {
    // Seven decimals of the second, as the log has always shown them; the clock gives milliseconds.
    return QStringLiteral("[%1%2]").arg(time.toString(QStringLiteral("HH:mm:ss.zzz")),
                                        QStringLiteral("0000"));
}

QString EventDebugger::GetCallbackName(const QString& className, const QString& methodName) {
    // An empty method name decides alone, even when a class is given.
    if (methodName.isEmpty()) {
        return QStringLiteral("No callback");
    }
    return className.isEmpty() ? methodName : className + QLatin1Char('.') + methodName;
}

} // namespace pneumora
