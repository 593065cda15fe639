#pragma once

#include "ClickPlayer.h"
#include "Component.h"
#include "EventManager.h"
#include "PatientControlEnvironment.h"
#include "PatientEventType.h"
#include "PatientPanelManager.h"
#include "Routine.h"
#include "ScenarioEventType.h"
#include "UIEventType.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQmlListProperty>

namespace platform {
class Input;
}

namespace pneumora {

// A native parameter and the value an activity switch writes to it.
class paramSetting : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ParamSetting)
    // The parameter's name ("pt_motiv").
    Q_PROPERTY(QString param READ paramName WRITE setParamName NOTIFY changed)
    Q_PROPERTY(float value MEMBER value NOTIFY changed)

public:
    using QObject::QObject;
    QString paramName() const;
    void setParamName(const QString& name);

    mdlPatientModelParameter param = mdlPatientModelParameter::unknown;
    float value = 0.0F;

Q_SIGNALS:
    void changed();
};

// The parameters a switch writes together, some seconds after it began.
class Actions : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityActions)
    Q_PROPERTY(QQmlListProperty<pneumora::paramSetting> elements READ elementList)
    Q_PROPERTY(float executionTime MEMBER ExecutionTime NOTIFY changed)

public:
    using QObject::QObject;
    QList<paramSetting*> Elements;
    float ExecutionTime = 0.0F;

Q_SIGNALS:
    void changed();

private:
    QQmlListProperty<paramSetting> elementList() { return {this, &Elements}; }
};

// A further native parameter stepped from the keyboard.
class SecondaryParameter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString param READ paramName WRITE setParamName)
    Q_PROPERTY(int keyBase MEMBER key_base)
    Q_PROPERTY(int keyIncrease MEMBER key_increase)
    Q_PROPERTY(int keyDecrease MEMBER key_decrease)
    Q_PROPERTY(float currentValue MEMBER currentValue)
    Q_PROPERTY(QPointF minMaxValue MEMBER MinMax_Value)
    Q_PROPERTY(float increaseIncrement MEMBER f_increaseIncrement)
    Q_PROPERTY(float decreaseIncrement MEMBER f_decreaseIncrement)

public:
    using QObject::QObject;
    QString paramName() const;
    void setParamName(const QString& name);

    mdlPatientModelParameter param = mdlPatientModelParameter::unknown;
    int key_base = 0;
    int key_increase = 0;
    int key_decrease = 0;
    float currentValue = 0.0F;
    QPointF MinMax_Value;
    float f_increaseIncrement = 0.0F;
    float f_decreaseIncrement = 0.0F;
};

enum class mdlPatientActivityState { active = 0, passive = 1 };

// Switches the simulated patient between passive and active behind the panel's activity buttons: it
// writes a list of native parameters, at once in standby, otherwise spread over time with a countdown
// on the activity's blocker. The rights of the selected mode decide whether a switch is allowed. Each
// time a switch settles in a state other than the one last announced, ACTIVITY_SWITCHED tells the
// patient model, which flips its activity; so an interrupted or repeated switch never leaves the two
// apart.
class mdlUIPatientActivyManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(PatientActivityManager)
    Q_PROPERTY(pneumora::PatientPanelManager* patientPanelManager MEMBER patientPanelManager)
    Q_PROPERTY(QString valueFormat MEMBER str_value_format)
    Q_PROPERTY(float activePassiveThreshold MEMBER f_activePassiveThreshold)
    Q_PROPERTY(float switchSpeedMultiplier MEMBER f_switchSpeedMultiplier)
    Q_PROPERTY(bool applySwitchImmediately MEMBER b_applySwitchImmediately)
    Q_PROPERTY(QQmlListProperty<pneumora::Actions> activeToPassive READ activeToPassiveList)
    Q_PROPERTY(QQmlListProperty<pneumora::Actions> passiveToActive READ passiveToActiveList)
    Q_PROPERTY(QQmlListProperty<pneumora::SecondaryParameter> secondaryParameters READ secondaryList)
    Q_PROPERTY(int keyBase MEMBER key_base)
    Q_PROPERTY(int keyIncrease MEMBER key_increase)
    Q_PROPERTY(int keyDecrease MEMBER key_decrease)
    Q_PROPERTY(bool playSoundOnKeyPressed MEMBER PlaySoundOnKeyPressed)
    Q_PROPERTY(pneumora::ClickPlayer* clickPlayer MEMBER clickPlayer)
    Q_PROPERTY(bool active READ isActive NOTIFY stateChanged)
    Q_PROPERTY(bool switching READ isSwitching NOTIFY stateChanged)

