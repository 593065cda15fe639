/*
 * Watches named values against thresholds and announces each match in two stages. A value given to
 * SetWatcherValue goes to the watcher of that name, whose Compare raises the watcher's own event
 * when its condition holds. Relay, subscribed when the watcher is added, logs the match and raises
 * the manager's event with the same watcher and value. A watcher has to be added and then started
 * before values have any effect.
 */
#include "mdlWatcher.h"

#include <QDebug>
#include <cmath>
#include <limits>

namespace pneumora {

namespace {

QString nameOf(mdlWatcherCompareType type) {
    const auto name = enumName(type);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

mdlBaseWatcher::mdlBaseWatcher(QString name, float initialValue, mdlWatcherCompareType compareType)
    : Name(std::move(name))
    , OnWatcherConditionMet(std::make_shared<mdlWatcherConditionMetEvent>())
    , InitialValue(initialValue)
    , CompareType(compareType) {}

void mdlBaseWatcher::Compare(float value) {
    if (State == mdlWatcherState::Stopped) {
        return;
    }
    // With this bound Equal is an exact match: a difference of 0 lies below the smallest positive
    // float, while 5 against 5.5 gives 0.5 and fails.
    constexpr float smallest = std::numeric_limits<float>::denorm_min();
    bool met = false;
    switch (CompareType) {
    case mdlWatcherCompareType::Larger:
        met = value > InitialValue;
        break;
    case mdlWatcherCompareType::Equal:
        met = std::fabs(InitialValue - value) < smallest;
        break;
    case mdlWatcherCompareType::Unequal:
        met = std::fabs(InitialValue - value) > smallest;
        break;
    default:
        break;
    }
    if (met) {
        OnWatcherConditionMet->raise(this, value);
    }
}

mdlWatcherManager::~mdlWatcherManager() = default;

void mdlWatcherManager::onEnabled() {
    ClearWatchers();
    // Listeners of the previous event object do not move along, so they must subscribe again after
    // each enabling.
    OnWatcherConditionMet = std::make_shared<mdlWatcherConditionMetEvent>();
}

void mdlWatcherManager::AddWatcher(const QString& watcherName, float initialValue, int compareType) {
    if (WatcherCollection.contains(watcherName)) {
        qWarning().noquote() << "A watcher with the name: " + watcherName + " already exists";
        return;
    }
    auto watcher = std::make_unique<mdlBaseWatcher>(watcherName, initialValue,
                                                    static_cast<mdlWatcherCompareType>(compareType));
    watcher->OnWatcherConditionMet->subscribe(this, &mdlWatcherManager::Relay);
    WatcherCollection.emplace(watcherName, std::move(watcher));
}

void mdlWatcherManager::ClearWatchers() {
    // Destroys the watchers, so a pointer received from Named or through an event must not be kept
    // past this call.
    WatcherCollection.clear();
}

mdlBaseWatcher* mdlWatcherManager::Named(const QString& watcherName) const {
    const auto found = WatcherCollection.find(watcherName);
    return found == WatcherCollection.end() ? nullptr : found->second.get();
}

// An unknown name is ignored without the warning that StartWatcher and StopWatcher give.
void mdlWatcherManager::SetWatcherValue(const QString& watcherName, float value) {
    if (mdlBaseWatcher* watcher = Named(watcherName)) {
        watcher->Compare(value);
    }
}

void mdlWatcherManager::StartWatcher(const QString& watcherName) {
    if (mdlBaseWatcher* watcher = Named(watcherName)) {
        watcher->Start();
    } else {
        qWarning().noquote() << "Unknown watcher " + watcherName;
    }
}

void mdlWatcherManager::StopWatcher(const QString& watcherName) {
    if (mdlBaseWatcher* watcher = Named(watcherName)) {
        watcher->Stop();
    } else {
        qWarning().noquote() << "Unknown watcher " + watcherName;
    }
}

void mdlWatcherManager::Relay(mdlBaseWatcher* watcher, float value) {
    qInfo().noquote() << QStringLiteral("Watcher conditions met: pneumora::mdlBaseWatcher %1  %2")
                             .arg(nameOf(watcher->CompareType))
                             .arg(static_cast<double>(value));
    OnWatcherConditionMet->raise(watcher, value);
}

} // namespace pneumora
