/*
 * Moves one native parameter by key presses and can tie it to chosen ventilator modes. A press
 * goes through Change, which moves the target, to OnValueChanged, which holds it back outside the
 * target modes, writes it at once in standby or hands it to StartApply. Stepping then walks the
 * native value towards the target. With target modes in use, a mode change either applies the
 * target again or writes the fixed value.
 */
#include "HiddenPatientParameterManager.h"

#include "ISimulator.h"
#include "ParameterSteps.h"
#include "VentilatorModel.h"

namespace pneumora {

using parametersteps::Clamp;
using parametersteps::SnapToStep;

QStringList mdlHiddenPatientParameterManager::targetModeNames() const {
    QStringList names;
    for (const VentModeID mode : targetModes) {
        const std::string_view name = enumName(mode);
        names.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    return names;
}

void mdlHiddenPatientParameterManager::setTargetModeNames(const QStringList& names) {
    // The new names replace the whole list; an unknown one is logged and skipped, and the rest
    // still count.
    targetModes.clear();
    for (const QString& name : names) {
        const QByteArray text = name.toLatin1();
        if (const auto mode = enumFromName<VentModeID>(std::string_view(text.constData(), text.size()))) {
            targetModes.append(*mode);
        } else {
            qWarning().noquote()
                << QStringLiteral("Hidden patient parameter %1: no mode named %2").arg(updateParam, name);
        }
    }
}

void mdlHiddenPatientParameterManager::onCreated() {
    // Checked once at creation, so useTargetModes must be set by then for mode changes to be
    // followed.
    if (!useTargetModes) {
        return;
    }
    modeSource_ = Environment().Simulator();
    if (modeSource_ != nullptr) {
        modeSource_->OnVentilatorModeChangeEvent()->subscribe(
            this, &mdlHiddenPatientParameterManager::OnVentilatorModeChange);
    }
}

void mdlHiddenPatientParameterManager::onDestroyed() {
    // The remembered simulator is used only while the environment still returns the same one;
    // after a replacement the old pointer is just dropped.
    if (modeSource_ != nullptr && modeSource_ == Environment().Simulator()) {
        modeSource_->OnVentilatorModeChangeEvent()->unsubscribe(
            this, &mdlHiddenPatientParameterManager::OnVentilatorModeChange);
    }
    modeSource_ = nullptr;
}

bool mdlHiddenPatientParameterManager::InTargetMode() const {
    VentModeID mode = VentModeID::KRL;
    if (modeProbe_) {
        mode = modeProbe_();
    } else if (const mdlVentilatorModel* settings = mdlVentilatorModel::Instance()) {
        mode = settings->GetCurrentVentModeID();
    } else {
        // With no way to tell the mode, the parameter counts as outside its target modes and
        // nothing is applied.
        return false;
    }
    return targetModes.contains(mode);
}

void mdlHiddenPatientParameterManager::Change(float increment) {
    // The increment is added with its sign, so the decrease increment has to be negative. From 5.3
    // with 0.5 the sum 5.8 snaps to 6.0. Clamping comes last, so a limit holds even when it is no
    // multiple of the step.
    _targetValue = Clamp(SnapToStep(_targetValue + increment, increment),
                         static_cast<float>(MinMax_Value.x()), static_cast<float>(MinMax_Value.y()));
    OnValueChanged();
}

void mdlHiddenPatientParameterManager::OnIncreaseValue() {
    Change(f_increaseIncrement);
}

void mdlHiddenPatientParameterManager::OnDecreaseValue() {
    Change(f_decreaseIncrement);
}

void mdlHiddenPatientParameterManager::OnValueChanged() {
    // The target stays stored, so OnVentilatorModeChange can apply it when a target mode is
    // entered.
    if (useTargetModes && !InTargetMode()) {
        return;
    }
    if (!Environment().IsRunning() && ImmediateUpdateInStandBy) {
        _currentValue = Write(_targetValue);
        _Is_Updating = false;
        return;
    }
    StartApply();
}

void mdlHiddenPatientParameterManager::InitValues() {
    _Slider_Can_Change = true;
    _targetValue = _currentValue = Native();
    _Is_Updating = false;
}

void mdlHiddenPatientParameterManager::UpdateCurrentValueImmediate() {
    _currentValue = Write(_targetValue);
    _Is_Updating = false;
}

void mdlHiddenPatientParameterManager::OnVentilatorModeChange(VentModeID mode) {
    if (targetModes.contains(mode)) {
        OnValueChanged();
    } else {
        // Leaves the target alone, which lets a return to a target mode bring the chosen value
        // back.
        _currentValue = Write(nonTargetModeValue);
    }
}

platform::Routine mdlHiddenPatientParameterManager::Stepping(float target, std::shared_ptr<bool> completed) {
    const float native = Native();
    const bool up = target > native;
    // The count is fixed here from the native value at the start: from 5 to 6.2 by 0.5 the
    // quotient 2.4 rounds to 2 steps, 5.5 and 6.0.
    int steps =
        parametersteps::AdjusterStepCount(target, native, up ? f_increaseIncrement : f_decreaseIncrement);
    // Kept as written: a step down has the size of the increase increment.
    const float step = up ? f_increaseIncrement : -f_increaseIncrement;
    const float low = static_cast<float>(MinMax_Value.x());
    const float high = static_cast<float>(MinMax_Value.y());
    while (steps > 0) {
        --steps;
        // Each step starts from the native value read anew, not from the last value sent.
        _virtualValue = Clamp(SnapToStep(Native() + step, step), low, high);
        LogStep(updateParam, _virtualValue, target);
        _virtualValue = Write(_virtualValue);
        co_await platform::waitSeconds(f_stepTime);
    }
    _Is_Updating = false;
    co_await platform::nextFrame();
    _currentValue = _virtualValue;
    _Slider_Can_Change = true;
    // The target gives way to what was reached, so 6.2 from the example above becomes 6.0 and the
    // next key press starts there.
    _targetValue = _currentValue = Native();
    _Is_Updating = false;
    LogDone(updateParam, _currentValue);
    *completed = true;
}

} // namespace pneumora
