#pragma once

#include "Component.h"
#include "SimulatorEventType.h"
#include "VentilatorManeuver.h"

#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace platform {
class NavigationChannel;
class NavigationView;
} // namespace platform

namespace pneumora {

class mdlSimulatorConnector;

// The inspiratory and expiratory hold: it asks the connector for the hold, shows its progress while the
// breath engine holds, ends it on request or when its view closes, and after a hold that ran to its end
// freezes the waveforms for reading (the `freezeRequested` signal, which the scene gives to the curves)
// and closes the tools. Its button states, marks and texts are properties the view binds to.
class mdlVentilatorHoldManeuver : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorHoldManeuver)
    // The scene\'s connector; without one the connector of the loaded scenes.
    Q_PROPERTY(QObject* connector MEMBER sceneConnector_ NOTIFY referencesChanged)
    Q_PROPERTY(QObject* userMessageManager MEMBER UserMessageManager NOTIFY referencesChanged)
    Q_PROPERTY(QVariantList displayViews MEMBER HoldManeuverDisplayViews NOTIFY referencesChanged)
    Q_PROPERTY(QObject* curveManager MEMBER CurveManager NOTIFY referencesChanged)
    Q_PROPERTY(bool useTimerText MEMBER UseTimerText NOTIFY referencesChanged)
    Q_PROPERTY(bool buttonsInteractable READ buttonsInteractable NOTIFY changed)
    Q_PROPERTY(bool inspirationActive READ inspirationActive NOTIFY changed)
    Q_PROPERTY(bool expirationActive READ expirationActive NOTIFY changed)
    Q_PROPERTY(bool fillShown READ fillShown NOTIFY changed)
    Q_PROPERTY(double fill READ fill NOTIFY progressChanged)
    Q_PROPERTY(QString currentText READ currentText NOTIFY progressChanged)
    Q_PROPERTY(QString maxText READ maxText NOTIFY progressChanged)
    Q_PROPERTY(QString timerText READ timerText NOTIFY progressChanged)
    Q_PROPERTY(bool started READ started NOTIFY changed)
    Q_PROPERTY(bool pending READ pending NOTIFY changed)

public:
    explicit mdlVentilatorHoldManeuver(QObject* parent = nullptr);
    ~mdlVentilatorHoldManeuver() override;

    Q_INVOKABLE void OnInspirationButtonClick();
    Q_INVOKABLE void OnExpirationButtonClick();
    Q_INVOKABLE void OnAbortManeuverClick();
    Q_INVOKABLE void CancelManeuver();

    void OnVentilatorManeuver(mdlVentilatorManeuver maneuver, bool data);
    void OnSimulatorEvent(mdlSimulatorEventType event);
    void OnViewMessage(platform::NavigationView* view, bool shown);

    bool buttonsInteractable() const { return buttonsInteractable_; }
    bool inspirationActive() const { return inspirationActive_; }
    bool expirationActive() const { return expirationActive_; }
    bool fillShown() const { return fillShown_; }
    double fill() const { return fill_; }
    QString currentText() const { return currentText_; }
    QString maxText() const { return maxText_; }
    QString timerText() const { return timerText_; }
    bool started() const { return maneuverStarted; }
    bool pending() const { return maneuverPendingStart; }
    bool cancelled() const { return maneuverCancelled; }

Q_SIGNALS:
    void referencesChanged();
    void changed();
    void progressChanged();
    // A hold ran to its end: the curves freeze with their cursor.
    void freezeRequested();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    QObject* sceneConnector_ = nullptr;
    void request(mdlVentilatorManeuver maneuver);
    void abort();
    bool featureEnabled() const;
    void showNotAvailable();
    void hideProgress();
    bool isDisplayView(platform::NavigationView* view) const;

    QPointer<QObject> UserMessageManager;
    QVariantList HoldManeuverDisplayViews;
    QPointer<QObject> CurveManager;
    bool UseTimerText = false;
    QPointer<mdlSimulatorConnector> connector_;
    platform::NavigationChannel* navigation_ = nullptr;
    int viewListener_ = 0;

    bool maneuverStarted = false;
    bool maneuverPendingStart = false;
    bool maneuverCancelled = false;
    mdlVentilatorManeuver lastVentilatorManeuver = mdlVentilatorManeuver::None;

    bool buttonsInteractable_ = false;
    bool inspirationActive_ = false;
    bool expirationActive_ = false;
    bool fillShown_ = false;
    double fill_ = 0.0;
    QString currentText_;
    QString maxText_;
    QString timerText_;
};

} // namespace pneumora
