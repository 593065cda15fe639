/*
 * Applies an edited patient parameter through a chain of routines: a delay that `StartApply`
 * restarts, a wait until the ventilator runs, then the stepping a subclass supplies. Two flags
 * steer the chain: `_Is_Updating` goes up when the delay ends and shuts out the keyboard, and
 * `_Slider_Can_Change` goes down before the steps start and shuts out a restart. A scenario change
 * stops all three routines and returns to the native value.
 */
#include "PatientParameterStepper.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "Input.h"
#include "NumberFormat.h"

namespace pneumora {

namespace {
// How often a change waiting for ventilation looks again, in engine seconds.
constexpr double kVentilationPoll = 1.0;
} // namespace

void PatientParameterStepper::inject(platform::Injector& injector) {
    scenarioEvents_ = &injector.get<EventManager<ScenarioEventType>>();
    input_ = injector.find<platform::Input>();
    environment_.SetLoop(injector.find<platform::FrameLoop>());
}

void PatientParameterStepper::onEnabled() {
    scenarioEvents_->Subscribe(ScenarioEventType::SCENARIO_CHANGED, this,
                               &PatientParameterStepper::OnScenarioChanged);
}

void PatientParameterStepper::onDisabled() {
    scenarioEvents_->Unsubscribe(ScenarioEventType::SCENARIO_CHANGED, this,
                                 &PatientParameterStepper::OnScenarioChanged);
}

void PatientParameterStepper::onUpdate(double) {
    // A key code of 0 means that no key is assigned. `_Is_Updating` rules out the keys during the
    // wait for ventilation too, not just during the steps.
    if (input_ == nullptr || key_base == 0 || _Is_Updating || !input_->isKeyHeld(key_base)) {
        return;
    }
    if (key_increase != 0 && input_->keyWentDown(key_increase)) {
        OnKeyIncrease();
    } else if (key_decrease != 0 && input_->keyWentDown(key_decrease)) {
        OnKeyDecrease();
    }
}

void PatientParameterStepper::OnScenarioChanged() {
    StopRoutines();
    ResetToNative();
}

void PatientParameterStepper::StartApply() {
    if (_Slider_Can_Change) {
        // The wait is stopped along with the delay, so a value edited while ventilation is awaited
        // gets a full new delay.
        applyDelay_.stop();
        waitForVentilation_.stop();
        applyDelay_ = startRoutine(ApplyDelay());
    }
}

void PatientParameterStepper::StopPendingApply() {
    if (applyDelay_.isRunning() && !_Is_Updating) {
        applyDelay_.stop();
    }
}

void PatientParameterStepper::StopRoutines() {
    applyDelay_.stop();
    waitForVentilation_.stop();
    stepping_.stop();
}

void PatientParameterStepper::LogStep(const QString& name, float value, float target) const {
    environment_.Log(name + QStringLiteral(" from: ") + GeneralNumber(value) + QStringLiteral(" to: ") +
                     GeneralNumber(target));
}

void PatientParameterStepper::LogDone(const QString& name, float value) const {
    environment_.Log(name + QStringLiteral(" is done changing to: ") + GeneralNumber(value) +
                     QLatin1Char('.'));
}

platform::Routine PatientParameterStepper::ApplyDelay() {
    _currentdelayTimer = f_delayBeforeApply;
    platform::FrameLoop* loop = platform::FrameLoop::current();
    while (_currentdelayTimer > 0.0F) {
        co_await platform::nextFrame();
        // Without a frame loop a frame counts as 1/60 s, so a delay of 0.5 lasts about 30 frames.
        // A delay of 0 skips the loop.
        _currentdelayTimer -= loop != nullptr ? static_cast<float>(loop->frameSeconds()) : 1.0F / 60.0F;
    }
    SetUpdating(true);
    auto waited = std::make_shared<bool>(false);
    waitForVentilation_ = startRoutine(WaitForVentilation(waited));
    co_await waitForVentilation_;
    if (!*waited) {
        co_return;
    }
    _Slider_Can_Change = false;
    // The start value is read only here, because the parameter may have moved during the delay and
    // the wait.
    _currentValue = Native();
    stepping_.stop();
    auto stepped = std::make_shared<bool>(false);
    stepping_ = startRoutine(Stepping(_targetValue, stepped));
    co_await stepping_;
    if (!*stepped) {
        co_return;
    }
    co_await platform::nextFrame();
}

platform::Routine PatientParameterStepper::WaitForVentilation(std::shared_ptr<bool> completed) {
    while (!environment_.IsRunning()) {
        ShowAwaitingVentilation();
        co_await platform::waitSeconds(kVentilationPoll);
    }
    if (ShowApplying()) {
        co_await platform::nextFrame();
    }
    *completed = true;
}

} // namespace pneumora
