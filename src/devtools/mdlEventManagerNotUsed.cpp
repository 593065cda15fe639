/*
 * Sends events by name to registered callbacks, at once or after a delay, and keeps a value and a
 * last sender per name. Four static tables keyed by event name hold the state: listeners, data,
 * senders and pause flags. Registration goes through add(), which also creates the pause flag;
 * sending goes through invoke(), which checks that flag before it calls anyone. A listener bound
 * to a target is stored under a second, qualified name as well, and the filtered SendEvent()
 * searches those names.
 */
#include "mdlEventManagerNotUsed.h"

#include <QDebug>
#include <QTimer>

namespace pneumora {

QHash<QString, QList<mdlEventManagerNotUsed::Entry>>& mdlEventManagerNotUsed::events() {
    // Function-local, so the table is built at its first use and does not depend on the order in
    // which other static objects are set up.
    static QHash<QString, QList<Entry>> table;
    return table;
}
QHash<QString, QVariant>& mdlEventManagerNotUsed::dataStorage() {
    static QHash<QString, QVariant> table;
    return table;
}
QHash<QString, const QObject*>& mdlEventManagerNotUsed::sender() {
    static QHash<QString, const QObject*> table;
    return table;
}
QHash<QString, bool>& mdlEventManagerNotUsed::paused() {
    static QHash<QString, bool> table;
    return table;
}

// For the event "Hit" and a target named Door with tag Wall and layer 3 the result is
// "Hit__##name##Door##__##tag##Wall##__##layer##3##". Tag and layer are read as properties, and a
// missing one gives an empty text or 0. The target must not be null.
QString mdlEventManagerNotUsed::QualifiedName(const QString& eventName, const QObject* target) {
    const QString tag = target->property("tag").toString();
    const int layer = target->property("layer").toInt();
    return eventName + QStringLiteral("__##name##") + target->objectName() + QStringLiteral("##__##tag##") +
           tag + QStringLiteral("##__##layer##") + QString::number(layer) + QStringLiteral("##");
}

mdlEventManagerNotUsed::ListenerHandle mdlEventManagerNotUsed::add(const QString& eventName,
                                                                   ListenerHandle handle, Listener callBack) {
    // Only a new name gets a fresh flag; a further listener on a known name must not lift a pause
    // in force.
    if (!events().contains(eventName)) {
        paused().insert(eventName, false);
    }
    events()[eventName].append(Entry{handle, std::move(callBack)});
    return handle;
}

namespace {
mdlEventManagerNotUsed::ListenerHandle nextHandle() {
    static mdlEventManagerNotUsed::ListenerHandle last = 0;
    // Incremented before it is returned, so handles start at 1 and 0 stays free to mean failure.
    return ++last;
}
} // namespace

mdlEventManagerNotUsed::ListenerHandle mdlEventManagerNotUsed::StartListening(const QString& eventName,
                                                                              Listener callBack) {
    return add(eventName, nextHandle(), std::move(callBack));
}

mdlEventManagerNotUsed::ListenerHandle
mdlEventManagerNotUsed::StartListening(const QString& eventName, const QObject* target, Listener callBack) {
    if (target == nullptr) {
        qWarning().noquote() << QStringLiteral("%1: the target is not a valid scene object").arg(eventName);
        return 0;
    }
    const ListenerHandle handle = add(eventName, nextHandle(), callBack);
    // Stored under both names with the same handle. StopListening() works on one name at a time,
    // so removing the listener fully takes one call with the plain name and one with the qualified
    // name.
    return add(QualifiedName(eventName, target), handle, std::move(callBack));
}

void mdlEventManagerNotUsed::StopListening(const QString& eventName, ListenerHandle handle) {
    const auto known = events().find(eventName);
    if (known != events().end()) {
        // The name stays in the table even when its list becomes empty, and so does its pause
        // flag.
        known->removeIf([handle](const Entry& entry) { return entry.handle == handle; });
    }
}

void mdlEventManagerNotUsed::StopAll() {
    for (auto& listeners : events()) {
        listeners.clear();
    }
}

void mdlEventManagerNotUsed::invoke(const QString& eventName, double delay) {
    // The pause is checked when the event is sent, not when a delay runs out: pausing later does
    // not hold back an event already scheduled. A name without listeners so far counts as paused
    // and ends here too.
    if (IsPaused(eventName)) {
        return;
    }
    // The listeners are looked up when this runs, so a delayed event reaches those registered
    // during the delay and misses those removed in it.
    auto run = [eventName] {
        // A copy: a listener may stop listening while it is called.
        const QList<Entry> listeners = events().value(eventName);
        // Since the loop walks the copy, a listener removed by an earlier one in the same round is
        // still called once more.
        for (const Entry& listener : listeners) {
            listener.callBack();
        }
    };
    if (delay > 0) {
        // Seconds to whole milliseconds, cut off: 0.25 becomes 250. The timer needs a running
        // event loop on this thread.
        QTimer::singleShot(static_cast<int>(delay * 1000), run);
    } else {
        run();
    }
}

void mdlEventManagerNotUsed::SendEvent(const QString& eventName, double delay, const QObject* from) {
    // A paused or unknown event keeps the sender recorded before.
    if (from != nullptr && !IsPaused(eventName)) {
        sender()[eventName] = from;
    }
    invoke(eventName, delay);
}

// Turns each filter part into the piece of text that QualifiedName() would have written, then
// sends the names that contain every piece. "name:Door;tag:Wall" gives "__##name##Door##" and
// "__##tag##Wall##", which match any event registered for a target with that name and tag,
// whatever its layer.
void mdlEventManagerNotUsed::SendEvent(const QString& eventName, const QString& filter, double delay,
                                       const QObject* from) {
    if (from != nullptr) {
        sender()[eventName] = from;
    }
    QStringList patterns;
    for (const QString& part : filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char(':'), 0, 0).trimmed();
        // Everything after the first colon, so a value may hold colons itself. Unlike the key it
        // is not trimmed, and spaces in it count.
        const QString value = part.section(QLatin1Char(':'), 1);
        if (key == QLatin1String("name") || key == QLatin1String("tag") || key == QLatin1String("layer")) {
            patterns.append(QStringLiteral("__##%1##%2##").arg(key, value));
        }
    }
    // Counts all parts, also those with an unknown key. Such a part adds no pattern, so the counts
    // differ and nothing is sent.
    const qsizetype parts = filter.split(QLatin1Char(';'), Qt::SkipEmptyParts).size();
    // keys() returns a separate list, so a listener may register new names while the loop runs.
    for (const QString& name : events().keys()) {
        const auto matching =
            std::count_if(patterns.begin(), patterns.end(),
                          [&name](const QString& pattern) { return name.contains(pattern); });
        if (matching == parts) {
            invoke(name, delay);
        }
    }
}

