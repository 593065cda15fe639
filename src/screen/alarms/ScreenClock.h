#pragma once

#include "Component.h"
#include "mdlAlarmManager.h"
#include "mdlSimulatorConnector.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace platform {
class FrameLoop;
}

namespace pneumora {

// The screen's clock and ventilation time as texts, on the loop's wall clock, so that a test that sets
// the clock sees it on the screen. `ventilationText` is the time since ventilation started ("HH:mm:ss"),
// empty in standby.
class ScreenClock : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenClock)
    // The screen's connector; without one, the connector of the loaded scenes.
    Q_PROPERTY(pneumora::mdlSimulatorConnector* connector READ connector WRITE setConnector)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QString ventilationText READ ventilationText NOTIFY changed)
    Q_PROPERTY(bool ventilating READ ventilating NOTIFY changed)
    // Ended alarms are stored in the screen's alarm list (the "i" icon).
    Q_PROPERTY(bool inactiveAlarmsStored READ inactiveAlarmsStored NOTIFY changed)
    // The screen's alarm list, for the "i" icon.
    Q_PROPERTY(pneumora::mdlAlarmManager* alarms READ alarms WRITE setAlarms NOTIFY changed)

public:
    mdlSimulatorConnector* connector() const { return connector_.data(); }
    void setConnector(mdlSimulatorConnector* connector) { connector_ = connector; }
    using platform::Component::Component;

    QString timeText() const { return timeText_; }
    QString ventilationText() const { return ventilationText_; }
    bool ventilating() const { return ventilating_; }
    bool inactiveAlarmsStored() const;
    mdlAlarmManager* alarms() const { return alarms_.data(); }
    void setAlarms(mdlAlarmManager* alarms);

    // Whole seconds as "HH:mm:ss"; past 99 hours the hours keep counting.
    static QString DurationText(double seconds);

Q_SIGNALS:
    void changed();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onUpdate(double seconds) override;

private:
    void Refresh();

    QPointer<platform::FrameLoop> frameLoop_;
    QPointer<mdlSimulatorConnector> connector_;
    QPointer<mdlAlarmManager> alarms_;
    QString timeText_;
    QString ventilationText_;
    bool ventilating_ = false;
};

} // namespace pneumora