public:
    using platform::Component::Component;

    QPointer<PatientPanelManager> patientPanelManager;
    QString str_value_format = QStringLiteral("F0");
    float f_activePassiveThreshold = 0.002F;
    float f_switchSpeedMultiplier = 1.0F;
    bool b_applySwitchImmediately = false;
    QList<Actions*> list_activeToPassive;
    QList<Actions*> list_passiveToActive;
    QList<SecondaryParameter*> SecondaryParameters;
    int key_base = Qt::Key_Space;
    int key_increase = Qt::Key_Space;
    int key_decrease = Qt::Key_Space;
    bool PlaySoundOnKeyPressed = false;
    // The click of the shortcuts; the first click player of this object when none is set.
    QPointer<ClickPlayer> clickPlayer;

    PatientControlEnvironment& Environment() { return _environment; }
    // The selected mode's rights for an active (true) or passive patient; the facade's unless set.
    void SetRightsProbe(std::function<bool(bool active)> probe) { _rights = std::move(probe); }

    mdlPatientActivityState CurrentStatus() const { return _currentActivityState; }
    bool IsRunning() const { return _environment.IsRunning(); }
    bool isActive() const { return _currentActivityState == mdlPatientActivityState::active; }
    bool isSwitching() const { return _switch.isRunning(); }

    Q_INVOKABLE void SwitchTo(const QString& request);
    void SwitchTo(mdlPatientActivityState state);
    Q_INVOKABLE void Interrupt();
    void RefreshValues();
    void SpontBreathingNotSupported() {}
    void SetPassivePatientActivity() { SwitchTo(QStringLiteral("passive")); }
    void SetActivePatientActivity() { SwitchTo(QStringLiteral("active")); }
    void InterruptPatientActivityChange() { Interrupt(); }
    void OnScenarioChanged();

Q_SIGNALS:
    void stateChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    QQmlListProperty<Actions> activeToPassiveList() { return {this, &list_activeToPassive}; }
    QQmlListProperty<Actions> passiveToActiveList() { return {this, &list_passiveToActive}; }
    QQmlListProperty<SecondaryParameter> secondaryList() { return {this, &SecondaryParameters}; }
    bool ModeAllows(bool active) const;
    float Read(mdlPatientModelParameter parameter);
    void Apply(const Actions& action);
    void SetBlockerVisible(bool visible);
    // Announces the settled state when it differs from the one last announced.
    void Settle();
    platform::Routine SwitchRoutine(QList<Actions*> actions);
    void SecondaryKeys();
    void PlayClick();

    PatientControlEnvironment _environment;
    std::function<bool(bool)> _rights;
    EventManager<UIEventType>* _uiEvents = nullptr;
    EventManager<PatientEventType>* _patientEvents = nullptr;
    EventManager<ScenarioEventType>* _scenarioEvents = nullptr;
    platform::Input* _input = nullptr;
    platform::FrameLoop* _loop = nullptr;
    mdlPatientActivityState _currentActivityState = mdlPatientActivityState::passive;
    mdlPatientActivityState _announcedState = mdlPatientActivityState::passive;
    platform::RoutineHandle _switch;
    bool _Is_BlockerVisible = false;
};

} // namespace pneumora
