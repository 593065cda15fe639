#pragma once

#include "Component.h"
#include "ImageWidget.h"
#include "TextWidget.h"
#include "ToggleWidget.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

namespace pneumora {

class ISimulator;

// The simulation speed: how many 20-ms samples run per 20 ms of real time (1, 2, 4, and 8 or 16 from the
// side menu's hidden toggle), and the pause that holds it at 0 and resumes at the last speed chosen. The
// speed chooser shows the current speed and disables its own button. The facade's speed starts at 1 when
// the component starts, so the simulation breathes before anyone picks a speed.
class mdlTimeScaleManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TimeScaleManager)
    Q_PROPERTY(QObject* simulatorManager READ simulatorManager WRITE setSimulatorManager)
    Q_PROPERTY(int timeScale READ timeScale NOTIFY timeScaleChanged)
    Q_PROPERTY(int lastTimeScale READ lastTimeScale NOTIFY timeScaleChanged)
    Q_PROPERTY(QQuickItem* speedOptions MEMBER SpeedOptions)
    Q_PROPERTY(platform::ToggleWidget* time1Toggle MEMBER Time1Toggle)
    Q_PROPERTY(platform::ToggleWidget* time2Toggle MEMBER Time2Toggle)
    Q_PROPERTY(platform::ToggleWidget* time4Toggle MEMBER Time4Toggle)
    Q_PROPERTY(platform::TextWidget* time1Text MEMBER Time1Text)
    Q_PROPERTY(platform::TextWidget* time2Text MEMBER Time2Text)
    Q_PROPERTY(platform::TextWidget* time4Text MEMBER Time4Text)
    Q_PROPERTY(QColor enabledTextColor MEMBER EnabledTextColor)
    Q_PROPERTY(QColor disabledTextColor MEMBER DisabledTextColor)
    Q_PROPERTY(platform::TextWidget* currentSpeedText MEMBER CurrentSpeedText)
    Q_PROPERTY(platform::ImageWidget* pauseButtonImage MEMBER PauseButtonImage)
    Q_PROPERTY(QUrl pauseSprite MEMBER PauseSprite)
    Q_PROPERTY(QUrl playSprite MEMBER PlaySprite)

public:
    using platform::Component::Component;

    QObject* simulatorManager() const { return simulatorObject_; }
    void setSimulatorManager(QObject* simulator);
    // The facade when it is not a scene object (tests, a composition root).
    void setSimulator(ISimulator* simulator) {
        simulator_ = simulator;
        simulatorIsObject_ = false;
    }

    int timeScale() const { return TimeScale; }
    int lastTimeScale() const { return LastTimeScale; }

    Q_INVOKABLE void SetTimeScale(int timeScale);
    Q_INVOKABLE void OnPauseButtonClick();
    Q_INVOKABLE void OnTimeButtonClick();
    void UpdateUI();
    void HideUI();
    bool SpeedOptionsVisible() const { return _speedOptionVisible; }

    int TimeScale = 1;
    int LastTimeScale = 1;
    QPointer<QQuickItem> SpeedOptions;
    QPointer<platform::ToggleWidget> Time1Toggle;
    QPointer<platform::ToggleWidget> Time2Toggle;
    QPointer<platform::ToggleWidget> Time4Toggle;
    QPointer<platform::TextWidget> Time1Text;
    QPointer<platform::TextWidget> Time2Text;
    QPointer<platform::TextWidget> Time4Text;
    QColor EnabledTextColor;
    QColor DisabledTextColor;
    QPointer<platform::TextWidget> CurrentSpeedText;
    QPointer<platform::ImageWidget> PauseButtonImage;
    QUrl PauseSprite;
    QUrl PlaySprite;

Q_SIGNALS:
    void timeScaleChanged();

protected:
    void onStarted() override;

private:
    void HandToSimulator();
    void ShowSpeedOptions(bool visible);

    QPointer<QObject> simulatorObject_;
    ISimulator* simulator_ = nullptr;
    bool simulatorIsObject_ = false;
    bool _speedOptionVisible = false;
};

// On a speed button: the button can be pressed exactly while its speed is not the facade's current one.
class mdlSpeedUIButtonsStatus : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SpeedUIButtonsStatus)
    Q_PROPERTY(int speed MEMBER speed)
    Q_PROPERTY(QObject* simulatorManager READ simulatorManager WRITE setSimulatorManager)

public:
    using platform::Component::Component;

    QObject* simulatorManager() const { return simulatorObject_; }
    void setSimulatorManager(QObject* simulator) { simulatorObject_ = simulator; }

    int speed = 1;

protected:
    void onCreated() override;
    void onUpdate(double seconds) override;

private:
    QPointer<QObject> simulatorObject_;
    QPointer<QObject> button;
};

} // namespace pneumora
