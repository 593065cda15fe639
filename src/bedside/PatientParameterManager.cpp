/*
 * Turns edits of one patient slider into writes of its native parameter and shows the outcome on
 * the panel. A drag is recorded in _targetValue by OnSliderValueChanging and ends in
 * OnSliderValueChanged; the buttons and keys get there through Step. From there the target is
 * either written at once or handed to the base class's StartApply, for which Stepping supplies the
 * gradual writes. InitSliders brings _targetValue and _currentValue back to the native value, and
 * both a finished apply and an interrupt go through it.
 */
#include "PatientParameterManager.h"

#include "FloatMath.h"
#include "ISimulator.h"
#include "Injector.h"
#include "NumberFormat.h"
#include "ParameterSteps.h"
#include "PatientPanelManager.h"

#include <cmath>

namespace pneumora {

using parametersteps::Clamp;

namespace {
// The pause between the start of an apply and its first step, in engine seconds.
constexpr double kFirstStepDelay = 2.0;

QString rounded(float value, const QString& format) {
    return FormatNumber(FloatMath::RoundHalfToEven(value), format);
}
} // namespace

// An empty result makes onEnabled leave the slider unbound, so a new ModParam value needs a case
// here as well as in ButtonEvents, Item and ValueFormat.
QByteArray mdlUIPatientParameterManager::NativeName(ModParam parameter) {
    switch (parameter) {
    case ModParam::Compliance:
        return ParameterName(mdlPatientModelParameter::frc_mod);
    case ModParam::Resistance:
        return ParameterName(mdlPatientModelParameter::r_mech);
    case ModParam::Metabolism:
        return ParameterName(mdlPatientModelParameter::xm);
    }
    return {};
}

// Gives the enumerator's own name, such as "Resistance", for the step and done log entries. A
// value outside the enum has no key and gives an empty string.
QString mdlUIPatientParameterManager::ParameterText(ModParam parameter) {
    return QString::fromLatin1(QMetaEnum::fromType<ModParam>().valueToKey(static_cast<int>(parameter)));
}

// onEnabled and onDisabled pair these events with handlers by position, so the order must be the
// same in each case. The None fallback is not subscribed, because onEnabled returns first when the
// native name is empty.
std::array<UIEventType, 3> mdlUIPatientParameterManager::ButtonEvents(ModParam parameter) {
    switch (parameter) {
    case ModParam::Compliance:
        return {UIEventType::CLICK_PATIENT_COMPLIANCE_MINUS_BUTTON,
                UIEventType::CLICK_PATIENT_COMPLIANCE_PLUS_BUTTON,
                UIEventType::CLICK_PATIENT_COMPLIANCE_INTERRUPT_BUTTON};
    case ModParam::Resistance:
        return {UIEventType::CLICK_PATIENT_RESISTANCE_MINUS_BUTTON,
                UIEventType::CLICK_PATIENT_RESISTANCE_PLUS_BUTTON,
                UIEventType::CLICK_PATIENT_RESISTANCE_INTERRUPT_BUTTON};
    case ModParam::Metabolism:
        return {UIEventType::CLICK_PATIENT_METABOLISM_MINUS_BUTTON,
                UIEventType::CLICK_PATIENT_METABOLISM_PLUS_BUTTON,
                UIEventType::CLICK_PATIENT_METABOLISM_INTERRUPT_BUTTON};
    }
    return {UIEventType::None, UIEventType::None, UIEventType::None};
}

QString mdlUIPatientParameterManager::Item() const {
    switch (updateParam) {
    case ModParam::Compliance:
        return PatientPanel::ComplianceItem;
    case ModParam::Resistance:
        return PatientPanel::ResistanceItem;
    case ModParam::Metabolism:
        return PatientPanel::MetabolismItem;
    }
    return {};
}

void mdlUIPatientParameterManager::inject(platform::Injector& injector) {
    PatientParameterStepper::inject(injector);
    uiEvents_ = &injector.get<EventManager<UIEventType>>();
}

// The subscription lasts from creation to destruction rather than only while enabled, so outside
// changes are still followed when the panel controls are unsubscribed. Without a simulator there
// is nothing to follow and the pointer stays null.
void mdlUIPatientParameterManager::onCreated() {
    propertySource_ = Environment().Simulator();
    if (propertySource_ != nullptr) {
        propertySource_->OnModelPropertyChangeEvent()->subscribe(
            this, &mdlUIPatientParameterManager::OnModelPropertyChange);
    }
}

// The stored pointer is only compared, not dereferenced, until it proves to be the environment's
// present simulator.
void mdlUIPatientParameterManager::onDestroyed() {
    // The facade may have gone first when the scene unloads.
    if (propertySource_ != nullptr && propertySource_ == Environment().Simulator()) {
        propertySource_->OnModelPropertyChangeEvent()->unsubscribe(
            this, &mdlUIPatientParameterManager::OnModelPropertyChange);
    }
    propertySource_ = nullptr;
}

// Binds the slider and its three buttons. With no panel, or with an updateParam that has no native
// name, it returns before subscribing and subscribed_ stays false, so onDisabled has nothing to
// undo. A panel set from QML takes precedence over the one Find returns.
void mdlUIPatientParameterManager::onEnabled() {
    if (patientPanelManager.isNull()) {
        patientPanelManager = PatientPanelManager::Find();
    }
    PatientParameterStepper::onEnabled();
    _strParamToChange = NativeName(updateParam);
    if (patientPanelManager == nullptr || _strParamToChange.isEmpty()) {
        return;
    }
    PatientPanelManager& panel = *patientPanelManager;
    switch (updateParam) {
    case ModParam::Compliance:
        panel.OnComplianceSliderValueChanging.subscribe(this,
                                                        &mdlUIPatientParameterManager::OnSliderValueChanging);
        panel.OnComplianceSliderValueChanged.subscribe(this,
                                                       &mdlUIPatientParameterManager::OnSliderValueChanged);
        break;
    case ModParam::Resistance:
        panel.OnResistanceSliderValueChanging.subscribe(this,
                                                        &mdlUIPatientParameterManager::OnSliderValueChanging);
        panel.OnResistanceSliderValueChanged.subscribe(this,
                                                       &mdlUIPatientParameterManager::OnSliderValueChanged);
        break;
    case ModParam::Metabolism:
        panel.OnMetabolismSliderValueChanging.subscribe(this,
                                                        &mdlUIPatientParameterManager::OnSliderValueChanging);
        panel.OnMetabolismSliderValueChanged.subscribe(this,
                                                       &mdlUIPatientParameterManager::OnSliderValueChanged);
        break;
    }
    const auto events = ButtonEvents(updateParam);
    uiEvents_->Subscribe(events[0], this, &mdlUIPatientParameterManager::OnClickButtonMinus);
    uiEvents_->Subscribe(events[1], this, &mdlUIPatientParameterManager::OnClickButtonPlus);
    uiEvents_->Subscribe(events[2], this, &mdlUIPatientParameterManager::OnClickButtonInterrupt);
    subscribed_ = true;
}

// The button events are worked out again from updateParam, so it must still hold the value it had
// in onEnabled; otherwise the handlers subscribed then would stay behind. The panel may already be
// gone, in which case its QPointer is null and only the UI events are released.
void mdlUIPatientParameterManager::onDisabled() {
    PatientParameterStepper::onDisabled();
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    if (patientPanelManager != nullptr) {
        PatientPanelManager& panel = *patientPanelManager;
        for (platform::Event<float>* changing :
             {&panel.OnComplianceSliderValueChanging, &panel.OnResistanceSliderValueChanging,
              &panel.OnMetabolismSliderValueChanging}) {
            changing->unsubscribe(this, &mdlUIPatientParameterManager::OnSliderValueChanging);
        }
        for (platform::Event<>* changed :
             {&panel.OnComplianceSliderValueChanged, &panel.OnResistanceSliderValueChanged,
              &panel.OnMetabolismSliderValueChanged}) {
            changed->unsubscribe(this, &mdlUIPatientParameterManager::OnSliderValueChanged);
        }
    }
    const auto events = ButtonEvents(updateParam);
    uiEvents_->Unsubscribe(events[0], this, &mdlUIPatientParameterManager::OnClickButtonMinus);
    uiEvents_->Unsubscribe(events[1], this, &mdlUIPatientParameterManager::OnClickButtonPlus);
    uiEvents_->Unsubscribe(events[2], this, &mdlUIPatientParameterManager::OnClickButtonInterrupt);
}

float mdlUIPatientParameterManager::GetCustomModeSettingFloat(const QByteArray& name) {
    return Environment().Parameters().Read(name);
}

// The result is the value held after the write and may differ from the one passed in, so callers
// keep the result rather than their argument.
float mdlUIPatientParameterManager::CustomModeSettingsFloat(const QByteArray& name, float value) {
    return Environment().Parameters().Write(name, value);
}

// Compliance and metabolism are fractions shown as percentages, while resistance is shown as it
// is. With a whole-number format, a compliance of 0.5 reads 50% and a metabolism of 0.2 reads
// +20%; zero also gets the plus, and a negative value brings its own minus.
QString mdlUIPatientParameterManager::ValueFormat(float value) const {
    switch (updateParam) {
    case ModParam::Compliance:
        return rounded(value * 100.0F, str_virtValueFormat) + QLatin1Char('%');
    case ModParam::Resistance:
        return rounded(value, str_virtValueFormat);
    case ModParam::Metabolism:
        return (value >= 0.0F ? QStringLiteral("+") : QString()) +
               rounded(value * 100.0F, str_virtValueFormat) + QLatin1Char('%');
    }
    return {};
}

// Repeated calls with the same state emit nothing. The base class takes the new state before the
// signal goes out, so that a binding on updating does not read the old one.
void mdlUIPatientParameterManager::SetUpdating(bool updating) {
    if (_Is_Updating != updating) {
        PatientParameterStepper::SetUpdating(updating);
        Q_EMIT stateChanged();
    }
}

// Resets the control to the native value: blocker lifted, range and end labels set, target and
// current value made equal, second dragger hidden. Returns the unclamped native value, which the
// callers log. Without a panel only the values and the updating state are reset.
float mdlUIPatientParameterManager::InitSliders() {
    _Slider_Can_Change = true;
    const float native = Native();
    if (patientPanelManager == nullptr) {
        _targetValue = _currentValue = native;
        SetUpdating(false);
        return native;
    }
    PatientPanelManager& panel = *patientPanelManager;
    const QString item = Item();
    panel.SetBlockerVisibility(item, false);
    _targetValue = _currentValue = native;
    const auto low = static_cast<float>(MinMax_Value.x());
    const auto high = static_cast<float>(MinMax_Value.y());
    // A new range moves a slider that lies outside it (the first time, from 0), and the slider reports
    // that as a drag: taken as an edit, it would leave the target at the range's end while the slider
    // goes on to show the native value.
    _Slider_Can_Change = false;
    panel.SetSliderMinValue(item, low);
    panel.SetSliderMaxValue(item, high);
    _Slider_Can_Change = true;
    // The end labels use the same units as ValueFormat: a metabolism range of -0.3 to 0.5 is
    // labelled -30% to +50%. The plus is put on the upper end without a test, so that end is
    // expected to be positive.
    switch (updateParam) {
    case ModParam::Compliance:
        panel.SetSliderMinText(item, FormatNumber(low * 100.0F, str_virtValueFormat) + QLatin1Char('%'));
        panel.SetSliderMaxText(item, FormatNumber(high * 100.0F, str_virtValueFormat) + QLatin1Char('%'));
        break;
    case ModParam::Metabolism:
        panel.SetSliderMinText(item, FormatNumber(low * 100.0F, str_virtValueFormat) + QLatin1Char('%'));
        panel.SetSliderMaxText(item, QLatin1Char('+') + FormatNumber(high * 100.0F, str_virtValueFormat) +
                                         QLatin1Char('%'));
        break;
    case ModParam::Resistance:
        panel.SetSliderMinText(item, FormatNumber(low, str_virtValueFormat));
        panel.SetSliderMaxText(item, FormatNumber(high, str_virtValueFormat));
        break;
    }
    // Only the displayed value is limited to the range; _currentValue keeps the native one. With a
    // range of 0 to 1 and a native value of 1.2, the slider shows 1 while _currentValue stays 1.2.
    const float shown = Clamp(native, low, high);
    panel.SetSliderValue(item, shown, true);
    // The label follows the change event only; an unchanged value would leave it as it was.
    panel.SetSliderText(item, ValueFormat(shown));
    // Hidden only after the slider was set, because a change reported by that call runs
    // OnSliderValueChanging, which shows the dragger again.
    panel.SetVirtualDraggerVisibility(item, false);
    _Is_VirtualDraggerVisible = false;
    SetUpdating(false);
    return native;
}

// Counts from _targetValue, not from the native value, so quick clicks add up: from 0.50, three
// clicks of 0.05 aim at 0.65. The increment is added with its sign, so a step down needs a
// negative one. Rounding to two decimals stops float error from building up, and the clamp follows
// it: 0.98 plus 0.05 gives 1.03, which becomes 1.00 when that is the maximum.
void mdlUIPatientParameterManager::Step(float increment) {
    if (patientPanelManager == nullptr) {
        return;
    }
    PatientPanelManager& panel = *patientPanelManager;
    const QString item = Item();
    _targetValue = Clamp(FloatMath::RoundHalfToEven(_targetValue + increment, 2),
                         panel.GetSliderMinValue(item), panel.GetSliderMaxValue(item));
    // Set without notifying, so OnSliderValueChanging does not run. The label is therefore written
    // here, and OnSliderValueChanged is called directly, as at the end of a drag.
    panel.SetSliderValue(item, _targetValue, false);
    panel.SetSliderText(item, ValueFormat(_targetValue));
    OnSliderValueChanged();
}

void mdlUIPatientParameterManager::OnClickButtonPlus() {
    Step(f_increaseIncrement);
}

void mdlUIPatientParameterManager::OnClickButtonMinus() {
    Step(f_decreaseIncrement);
}

// A keyboard shortcut is written at once.
void mdlUIPatientParameterManager::OnKeyIncrease() {
    // The flag must be set before the click handler, which reaches OnSliderValueChanged within the
    // same call and tests it there. UpdateCurrentValueImmediate clears it, so it covers one write.
    _Is_KeyboardShortcut_Update = true;
    OnClickButtonPlus();
}

void mdlUIPatientParameterManager::OnKeyDecrease() {
    _Is_KeyboardShortcut_Update = true;
    OnClickButtonMinus();
}

// The first change of a drag shows the second dragger at the value still in force; later changes
// only move the label and the target. With a current value of 0.50 and a drag to 0.62, the dragger
// stands at 0.50 while label and target become 0.62. Nothing is written to the library here.
void mdlUIPatientParameterManager::OnSliderValueChanging(float value) {
    if (!_Slider_Can_Change || patientPanelManager == nullptr) {
        return;
    }
    PatientPanelManager& panel = *patientPanelManager;
    const QString item = Item();
    if (!_Is_VirtualDraggerVisible) {
        // Putting the slider back to _currentValue can itself report a change. With the flag
        // lowered, that nested call returns at the top instead of replacing the target with the
        // old value.
        _Slider_Can_Change = false;
        panel.SetSliderValue(item, _currentValue, true);
        panel.SetVirtualDraggerValue(item, _currentValue);
        panel.SetVirtualDraggerVisibility(item, true);
        _Is_VirtualDraggerVisible = true;
        _Slider_Can_Change = true;
    }
    // A new edit makes the waiting apply obsolete, since it was started for an earlier target.
    StopPendingApply();
    panel.SetSliderText(item, ValueFormat(value));
    _targetValue = value;
}

// Decides how the target reaches the library. A plus click while the ventilator runs goes to
// StartApply; the same click in standby with ImmediateUpdateInStandBy set, or a key press in
// either state, is written now.
void mdlUIPatientParameterManager::OnSliderValueChanged() {
    if ((!Environment().IsRunning() && ImmediateUpdateInStandBy) || _Is_KeyboardShortcut_Update) {
        UpdateCurrentValueImmediate();
        return;
    }
    StartApply();
}

void mdlUIPatientParameterManager::UpdateCurrentValueImmediate() {
    // What the library answers, not the target, becomes the current value, so the slider and label
    // show what was really taken over.
    _currentValue = CustomModeSettingsFloat(_strParamToChange, _targetValue);
    if (patientPanelManager != nullptr) {
        const QString item = Item();
        patientPanelManager->SetSliderValue(item, _currentValue, true);
        patientPanelManager->SetSliderText(item, ValueFormat(_currentValue));
        patientPanelManager->SetVirtualDraggerVisibility(item, false);
    }
    _Is_VirtualDraggerVisible = false;
    SetUpdating(false);
    _Is_KeyboardShortcut_Update = false;
}

// The blocker put up here or in ShowApplying stays until InitSliders lifts it, so each way out of
// an apply has to go through that method.
void mdlUIPatientParameterManager::ShowAwaitingVentilation() {
    if (patientPanelManager != nullptr) {
        patientPanelManager->SetBlockerText(Item(), StandbyMessage);
        patientPanelManager->SetBlockerVisibility(Item(), true);
    }
}

// The blocker says "Updating" for a frame before the first step, and stays through the steps.
bool mdlUIPatientParameterManager::ShowApplying() {
    if (patientPanelManager != nullptr) {
        patientPanelManager->SetBlockerText(Item(), RunningMessage);
        patientPanelManager->SetBlockerVisibility(Item(), true);
    }
    return true;
}

// The slider is read here, in a plain function, before SteppingFrom touches the panel.
// SteppingFrom sets completed as its very last act, so a routine stopped on the way leaves it
// unchanged.
platform::Routine mdlUIPatientParameterManager::Stepping(float target, std::shared_ptr<bool> completed) {
    const float sliderValue =
        patientPanelManager != nullptr ? patientPanelManager->GetSliderValue(Item()) : _targetValue;
    return SteppingFrom(target, sliderValue, std::move(completed));
}

platform::Routine mdlUIPatientParameterManager::SteppingFrom(float target, float sliderValue,
                                                             std::shared_ptr<bool> completed) {
    const QString item = Item();
    const QString name = ParameterText(updateParam);
    const float native = Native();
    const bool up = target > native;
    // The number of steps is fixed at the start. The size of f_increaseIncrement serves both
    // directions, with the sign taken from up: three steps of 0.05 from 0.60 down write 0.55, 0.50
    // and 0.45.
    int steps = parametersteps::SliderStepCount(target, native, f_increaseIncrement);
    const bool moves = steps > 0;
    if (patientPanelManager != nullptr) {
        patientPanelManager->SetVirtualDraggerValue(item, _currentValue);
        patientPanelManager->SetVirtualDraggerVisibility(item, true);
        _Is_VirtualDraggerVisible = true;
        patientPanelManager->SetSliderValue(item, sliderValue, true);
    }
    // This wait also takes place when there are no steps to make.
    co_await platform::waitSeconds(kFirstStepDelay);
    while (steps > 0) {
        --steps;
        // Each step starts from a fresh native reading, so a value the library adjusted after the
        // previous write is carried on rather than overwritten from a precomputed series.
        _virtualValue = Native() + (up ? f_increaseIncrement : -f_increaseIncrement);
        LogStep(name, _virtualValue, target);
        _virtualValue = CustomModeSettingsFloat(_strParamToChange, _virtualValue);
        if (patientPanelManager != nullptr) {
            patientPanelManager->SetVirtualDraggerValue(item, _virtualValue);
            patientPanelManager->SetSliderText(item, ValueFormat(_virtualValue));
            // Holds the slider at its starting position while the second dragger and the label
            // follow the value reached.
            patientPanelManager->SetSliderValue(item, sliderValue, true);
        }
        co_await platform::waitSeconds(f_stepTime);
    }
    SetUpdating(false);
    co_await platform::nextFrame();
    // Without a step the value reached is the native one.
    _currentValue = moves ? _virtualValue : Native();
    // Reads the native value again, makes it both target and current value, and lifts the blocker.
    // The label below then shows that value even if it lies outside the slider's range.
    const float done = InitSliders();
    LogDone(name, done);
    if (patientPanelManager != nullptr) {
        patientPanelManager->SetSliderText(item, ValueFormat(_currentValue));
        patientPanelManager->SetVirtualDraggerVisibility(item, false);
    }
    _Is_VirtualDraggerVisible = false;
    *completed = true;
}

void mdlUIPatientParameterManager::OnClickButtonInterrupt() {
    // The interrupt stops the steps and the wait; the apply that started them ends with them.
    StopRoutines();
    const float done = InitSliders();
    LogDone(ParameterText(updateParam), done);
    if (patientPanelManager != nullptr) {
        const QString item = Item();
        // InitSliders shows the value clamped to the range, whereas this passes on the native
        // value itself, without notifying, so that it does not count as an edit.
        patientPanelManager->SetSliderValue(item, _currentValue, false);
        patientPanelManager->SetSliderText(item, ValueFormat(_currentValue));
        patientPanelManager->SetVirtualDraggerVisibility(item, false);
    }
    _Is_VirtualDraggerVisible = false;
}

// Follows changes of this parameter reported by the simulator. A message that repeats the present
// target is ignored and leaves a running apply alone; a different value ends the apply and takes
// its place. Before the first onEnabled the name is empty and every message is dropped.
void mdlUIPatientParameterManager::OnModelPropertyChange(const mdlModelPropertyMessage& message) {
    if (ParameterName(message.MdlModelPropertyType) != _strParamToChange || _strParamToChange.isEmpty() ||
        message.FloatValue == _targetValue) {
        return;
    }
    OnClickButtonInterrupt();
    // Must come after the interrupt, whose InitSliders sets both fields to the native reading and
    // would overwrite the reported value.
    _targetValue = _currentValue = message.FloatValue;
    if (patientPanelManager != nullptr) {
        patientPanelManager->SetSliderValue(Item(), _currentValue, false);
        patientPanelManager->SetSliderText(Item(), ValueFormat(_currentValue));
    }
}

} // namespace pneumora
