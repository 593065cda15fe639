#include "HiddenPatientParameterManager.h"

#include "FrameLoop.h"
#include "ISimulator.h"
#include "Injector.h"
#include "Input.h"
#include "NumberFormat.h"
#include "ParameterSteps.h"
#include "VentilatorModel.h"

namespace pneumora {

using parametersteps::Clamp;
using parametersteps::SnapToStep;

namespace {
constexpr double kVentilationPoll = 1.0;
} // namespace

QStringList mdlHiddenPatientParameterManager::targetModeNames() const {
    QStringList names;
    for (const VentModeID mode : targetModes) {
        const std::string_view name = enumName(mode);
        names.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    return names;
}

void mdlHiddenPatientParameterManager::setTargetModeNames(const QStringList& names) {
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

void mdlHiddenPatientParameterManager::inject(platform::Injector& injector) {
    _scenarioEvents = &injector.get<EventManager<ScenarioEventType>>();
    _input = injector.find<platform::Input>();
    _environment.SetLoop(injector.find<platform::FrameLoop>());
}

void mdlHiddenPatientParameterManager::onCreated() {
    if (!useTargetModes) {
        return;
    }
    _modeSource = _environment.Simulator();
    if (_modeSource != nullptr) {
        _modeSource->OnVentilatorModeChangeEvent()->subscribe(
            this, &mdlHiddenPatientParameterManager::OnVentilatorModeChange);
    }
}

void mdlHiddenPatientParameterManager::onDestroyed() {
    if (_modeSource != nullptr && _modeSource == _environment.Simulator()) {
        _modeSource->OnVentilatorModeChangeEvent()->unsubscribe(
            this, &mdlHiddenPatientParameterManager::OnVentilatorModeChange);
    }
    _modeSource = nullptr;
}

void mdlHiddenPatientParameterManager::onEnabled() {
    _scenarioEvents->Subscribe(ScenarioEventType::SCENARIO_CHANGED, this,
                               &mdlHiddenPatientParameterManager::OnScenarioChanged);
}

void mdlHiddenPatientParameterManager::onDisabled() {
    _scenarioEvents->Unsubscribe(ScenarioEventType::SCENARIO_CHANGED, this,
                                 &mdlHiddenPatientParameterManager::OnScenarioChanged);
}

void mdlHiddenPatientParameterManager::onUpdate(double) {
    if (_input == nullptr || key_base == 0 || _Is_Updating || !_input->isKeyHeld(key_base)) {
        return;
    }
    if (key_increase != 0 && _input->keyWentDown(key_increase)) {
        OnIncreaseValue();
    } else if (key_decrease != 0 && _input->keyWentDown(key_decrease)) {
        OnDecreaseValue();
    }
}

bool mdlHiddenPatientParameterManager::InTargetMode() const {
    VentModeID mode = VentModeID::KRL;
    if (_mode) {
        mode = _mode();
    } else if (const mdlVentilatorModel* settings = mdlVentilatorModel::Instance()) {
        mode = settings->GetCurrentVentModeID();
    } else {
        return false;
    }
    return targetModes.contains(mode);
}

void mdlHiddenPatientParameterManager::Change(float increment) {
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
    if (useTargetModes && !InTargetMode()) {
        return;
    }
    if (!_environment.IsRunning() && ImmediateUpdateInStandBy) {
        _currentValue = Write(_targetValue);
        _Is_Updating = false;
        return;
    }
    if (_Slider_Can_Change) {
        _applyDelay.stop();
        _waitForVentilation.stop();
        _applyDelay = startRoutine(ApplyDelay());
    }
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
        _currentValue = Write(nonTargetModeValue);
    }
}

platform::Routine mdlHiddenPatientParameterManager::ApplyDelay() {
    _currentdelayTimer = f_delayBeforeApply;
    platform::FrameLoop* loop = platform::FrameLoop::current();
    while (_currentdelayTimer > 0.0F) {
        co_await platform::nextFrame();
        _currentdelayTimer -= loop != nullptr ? static_cast<float>(loop->frameSeconds()) : 1.0F / 60.0F;
    }
    _Is_Updating = true;
    auto waited = std::make_shared<bool>(false);
    _waitForVentilation = startRoutine(WaitForVentilation(waited));
    co_await _waitForVentilation;
    if (!*waited) {
        co_return;
    }
    _Slider_Can_Change = false;
    _currentValue = Native();
    _stepping.stop();
    auto stepped = std::make_shared<bool>(false);
    _stepping = startRoutine(Stepping(_targetValue, stepped));
    co_await _stepping;
    if (!*stepped) {
        co_return;
    }
    co_await platform::nextFrame();
}

platform::Routine mdlHiddenPatientParameterManager::WaitForVentilation(std::shared_ptr<bool> completed) {
    while (!_environment.IsRunning()) {
        co_await platform::waitSeconds(kVentilationPoll);
    }
    *completed = true;
}

platform::Routine mdlHiddenPatientParameterManager::Stepping(float target, std::shared_ptr<bool> completed) {
    const float native = Native();
    const bool up = target > native;
    int steps =
        parametersteps::AdjusterStepCount(target, native, up ? f_increaseIncrement : f_decreaseIncrement);
    // Kept as written: a step down has the size of the increase increment.
    const float step = up ? f_increaseIncrement : -f_increaseIncrement;
    const float low = static_cast<float>(MinMax_Value.x());
    const float high = static_cast<float>(MinMax_Value.y());
    while (steps > 0) {
        --steps;
        _virtualValue = Clamp(SnapToStep(Native() + step, step), low, high);
        _environment.Log(updateParam + QStringLiteral(" from: ") + GeneralNumber(_virtualValue) +
                         QStringLiteral(" to: ") + GeneralNumber(target));
        _virtualValue = Write(_virtualValue);
        co_await platform::waitSeconds(f_stepTime);
    }
    _Is_Updating = false;
    co_await platform::nextFrame();
    _currentValue = _virtualValue;
    _Slider_Can_Change = true;
    _targetValue = _currentValue = Native();
    _Is_Updating = false;
    _environment.Log(updateParam + QStringLiteral(" is done changing to: ") + GeneralNumber(_currentValue) +
                     QLatin1Char('.'));
    *completed = true;
}

void mdlHiddenPatientParameterManager::StopRoutines() {
    _applyDelay.stop();
    _waitForVentilation.stop();
    _stepping.stop();
}

void mdlHiddenPatientParameterManager::OnScenarioChanged() {
    StopRoutines();
    _Slider_Can_Change = true;
    _targetValue = _currentValue = Native();
    _Is_Updating = false;
}

} // namespace pneumora
