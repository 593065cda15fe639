#pragma once

#include "Component.h"
#include "EventManager.h"
#include "HardwareInputEventType.h"
#include "NavigationChannel.h"

#include <QPointer>

namespace pneumora {

// Answers a request for standby (the device's standby key, or the named event "EntryStandby"): an open
// circle-button edit is undone, the frozen curves are released and the view that asks to confirm standby
// is shown ("ShowActivateStandby"). Entering standby happens from that view. In standby the request does
// nothing.
//
// The value editor (the screen's own when none is given) and the curve manager are reached by their
// operations' names (`CancelHotButtonSettings`, `DisableTrend`), so either may be absent.
class mdlStandbyManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(StandbyManager)
    Q_PROPERTY(QObject* buttonManager MEMBER buttonManager)
    Q_PROPERTY(QObject* curveManager MEMBER curveManager)

public:
    explicit mdlStandbyManager(QObject* parent = nullptr);

    Q_INVOKABLE void RequestStandby();
    void OnGameEventMessage(const QString& name);

    QPointer<QObject> buttonManager;
    QPointer<QObject> curveManager;

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    EventManager<HardwareInputEventType>* m_hardwareInput = nullptr;
    QPointer<platform::NavigationChannel> m_navigation;
    platform::NavigationChannel::ListenerId m_listener{};
    bool m_listening = false;
};

} // namespace pneumora
