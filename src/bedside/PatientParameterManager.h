#pragma once

#include "ModelPropertyMessage.h"
#include "PatientPanelManager.h"
#include "PatientParameterStepper.h"
#include "UIEventType.h"

#include <QPointer>
#include <array>

namespace pneumora {

// One slider of the patient panel (compliance, resistance or metabolism) bound to its native
// parameter. An edit during ventilation is not written at once: after a pause from the last edit it
// waits until the ventilator runs, then moves the parameter to the target in equal steps, showing the
// value reached on the slider's second dragger and writing each step to the event log. In standby (when
// set) and by keyboard the value is written at once.
class mdlUIPatientParameterManager : public PatientParameterStepper {
    Q_OBJECT
    QML_NAMED_ELEMENT(PatientParameterManager)
    Q_PROPERTY(pneumora::PatientPanelManager* patientPanelManager MEMBER patientPanelManager)
    Q_PROPERTY(ModParam updateParam MEMBER updateParam)
    Q_PROPERTY(QString standbyMessage MEMBER StandbyMessage)
    Q_PROPERTY(QString runningMessage MEMBER RunningMessage)
    Q_PROPERTY(QString virtValueFormat MEMBER str_virtValueFormat)
    Q_PROPERTY(bool updating READ isUpdating NOTIFY stateChanged)

public:
    enum class ModParam { Compliance = 0, Resistance = 1, Metabolism = 2 };
    Q_ENUM(ModParam)

    using PatientParameterStepper::PatientParameterStepper;

    QPointer<PatientPanelManager> patientPanelManager;
    ModParam updateParam = ModParam::Compliance;
    QString StandbyMessage = QStringLiteral("Awaiting Ventilation");
    QString RunningMessage = QStringLiteral("Updating");
    QString str_virtValueFormat;

    float GetCustomModeSettingFloat(const QByteArray& name);
    float CustomModeSettingsFloat(const QByteArray& name, float value);
    float InitSliders();
    QString ValueFormat(float value) const;

    void OnClickButtonPlus();
    void OnClickButtonMinus();
    void OnClickButtonInterrupt();
    void OnSliderValueChanging(float value);
    void OnSliderValueChanged();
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
    void onDestroyed() override;

    QByteArray NativeParameterName() const override { return _strParamToChange; }
    void OnKeyIncrease() override;
    void OnKeyDecrease() override;
    void ResetToNative() override { InitSliders(); }
    void SetUpdating(bool updating) override;
    void ShowAwaitingVentilation() override;
    bool ShowApplying() override;
    platform::Routine Stepping(float target, std::shared_ptr<bool> completed) override;

private:
    QString Item() const;
    void UpdateCurrentValueImmediate();
    void Step(float increment);
    // The steps, with the slider held at the value it showed when they began.
    platform::Routine SteppingFrom(float target, float sliderValue, std::shared_ptr<bool> completed);

    EventManager<UIEventType>* uiEvents_ = nullptr;
    ISimulator* propertySource_ = nullptr;
    QByteArray _strParamToChange;
    bool _Is_VirtualDraggerVisible = false;
    bool _Is_KeyboardShortcut_Update = false;
    bool subscribed_ = false;
};

} // namespace pneumora
