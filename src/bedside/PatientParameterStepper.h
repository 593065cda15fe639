#pragma once

#include "Component.h"
#include "EventManager.h"
#include "PatientControlEnvironment.h"
#include "Routine.h"
#include "ScenarioEventType.h"

#include <QPointF>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace platform {
class Input;
}

namespace pneumora {

// What the patient panel's sliders and the hidden adjusters share: one native patient parameter, changed
// from the keyboard or an edit, and applied with a delay: after a pause from the last edit it waits until
// the ventilator runs, then moves the parameter to the target in steps that the event log records. The
// two differ in what they show and in how they count and size the steps, so each writes its own stepping.
class PatientParameterStepper : public platform::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QPointF minMaxValue MEMBER MinMax_Value)
    Q_PROPERTY(bool immediateUpdateInStandBy MEMBER ImmediateUpdateInStandBy)
    Q_PROPERTY(float increaseIncrement MEMBER f_increaseIncrement)
    Q_PROPERTY(float decreaseIncrement MEMBER f_decreaseIncrement)
    Q_PROPERTY(float delayBeforeApply MEMBER f_delayBeforeApply)
    Q_PROPERTY(float stepTime MEMBER f_stepTime)
    Q_PROPERTY(int keyBase MEMBER key_base)
    Q_PROPERTY(int keyIncrease MEMBER key_increase)
    Q_PROPERTY(int keyDecrease MEMBER key_decrease)

public:
    using platform::Component::Component;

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

    PatientControlEnvironment& Environment() { return environment_; }
    bool isUpdating() const { return _Is_Updating; }

    // Stops whatever change is on its way and starts again from the native value.
    void OnScenarioChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

    // The native name of the parameter; the value as the library holds it, and a write that answers the
    // value the library accepted.
    virtual QByteArray NativeParameterName() const = 0;
    float Native() { return environment_.Parameters().Read(NativeParameterName()); }
    float Write(float value) { return environment_.Parameters().Write(NativeParameterName(), value); }

    // The keys held with `key_base` while no change is being applied.
    virtual void OnKeyIncrease() = 0;
    virtual void OnKeyDecrease() = 0;
    // Back to the native value, with nothing on its way.
    virtual void ResetToNative() = 0;
    virtual void SetUpdating(bool updating) { _Is_Updating = updating; }
    // Shown while the change waits for ventilation, and once it runs; true when what is shown then needs
    // a frame to be seen before the first step.
    virtual void ShowAwaitingVentilation() {}
    virtual bool ShowApplying() { return false; }
    // The steps from the native value to the target; `completed` is set when they end unstopped.
    virtual platform::Routine Stepping(float target, std::shared_ptr<bool> completed) = 0;

    // Restarts the delayed apply, unless the steps of one are running.
    void StartApply();
    // Stops an apply that is still in its delay: the edit goes on.
    void StopPendingApply();
    void StopRoutines();
    // The event log's lines of a step and of the end of a change.
    void LogStep(const QString& name, float value, float target) const;
    void LogDone(const QString& name, float value) const;

    float _currentdelayTimer = 0.0F;
    bool _Slider_Can_Change = true;
    bool _Is_Updating = false;

private:
    platform::Routine ApplyDelay();
    // Each child routine sets its flag as it ends; a child that was stopped leaves it unset, and its
    // parent then ends too rather than go on.
    platform::Routine WaitForVentilation(std::shared_ptr<bool> completed);

    PatientControlEnvironment environment_;
    EventManager<ScenarioEventType>* scenarioEvents_ = nullptr;
    platform::Input* input_ = nullptr;
    platform::RoutineHandle applyDelay_;
    platform::RoutineHandle waitForVentilation_;
    platform::RoutineHandle stepping_;
};

} // namespace pneumora
