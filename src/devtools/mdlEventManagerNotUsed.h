#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

namespace pneumora {

// The older event manager keyed by event names, kept beside the typed buses; only its two test
// components use it, and they are in no scene.
class mdlEventManagerNotUsed {
public:
    using Listener = std::function<void()>;
    // A listener's identity: a callable cannot be compared, so the listen call hands out a handle, and the
    // same handle removes the listener again. 0 is never handed out.
    using ListenerHandle = quint64;

    static ListenerHandle StartListening(const QString& eventName, Listener callBack);
    // Registered under the name and under the name qualified by the target's name, tag and layer, with
    // one handle for both; 0 for a missing target.
    static ListenerHandle StartListening(const QString& eventName, const QObject* target, Listener callBack);
    // Removes the listener from that name when the name is known; its other name keeps it.
    static void StopListening(const QString& eventName, ListenerHandle handle);
    static void StopAll();
    static void SendEvent(const QString& eventName, double delay = 0, const QObject* sender = nullptr);
    // Sends every registered name that carries all of the filter's "name:…;tag:…;layer:…" parts.
    static void SendEvent(const QString& eventName, const QString& filter, double delay,
                          const QObject* sender);

    static void SetData(const QString& eventName, const QVariant& data) { dataStorage()[eventName] = data; }
    static QVariant GetData(const QString& eventName) { return dataStorage().value(eventName); }
    // The stored value as that type; 0, false, an empty text or none when there is none or it does not
    // convert.
    static float GetFloat(const QString& eventName);
    static int GetInt(const QString& eventName);
    static bool GetBool(const QString& eventName);
    static QString GetString(const QString& eventName);
    static QObject* GetSceneObject(const QString& eventName);
    static const QObject* GetSender(const QString& eventName) { return sender().value(eventName); }
    static bool IsPaused(const QString& eventName) { return paused().value(eventName, true); }
    static void PauseListening(bool pause = true);
    static void PauseListening(const QString& eventName, bool pause = true);
    static bool IsListening() { return !events().isEmpty(); }
    static void ClearData();

    // The qualified name of a target ("__##name##…##__##tag##…##__##layer##…##").
    static QString QualifiedName(const QString& eventName, const QObject* target);

private:
    struct Entry {
        ListenerHandle handle = 0;
        Listener callBack;
    };
    static QHash<QString, QList<Entry>>& events();
    static ListenerHandle add(const QString& eventName, ListenerHandle handle, Listener callBack);
    static QHash<QString, QVariant>& dataStorage();
    static QHash<QString, const QObject*>& sender();
    static QHash<QString, bool>& paused();
    static void invoke(const QString& eventName, double delay);
};

} // namespace pneumora
