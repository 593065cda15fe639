#pragma once

#include "Component.h"
#include "SimulatorEventType.h"
#include "mdlAKRLController.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class IAutoviaController;
class mdlSimulatorConnector;

// The weaning status: which phase the controller's spontaneous-breathing trial is in (verifying the
// conditions, will not start, starting in, running), the countdown to its start, a main timer, and green
// markers that pulse while it runs. QML binds to its properties.
class mdlLobrelVentStatus : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(LobrelVentStatus)
    // 0 verifying the conditions, 1 starting in, 2 running, 3 will not start.
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString startingInText READ startingInText NOTIFY statusChanged)
    Q_PROPERTY(QString mainTimerText READ mainTimerText NOTIFY statusChanged)
    Q_PROPERTY(bool mainTimerShown READ mainTimerShown NOTIFY statusChanged)
    Q_PROPERTY(bool markersShown READ markersShown NOTIFY statusChanged)
    Q_PROPERTY(QColor markerColor READ markerColor NOTIFY statusChanged)
    Q_PROPERTY(double pulseRateSeconds MEMBER PulseRateSeconds)

public:
    using platform::Component::Component;

    enum Status { VerifyingConditions = 0, StartingIn = 1, Running = 2, WillNotStart = 3 };
    QColor GreenMarkersFullColor = QColor::fromRgbF(0, 1, 0);
    QColor GreenMarkersHalfColor = QColor::fromRgbF(0, 0.5F, 0);
    double PulseRateSeconds = 8.0;

    // One frame: `seconds` of real time at the simulation's speed.
    void Step(double seconds, int timeScale);
    void OnSimulatorEvent(mdlSimulatorEventType type);
    void SetController(IAutoviaController* controller) { controller_ = controller; }

    int status() const { return status_; }
    QString startingInText() const { return startingIn_; }
    QString mainTimerText() const { return mainTimerText_; }
    bool mainTimerShown() const { return mainTimerShown_; }
    bool markersShown() const { return markersShown_; }
    QColor markerColor() const { return markerColor_; }
    double mainTimer() const { return mainTimer_; }

Q_SIGNALS:
    void statusChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    void UpdateStatusObjects();
    void UpdateMainTimerObject();
    void UpdateMainTimerCountdown();
    void UpdateGreenMarkers();
    void PulseGreenMarkers(double seconds);
    bool AutomaticSBT() const;
    QString Unit(int languageId) const;
    void Publish();

    IAutoviaController* controller_ = nullptr;
    QPointer<mdlSimulatorConnector> connector_;
    SBT_State sbtState_ = SBT_State::idle;
    double mainTimer_ = 0.0;
    double pulseTimer_ = 0.0;
    int status_ = VerifyingConditions;
    QString startingIn_;
    QString mainTimerText_ = QStringLiteral("00:00:00");
    bool mainTimerShown_ = false;
    bool markersShown_ = false;
    QColor markerColor_ = GreenMarkersFullColor;
    bool changed_ = false;
};

} // namespace pneumora
