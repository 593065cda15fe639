#pragma once

#include "Component.h"
#include "EnumNames.h"
#include "Event.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>

namespace pneumora {

// clang-format off
#define PNEUMORA_WATCHER_COMPARE_TYPES(X) X(Larger, 0) X(Smaller, 1) X(Equal, 2) X(Unequal, 3)
#define PNEUMORA_WATCHER_STATES(X) X(Stopped, 0) X(Started, 1)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlWatcherCompareType, std::int32_t, PNEUMORA_WATCHER_COMPARE_TYPES);
PNEUMORA_DECLARE_ENUM(mdlWatcherState, std::int32_t, PNEUMORA_WATCHER_STATES);

class mdlBaseWatcher;
using mdlWatcherConditionMetEvent = platform::Event<mdlBaseWatcher*, float>;

// A named threshold: every value fed to a started watcher that meets its condition is announced, not only
// the first. `Smaller` has no test of its own and never fires; comparisons with NaN never hold.
class mdlBaseWatcher {
public:
    mdlBaseWatcher(QString name, float initialValue, mdlWatcherCompareType compareType);
    virtual ~mdlBaseWatcher() = default;
    mdlBaseWatcher(const mdlBaseWatcher&) = delete;
    mdlBaseWatcher& operator=(const mdlBaseWatcher&) = delete;

    QString Name;
    std::shared_ptr<mdlWatcherConditionMetEvent> OnWatcherConditionMet;
    float InitialValue;
    mdlWatcherCompareType CompareType;
    mdlWatcherState State = mdlWatcherState::Stopped;

    virtual void Compare(float value);
    virtual void Start() { State = mdlWatcherState::Started; }
    virtual void Stop() { State = mdlWatcherState::Stopped; }
};

// Keeps watchers by name for scene-bound controls to feed and listen to. Enabling it starts afresh: no
// watchers and a new announcement without listeners.
class mdlWatcherManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(WatcherManager)

public:
    using platform::Component::Component;
    ~mdlWatcherManager() override;

    std::map<QString, std::unique_ptr<mdlBaseWatcher>> WatcherCollection;
    std::shared_ptr<mdlWatcherConditionMetEvent> OnWatcherConditionMet =
        std::make_shared<mdlWatcherConditionMetEvent>();

    Q_INVOKABLE void AddWatcher(const QString& watcherName, float initialValue, int compareType);
    Q_INVOKABLE void ClearWatchers();
    Q_INVOKABLE void SetWatcherValue(const QString& watcherName, float value);
    Q_INVOKABLE void StartWatcher(const QString& watcherName);
    Q_INVOKABLE void StopWatcher(const QString& watcherName);

protected:
    void onEnabled() override;

private:
    void Relay(mdlBaseWatcher* watcher, float value);
    mdlBaseWatcher* Named(const QString& watcherName) const;
};

// Holders without behaviour: the device's definition data and 3D template as a scene sets them, and an
// empty base of state machines. Nothing reads them.
class mdlVentilatorManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorManager)
    Q_PROPERTY(QString ventilatorData MEMBER VentilatorData)
    Q_PROPERTY(QObject* ventModelTemplate MEMBER VentModelTemplate)

public:
    using platform::Component::Component;
    QString VentilatorData; // address of the definition data
    QObject* VentModelTemplate = nullptr;
};

class IStateMachine {};

} // namespace pneumora
