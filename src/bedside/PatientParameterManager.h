#pragma once

#include "Component.h"
#include "EventManager.h"
#include "ModelPropertyMessage.h"
#include "PatientControlEnvironment.h"
#include "PatientPanelManager.h"
#include "Routine.h"
#include "ScenarioEventType.h"
#include "UIEventType.h"

#include <QPointF>
#include <QPointer>
#include <array>
#include <memory>

namespace platform {
class Input;
}

namespace pneumora {

// One slider of the patient panel (compliance, resistance or metabolism) bound to its native
// parameter. An edit during ventilation is not written at once: after a pause from the last edit it
// waits until the ventilator runs, then moves the parameter to the target in equal steps, showing the
// value reached on the slider's second dragger and writing each step to the event log. In standby (when
// set) and by keyboard the value is written at once.
class mdlUIPatientParameterManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(PatientParameterManager)
    Q_PROPERTY(pneumora::PatientPanelManager* patientPanelManager MEMBER patientPanelManager)
    Q_PROPERTY(ModParam updateParam MEMBER updateParam)
    Q_PROPERTY(QPointF minMaxValue MEMBER MinMax_Value)
    Q_PROPERTY(bool immediateUpdateInStandBy MEMBER ImmediateUpdateInStandBy)
    Q_PROPERTY(QString standbyMessage MEMBER StandbyMessage)
    Q_PROPERTY(QString runningMessage MEMBER RunningMessage)
    Q_PROPERTY(float increaseIncrement MEMBER f_increaseIncrement)
    Q_PROPERTY(float decreaseIncrement MEMBER f_decreaseIncrement)
    Q_PROPERTY(float delayBeforeApply MEMBER f_delayBeforeApply)
    Q_PROPERTY(float stepTime MEMBER f_stepTime)
    Q_PROPERTY(QString virtValueFormat MEMBER str_virtValueFormat)
    Q_PROPERTY(int keyBase MEMBER key_base)
    Q_PROPERTY(int keyIncrease MEMBER key_increase)
    Q_PROPERTY(int keyDecrease MEMBER key_decrease)
    Q_PROPERTY(bool updating READ isUpdating NOTIFY stateChanged)

public:
    enum class ModParam { Compliance = 0, Resistance = 1, Metabolism = 2 };
    Q_ENUM(ModParam)

    using platform::Component::Component;

    QPointer<PatientPanelManager> patientPanelManager;
    ModParam updateParam = ModParam::Compliance;
    QPointF MinMax_Value;
    bool ImmediateUpdateInStandBy = false;
    float _targetValue = 0.0F;
    float _currentValue = 0.0F;
    float _virtualValue = 0.0F;
    QString StandbyMessage = QStringLiteral("Awaiting Ventilation");
    QString RunningMessage = QStringLiteral("Updating");
    float f_increaseIncrement = 0.0F;
    float f_decreaseIncrement = 0.0F;
    float f_delayBeforeApply = 0.0F;
    float f_stepTime = 0.0F;
    QString str_virtValueFormat;
    int key_base = 0;
    int key_increase = 0;
    int key_decrease = 0;

    PatientControlEnvironment& Environment() { return _environment; }
    bool isUpdating() const { return _Is_Updating; }

    float GetCustomModeSettingFloat(const QByteArray& name);
    float CustomModeSettingsFloat(const QByteArray& name, float value);
    float InitSliders();
    QString ValueFormat(float value) const;

    void OnClickButtonPlus();
    void OnClickButtonMinus();
    void OnClickButtonInterrupt();
    void OnSliderValueChanging(float value);
    void OnSliderValueChanged();
    void OnScenarioChanged();
    void OnModelPropertyChange(const mdlModelPropertyMessage& message);

    // The native name of a slider's parameter ("r_mech"); empty outside the three.
    static QByteArray NativeName(ModParam parameter);
    static QString ParameterText(ModParam parameter);
    // The three UI events of a slider: minus, plus, interrupt.
    static std::array<UIEventType, 3> ButtonEvents(ModParam parameter);

Q_SIGNALS:
    void stateChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;
    void onDestroyed() override;

private:
    QString Item() const;
    float Native() { return GetCustomModeSettingFloat(_strParamToChange); }
    void UpdateCurrentValueImmediate();
    void SetUpdating(bool updating);
    void StopRoutines();
    void Step(float increment);
    platform::Routine ApplyDelay();
    // Each child routine sets its flag as it ends; a child that was stopped leaves it unset, and its
    // parent then ends too rather than go on.
    platform::Routine WaitForVentilation(std::shared_ptr<bool> completed);
    platform::Routine Stepping(float target, float sliderValue, std::shared_ptr<bool> completed);

    PatientControlEnvironment _environment;
    EventManager<UIEventType>* _uiEvents = nullptr;
    EventManager<ScenarioEventType>* _scenarioEvents = nullptr;
    platform::Input* _input = nullptr;
    platform::RoutineHandle _applyDelay;
    platform::RoutineHandle _waitForVentilation;
    platform::RoutineHandle _stepping;
    ISimulator* _propertySource = nullptr;
    float _currentdelayTimer = 0.0F;
    QByteArray _strParamToChange;
    bool _Slider_Can_Change = true;
    bool _Is_Updating = false;
    bool _Is_VirtualDraggerVisible = false;
    bool _Is_KeyboardShortcut_Update = false;
    bool _subscribed = false;
};

} // namespace pneumora
