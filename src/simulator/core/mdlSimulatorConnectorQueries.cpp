// The connector's queries and commands: each forwards to the facade, or answers the fixed value that
// screens get without a simulator.
#include "NumberText.h"
#include "mdlLanguageData.h"
#include "mdlSimulatorConnector.h"

#include <QDebug>
#include <QElapsedTimer>

namespace pneumora {

namespace {

// The 45 that DesignValue() gives for a type without a local field, and that the overload with a
// mode gives for every type. It lies inside the fallback range of 10 to 90 and below the fallback
// maximum limit of 75, so a screen without a facade gets numbers that fit together.
constexpr float noSimulatorValue = 45.0F;

// Started when the library loads, that is with the application.
const QElapsedTimer applicationClock = [] {
    // The timer has to be started before it is copied into the constant: a QElapsedTimer that was
    // never started is invalid, and its elapsed() result is undefined.
    QElapsedTimer started;
    started.start();
    return started;
}();

// elapsed() counts milliseconds, so 1500 becomes 1.5 s. Standby time and ventilation time both
// fall back to this clock and therefore show the same number without a facade.
float secondsSinceStart() {
    return static_cast<float>(applicationClock.elapsed()) / 1000.0F;
}

// Without a simulator values show with two decimals in the current culture.
QString twoDecimals(float value) {
    // The callers' own `decimals` argument does not reach this point: 45 becomes 45.00 even when a
    // screen asks for no decimals. The separator follows the culture, so it may be a comma.
    return fixedPointText(value, 2, NumberCulture::Current);
}

} // namespace

// --- Settings ----------------------------------------------------------------------------------------

float mdlSimulatorConnector::DesignValue(Type type) const {
    // The cases mirror those of StoreDesignValue(). A setting added to one switch only would
    // either lose what is written or never show it, so both change together.
    switch (type) {
    case Type::Gender:
        return DesignModeGender;
    case Type::PercentMinVol_Mode:
        return DesignModePercentMinVol_Mode;
    case Type::PEEP_Mode:
        return DesignModePEEP_Mode;
    case Type::Oxygen_Mode:
        return DesignModeOxygen_Mode;
    case Type::Patient_Condition:
        return static_cast<float>(DesignModePatientCondition);
    case Type::Lobrel:
        return DesignModeLobrel;
    case Type::Automatic_SBT:
        return static_cast<float>(DesignModeAutomaticSBT);
    default:
        // A type without a local field reads 45 whatever was written to it before.
        return noSimulatorValue;
    }
}

// Takes a value into the scene-settable field that DesignValue() reads back. It raises no event
// itself; SetVentilatorParameterValue() does that after the value is in place.
void mdlSimulatorConnector::StoreDesignValue(Type type, float value) {
    switch (type) {
    case Type::Gender:
        DesignModeGender = value;
        break;
    case Type::PercentMinVol_Mode:
        DesignModePercentMinVol_Mode = value;
        break;
    case Type::PEEP_Mode:
        DesignModePEEP_Mode = value;
        break;
    case Type::Oxygen_Mode:
        DesignModeOxygen_Mode = value;
        break;
    case Type::Patient_Condition:
        // The field holds whole numbers, so a fractional part does not come back from
        // DesignValue(). A bare static_cast would be undefined behaviour for a float beyond the
        // range of int.
        DesignModePatientCondition = toIntClamped(value);
        break;
    case Type::Lobrel:
        DesignModeLobrel = value;
        break;
    case Type::Automatic_SBT:
        DesignModeAutomaticSBT = toIntClamped(value);
        break;
    default:
        // Nothing is kept for other types. Writing 60 to one of them still announces a change, and
        // the next read gives 45 again.
        break;
    }
}

float mdlSimulatorConnector::GetVentilatorParameterValue(Type type) const {
    // Ask() runs the query before it returns, so capturing the parameters by reference is fine
    // here and in the forwarders below. Its fallback is an ordinary argument: DesignValue() is
    // evaluated on each call, even when the facade answers, and so must stay cheap and free of
    // side effects.
    return Ask([&](ISimulator& simulator) { return simulator.GetVentilatorParameterValue(type); },
               DesignValue(type));
}

float mdlSimulatorConnector::GetVentilatorParameterValue(Type type, VentModeID mode) const {
    // Without a facade the local fields are not consulted here: a Gender set to 1 reads 1 through
    // the overload without a mode and 45 through this one.
    return Ask([&](ISimulator& simulator) { return simulator.GetVentilatorParameterValue(type, mode); },
               noSimulatorValue);
}

float mdlSimulatorConnector::GetVentilatorParameterMinValue(Type type) const {
    // Together with the fallback maximum of 90 this gives editors a range that is not empty; the
    // overloads with a mode answer the same pair.
    return Ask([&](ISimulator& simulator) { return simulator.GetVentilatorParameterMinValue(type); }, 10.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterMinValue(Type type, VentModeID mode) const {
    return Ask([&](ISimulator& simulator) { return simulator.GetVentilatorParameterMinValue(type, mode); },
               10.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterMaxValue(Type type) const {
    return Ask([&](ISimulator& simulator) { return simulator.GetVentilatorParameterMaxValue(type); }, 90.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterMaxValue(Type type, VentModeID mode) const {
    return Ask([&](ISimulator& simulator) { return simulator.GetVentilatorParameterMaxValue(type, mode); },
               90.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterResolutionValue(Type type) const {
    // A step of 1 rather than 0, so that a value being edited still moves without a facade.
    return Ask([&](ISimulator& simulator) { return simulator.GetVentilatorParameterResolutionValue(type); },
               1.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterResolutionValue(Type type, float currentValue) const {
    return Ask(
        [&](ISimulator& simulator) {
            return simulator.GetVentilatorParameterResolutionValue(type, currentValue);
        },
        1.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterResolutionValue(Type type, VentModeID mode) const {
    return Ask(
        [&](ISimulator& simulator) { return simulator.GetVentilatorParameterResolutionValue(type, mode); },
        1.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterResolutionValue(Type type, VentModeID mode,
                                                                   float currentValue) const {
    return Ask(
        [&](ISimulator& simulator) {
            return simulator.GetVentilatorParameterResolutionValue(type, mode, currentValue);
        },
        1.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterDecimalValue(Type type) const {
    // The number of decimals comes as a float, like the other setting queries. The fallback of 0
    // has no influence on twoDecimals(), which always shows two.
    return Ask([&](ISimulator& simulator) { return simulator.GetVentilatorParameterDecimalValue(type); },
               0.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterDecimalValue(Type type, float currentValue) const {
    return Ask(
        [&](ISimulator& simulator) {
            return simulator.GetVentilatorParameterDecimalValue(type, currentValue);
        },
        0.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterDecimalValue(Type type, VentModeID mode) const {
    return Ask(
        [&](ISimulator& simulator) { return simulator.GetVentilatorParameterDecimalValue(type, mode); },
        0.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterDecimalValue(Type type, VentModeID mode,
                                                                float currentValue) const {
    return Ask(
        [&](ISimulator& simulator) {
            return simulator.GetVentilatorParameterDecimalValue(type, mode, currentValue);
        },
        0.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterMinLimitValue(Type type) const {
    // The limits have fallbacks of their own, 0 to 75, which differ from the 10 to 90 of the
    // minimum and maximum values. A screen that mixes up the two pairs can thus be noticed without
    // a facade.
    return Ask([&](ISimulator& simulator) { return simulator.GetVentilatorParameterMinLimitValue(type); },
               0.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterMinLimitValue(Type type, VentModeID mode,
                                                                 Values values) const {
    return Ask(
        [&](ISimulator& simulator) {
            return simulator.GetVentilatorParameterMinLimitValue(type, mode, values);
        },
        0.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterMaxLimitValue(Type type) const {
    return Ask([&](ISimulator& simulator) { return simulator.GetVentilatorParameterMaxLimitValue(type); },
               75.0F);
}

float mdlSimulatorConnector::GetVentilatorParameterMaxLimitValue(Type type, VentModeID mode,
                                                                 Values values) const {
    return Ask(
        [&](ISimulator& simulator) {
            return simulator.GetVentilatorParameterMaxLimitValue(type, mode, values);
        },
        75.0F);
}

float mdlSimulatorConnector::CalculateVentilatorParameterValue(Type type, VentModeID mode,
                                                               Values values) const {
    return Ask(
        [&](ISimulator& simulator) {
            // The fallback ignores `values`: the result is 75 for any type, mode and set of
            // values, the same number as the fallback maximum limit.
            return simulator.CalculateVentilatorParameterValue(type, mode, values);
        },
        75.0F);
}

float mdlSimulatorConnector::CalculateModelOutputValue(mdl_outNum_full_set output, VentModeID mode,
                                                       Values values) const {
    return Ask(
        [&](ISimulator& simulator) { return simulator.CalculateModelOutputValue(output, mode, values); },
        75.0F);
}

QString mdlSimulatorConnector::GetVentilatorParameterValueFormatted(Type type, int decimals) const {
    const ISimulator* simulator = Simulator();
    // The conditional builds the fallback text only when there is no facade. Passed to Ask(), the
    // text would be formatted on every call, because a function argument is evaluated before the
    // call.
    return simulator != nullptr ? simulator->GetVentilatorParameterValueFormatted(type, decimals)
                                : twoDecimals(GetVentilatorParameterValue(type));
}

QString mdlSimulatorConnector::GetVentilatorParameterValueFormatted(Type type, VentModeID mode,
                                                                    int decimals) const {
    ISimulator* simulator = Simulator();
    // The fallback reads the overload without a mode, so the seven local settings show their
    // stored value here and the mode makes no difference.
    return simulator != nullptr ? simulator->GetVentilatorParameterValueFormatted(type, mode, decimals)
                                : twoDecimals(GetVentilatorParameterValue(type));
}

QString mdlSimulatorConnector::FormatVentilatorParameter(float value, Type type, int decimals) const {
    const ISimulator* simulator = Simulator();
    return simulator != nullptr ? simulator->FormatVentilatorParameter(value, type, decimals)
                                : twoDecimals(value);
}

QString mdlSimulatorConnector::FormatVentilatorParameter(float value, Type type, VentModeID mode,
                                                         int decimals) const {
    const ISimulator* simulator = Simulator();
    return simulator != nullptr ? simulator->FormatVentilatorParameter(value, type, mode, decimals)
                                : twoDecimals(value);
}

void mdlSimulatorConnector::SetVentilatorParameterValue(Type type, float value) {
    // Init() comes first because the path without a facade dereferences
    // OnVentilatorParameterChangeEvent, which is one of the events it creates.
    Init();
    if (ISimulator* simulator = Simulator()) {
        mdlVentilatorParameterMessage message;
        message.VentilatorParameterType = type;
        message.FloatValue = value;
        // With a facade the value is only handed over: nothing is stored locally and no event is
        // raised here. The local fields keep their old values and do not follow the facade.
        simulator->SetVentilatorParameter(message);
        return;
    }
    // Stored before the event is raised, so that a listener that reads the setting inside its
    // callback gets the new value.
    StoreDesignValue(type, value);
    OnVentilatorParameterChangeEvent->raise(type);
    Changed();
}

// --- Maneuvers ---------------------------------------------------------------------------------------

void mdlSimulatorConnector::SetVentilatorManeuver(mdlVentilatorManeuver command, bool value) {
    Init();
    // Recorded before the facade is called. If the call leads to a change of this field, assigning
    // afterwards would overwrite the newer state with the command.
    SelectedVentilatorManeuver = command;
    if (ISimulator* simulator = Simulator()) {
        simulator->SetVentilatorManeuver(command, value);
        return;
    }
    switch (command) {
    case mdlVentilatorManeuver::HoldAbort:
        // The listener gets HoldManeuverExecuted as its argument, while SelectedVentilatorManeuver
        // still holds the command during the callback; the field follows after the raise. The
        // progress stays where it was, for example at 0.4, until the next begin command.
        OnVentilatorManeuverEvent->raise(mdlVentilatorManeuver::HoldManeuverExecuted, value);
        SelectedVentilatorManeuver = mdlVentilatorManeuver::HoldManeuverExecuted;
        break;
    // All three begin commands start the same simulated hold; the event does not tell listeners
    // which one was given.
    case mdlVentilatorManeuver::HoldBeginInspiration:
    case mdlVentilatorManeuver::HoldBeginExpiration:
    case mdlVentilatorManeuver::SpirexBegin:
        OnVentilatorManeuverEvent->raise(mdlVentilatorManeuver::HoldManeuverStarted, value);
        SelectedVentilatorManeuver = mdlVentilatorManeuver::HoldManeuverStarted;
        // RunSimulatedHold() adds to this field and ends the hold once it is above 1. A remainder
        // from an earlier hold, such as 1.25, would end the new one at its first step.
        _ventilatorManeuverProgress = 0.0F;
        Changed();
        break;
    default:
        // Other commands are only remembered in SelectedVentilatorManeuver; without a facade they
        // raise no event.
        break;
    }
}

// A hold without simulator takes 10 s of real time; each frame announces new outputs.
void mdlSimulatorConnector::RunSimulatedHold(double seconds) {
    Init();
    // Raised before the progress and the curve time advance, so listeners that query them inside
    // the callback see the state of the previous step.
    OnSimulatorEvent->raise(mdlSimulatorEventType::NewModelOutput);
    // The 10.0 is the duration in seconds and has to match the fallback of
    // GetVentilatorManeuverMaxTime(). A step of 0.02 s adds 0.002.
    _ventilatorManeuverProgress += static_cast<float>(seconds / 10.0);
    // The comparison is strict: with steps of 2.5 s the fourth reaches exactly 1.0 and the hold
    // goes on, and the fifth reaches 1.25 and ends it. The field may therefore pass 1;
    // GetVentilatorManeuverProgress() clamps it for the screens.
    if (_ventilatorManeuverProgress > 1.0F) {
        OnVentilatorManeuverEvent->raise(mdlVentilatorManeuver::HoldManeuverExecuted, false);
        SelectedVentilatorManeuver = mdlVentilatorManeuver::HoldManeuverExecuted;
    }
    // Curve time runs on from one hold to the next, as a begin command resets the progress only.
    _curveTime += static_cast<float>(seconds);
    Changed();
}

float mdlSimulatorConnector::GetVentilatorManeuverMaxTime() const {
    return Ask([&](ISimulator& simulator) { return simulator.GetVentilatorManeuverMaxTime(); }, 10.0F);
}

float mdlSimulatorConnector::GetVentilatorManeuverProgress() const {
    const ISimulator* simulator = Simulator();
    // The stored progress can overshoot in the last step, so 1.25 is reported as 1 and a progress
    // display stays within its range.
    return simulator != nullptr ? simulator->GetVentilatorManeuverProgress()
                                : std::clamp(_ventilatorManeuverProgress, 0.0F, 1.0F);
}

// --- Outputs, curves and the rest ----------------------------------------------------------------------

float mdlSimulatorConnector::GetModelOutput(mdl_outNum_full_set output) const {
    // Checked before the facade is asked, so a value that counts as not measured is invalid with
    // and without a simulator. Callers must compare with InvalidOutput before they calculate with
    // the result, since -1000000 is an ordinary float to any arithmetic.
    if (!Measured(output)) {
        return InvalidOutput;
    }
    const ISimulator* simulator = Simulator();
    // Without a facade the answer is 0, which counts as a valid reading and not as InvalidOutput.
    return simulator != nullptr ? simulator->GetModelOutput(output) : 0.0F;
}

float mdlSimulatorConnector::GetDataBusValue(int channel, int slot) const {
    return Ask([&](ISimulator& simulator) { return simulator.GetDataBusValue(channel, slot); }, 0.0F);
}

float mdlSimulatorConnector::GetCurveValue(VentCurveID curve) const {
    return Ask([&](ISimulator& simulator) { return simulator.GetCurveValue(curve); }, 0.0F);
}

float mdlSimulatorConnector::GetCurveTime() const {
    // The fallback advances in RunSimulatedHold() only, so time-based curves stand still between
    // simulated holds.
    return Ask([&](ISimulator& simulator) { return simulator.GetCurveTime(); }, _curveTime);
}

mdlState mdlSimulatorConnector::GetVentilatorStatus() const {
    return Ask([&](ISimulator& simulator) { return simulator.GetVentilatorStatus(); }, mdlState::None);
}

float mdlSimulatorConnector::GetSpirexValue(VentCurveID curve) const {
    return Ask([&](ISimulator& simulator) { return simulator.GetSpirexValue(curve); }, 0.0F);
}

std::vector<float> mdlSimulatorConnector::GetSpirexSnapshot(VentCurveID curve) const {
    const ISimulator* simulator = Simulator();
    // The result is empty without a facade; callers check the size before they index into it.
    return simulator != nullptr ? simulator->GetSpirexSnapshot(curve) : std::vector<float>{};
}

float mdlSimulatorConnector::GetSpirexParameter(mdlSpirexParameter parameter) {
    // FindSimulator() is not a const member, so this method cannot be const either, unlike the
    // queries that go through Simulator(). The same holds for the other callers of FindSimulator()
    // below.
    const ISimulator* simulator = FindSimulator();
    return simulator != nullptr ? simulator->GetSpirexParameter(parameter) : 0.0F;
}

float mdlSimulatorConnector::GetSpirexWaitTime() const {
    return Ask([&](ISimulator& simulator) { return simulator.GetSpirexWaitTime(); }, 0.0F);
}

std::array<float, 4> mdlSimulatorConnector::CalculateSpirexParameters() {
    const ISimulator* simulator = FindSimulator();
    // The empty braces value-initialise the array, so the fallback is four zeros and not
    // indeterminate values.
    return simulator != nullptr ? simulator->CalculateSpirexParameters() : std::array<float, 4>{};
}

IClosedLoopController* mdlSimulatorConnector::GetAKRLController() {
    const ISimulator* simulator = FindSimulator();
    // Null without a facade, so callers have to test the pointer before using it; GetAKRLStatus()
    // follows the same rule.
    return simulator != nullptr ? simulator->GetAKRLController() : nullptr;
}

IClosedLoopController* mdlSimulatorConnector::GetAKRLStatus() {
    const ISimulator* simulator = FindSimulator();
    return simulator != nullptr ? simulator->GetAKRLStatus() : nullptr;
}

int mdlSimulatorConnector::GetAKRLState() const {
    return Ask([&](ISimulator& simulator) { return simulator.GetAKRLState(); }, 0);
}

SimulatorPreferences mdlSimulatorConnector::GetSettings() {
    if (const ISimulator* simulator = FindSimulator()) {
        return simulator->GetSettings();
    }
    // Only the four fields below are given fixed answers; further fields keep what the type's own
    // initialisation provides. The object is built anew on each call, so a caller that changes its
    // copy affects nobody else.
    SimulatorPreferences settings;
    settings.timingPhilosophy = TimingPhilosophy::IEPause;
    settings.pressureInHectopascal = true;
    settings.co2InKilopascal = false;
    settings.lengthInInch = true;
    return settings;
}

QString mdlSimulatorConnector::GetTranslatedText(int languageId) {
    const ISimulator* simulator = FindSimulator();
    // The default translation steps in without a facade, so labels still get their text from the
    // same language ids.
    return simulator != nullptr ? simulator->GetTranslatedText(languageId)
                                : mdlDefaultTranslation::GetTranslatedText(languageId);
}

float mdlSimulatorConnector::GetVentilatorStandbyTime() const {
    const ISimulator* simulator = Simulator();
    return simulator != nullptr ? simulator->GetVentilatorStandbyTime() : secondsSinceStart();
}

float mdlSimulatorConnector::GetVentilatorVentilationTime() const {
    const ISimulator* simulator = Simulator();
    return simulator != nullptr ? simulator->GetVentilatorVentilationTime() : secondsSinceStart();
}

mdlSimulatorAlertLimits mdlSimulatorConnector::GetAlertLimits(Type minType, Type maxType) const {
    if (const ISimulator* simulator = Simulator()) {
        return simulator->GetAlertLimits(minType, maxType);
    }
    // The same limits are given for any pair of types, and the pair itself is returned so that the
    // caller can tell what they belong to. The numbers are nested, 10 < 30 < 90 < 100, which
    // leaves both limits room to move in steps of 1.
    mdlSimulatorAlertLimits limits;
    limits.MinVentilatorParameterType = minType;
    limits.MaxVentilatorParameterType = maxType;
    limits.MinLimit = 30.0F;
    limits.MaxLimit = 90.0F;
    limits.MinValue = 10.0F;
    limits.MaxValue = 100.0F;
    limits.Decimals = 0;
    limits.Resolution = 1.0F;
    return limits;
}

void mdlSimulatorConnector::SetAlertLimits(const mdlSimulatorAlertLimits& limits) {
    if (ISimulator* simulator = Simulator()) {
        simulator->SetAlertLimits(limits);
        return;
    }
    // Without a facade the limits are logged and not kept: GetAlertLimits() goes on answering 30
    // and 90. noquote() stops QDebug from putting quotation marks around the string.
    qInfo().noquote()
        << QStringLiteral("Set alert values.  Max: %1  Min: %2").arg(limits.MaxLimit).arg(limits.MinLimit);
}

void mdlSimulatorConnector::StartAlarmSound(mdlAlarmSeverity severity) {
    // The three sound commands do nothing without a facade, so a screen opened on its own stays
    // silent.
    if (ISimulator* simulator = Simulator()) {
        simulator->StartAlarmSound(severity);
    }
}

void mdlSimulatorConnector::StopAlarmSound() {
    if (ISimulator* simulator = Simulator()) {
        simulator->StopAlarmSound();
    }
}

void mdlSimulatorConnector::PlayTestSound() {
    if (ISimulator* simulator = Simulator()) {
        simulator->PlayTestSound();
    }
}

float mdlSimulatorConnector::CalculateCustomIBW(Type heightType, float height, int gender) const {
    // The fallback of 80 depends on neither height nor gender, so changing these inputs has no
    // visible effect without a facade.
    return Ask(
        [&](ISimulator& simulator) { return simulator.CalculateCustomIBW(heightType, height, gender); },
        80.0F);
}

} // namespace pneumora
