#pragma once

#include <QList>
#include <QString>
#include <QTime>
#include <chrono>
#include <functional>

namespace pneumora {

// The event buses' debugger: its log is off and nothing switches it on, so the buses' hooks do nothing.
// Kept, with its formatting, for a developer who wants to record the invocations of one bus.
class EventDebugger {
public:
    struct EventLog {
        int m_CallbackHashCode = 0;
        QString m_CallbackName, m_EventTypeName, m_EventName, m_MessageTypeName, m_Duration, m_Timestamp;
        int m_EventTypeHashCode = 0;
    };

    static inline bool eventLogEnabled = false;
    static inline QList<EventLog> s_LoggedEvents;

    // An invocation of `callbackName` for the event `eventName` of `eventTypeName`, when the log is on.
    static void Loginvoke(const QString& eventTypeName, const QString& eventName, const QString& callbackName,
                          const QString& messageTypeName, std::chrono::duration<double> duration);
    static void LogSubscribe() {}
    static void LogUnsubscribe() {}

    static QString GetDuration(std::chrono::duration<double> duration);
    static QString GetTimestamp(const QTime& time = QTime::currentTime());
    static QString GetCallbackName(const QString& className, const QString& methodName);
};

} // namespace pneumora