float mdlEventManagerNotUsed::GetFloat(const QString& eventName) {
    bool ok = false;
    const float value = dataStorage().value(eventName).toFloat(&ok);
    return ok ? value : 0.0F;
}

int mdlEventManagerNotUsed::GetInt(const QString& eventName) {
    bool ok = false;
    const int value = dataStorage().value(eventName).toInt(&ok);
    return ok ? value : 0;
}

bool mdlEventManagerNotUsed::GetBool(const QString& eventName) {
    // Only a stored flag: any text would read as true.
    const QVariant value = dataStorage().value(eventName);
    // A stored 1 or "true" is not a flag and gives false.
    return value.typeId() == QMetaType::Bool && value.toBool();
}

QString mdlEventManagerNotUsed::GetString(const QString& eventName) {
    const QVariant value = dataStorage().value(eventName);
    return value.canConvert<QString>() ? value.toString() : QString();
}

QObject* mdlEventManagerNotUsed::GetSceneObject(const QString& eventName) {
    return dataStorage().value(eventName).value<QObject*>();
}

void mdlEventManagerNotUsed::PauseListening(bool pause) {
    // Reaches only names registered so far; one added later starts unpaused.
    for (auto it = paused().begin(); it != paused().end(); ++it) {
        it.value() = pause;
    }
}

void mdlEventManagerNotUsed::PauseListening(const QString& eventName, bool pause) {
    if (paused().contains(eventName)) {
        paused()[eventName] = pause;
    }
}

void mdlEventManagerNotUsed::ClearData() {
    // Listeners and pause flags stay; only the stored values and senders go.
    dataStorage().clear();
    sender().clear();
}

} // namespace pneumora
