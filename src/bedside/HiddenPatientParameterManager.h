#pragma once

#include "Component.h"
#include "EventManager.h"
#include "PatientControlEnvironment.h"
#include "Routine.h"
#include "ScenarioEventType.h"
#include "VentModeID.h"

#include <QPointF>
#include <QStringList>
#include <memory>

namespace platform {
class Input;
}

namespace pneumora {

// A native patient parameter that an instructor changes from the keyboard alone, applied like the
// panel's sliders: after a pause, once the ventilator runs, in steps written to the event log. It can
// hold the parameter to the chosen value in some modes only and to a fixed value in every other.
class mdlHiddenPatientParameterManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(HiddenPatientParameterManager)
    Q_PROPERTY(QString updateParam MEMBER updateParam)
    Q_PROPERTY(QPointF minMaxValue MEMBER MinMax_Value)
    Q_PROPERTY(bool immediateUpdateInStandBy MEMBER ImmediateUpdateInStandBy)
    Q_PROPERTY(float increaseIncrement MEMBER f_increaseIncrement)
    Q_PROPERTY(float decreaseIncrement MEMBER f_decreaseIncrement)
    Q_PROPERTY(float delayBeforeApply MEMBER f_delayBeforeApply)
    Q_PROPERTY(float stepTime MEMBER f_stepTime)
    Q_PROPERTY(int keyBase MEMBER key_base)
    Q_PROPERTY(int keyIncrease MEMBER key_increase)
    Q_PROPERTY(int keyDecrease MEMBER key_decrease)
    Q_PROPERTY(bool useTargetModes MEMBER useTargetModes)
    // Mode names ("PCMV").
    Q_PROPERTY(QStringList targetModes READ targetModeNames WRITE setTargetModeNames)
    Q_PROPERTY(float nonTargetModeValue MEMBER nonTargetModeValue)

public:
    using platform::Component::Component;

    QString updateParam;
    QPointF MinMax_Value;
    bool ImmediateUpdateInStandBy = false;
    float _targetValue = 0.0F;
    float _currentValue = 0.0F;
    float _virtualValue = 0.0F;
    float f_increaseIncrement = 0.0F;
    float f_decreaseIncrement = 0.0F;
    float f_delayBeforeApply = 0.0F;
    float f_stepTime = 0.0F;
    int key_base = 0;
    int key_increase = 0;
    int key_decrease = 0;
    bool useTargetModes = false;
    QList<VentModeID> targetModes;
    float nonTargetModeValue = 0.0F;

    PatientControlEnvironment& Environment() { return _environment; }
    // The selected mode; the settings model's unless a test gives another.
    void SetModeProbe(std::function<VentModeID()> probe) { _mode = std::move(probe); }

    void OnIncreaseValue();
    void OnDecreaseValue();
    void OnValueChanged();
    void InitValues();
    void UpdateCurrentValueImmediate();
    void OnVentilatorModeChange(VentModeID mode);
    void OnScenarioChanged();
    bool IsUpdating() const { return _Is_Updating; }

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;
    void onDestroyed() override;

private:
    QStringList targetModeNames() const;
    void setTargetModeNames(const QStringList& names);
    QByteArray Name() const { return updateParam.toLatin1(); }
    float Native() { return _environment.Parameters().Read(Name()); }
    float Write(float value) { return _environment.Parameters().Write(Name(), value); }
    bool InTargetMode() const;
    void Change(float increment);
    void StopRoutines();
    platform::Routine ApplyDelay();
    platform::Routine WaitForVentilation(std::shared_ptr<bool> completed);
    platform::Routine Stepping(float target, std::shared_ptr<bool> completed);

    PatientControlEnvironment _environment;
    std::function<VentModeID()> _mode;
    EventManager<ScenarioEventType>* _scenarioEvents = nullptr;
    platform::Input* _input = nullptr;
    ISimulator* _modeSource = nullptr;
    platform::RoutineHandle _applyDelay;
    platform::RoutineHandle _waitForVentilation;
    platform::RoutineHandle _stepping;
    float _currentdelayTimer = 0.0F;
    bool _Slider_Can_Change = true;
    bool _Is_Updating = false;
};

} // namespace pneumora
