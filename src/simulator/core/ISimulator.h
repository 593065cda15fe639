/*
 * Sets the abstract boundary between the simulation and its callers. Settings, modes and maneuvers
 * go in through the setters; results come back by polling the getters or by listening to the
 * events. The ventilator parameter getters come in two forms, one for the selected mode and one
 * that takes a VentModeID, whose limit calls also take the settings to work from. Methods without
 * const may change the implementation's state and cannot be called through a const reference.
 * Apart from the destructor, two methods have default bodies, and an implementation must supply
 * the rest.
 */
#pragma once

#include "BloodGasData.h"
#include "BreathPhase.h"
#include "LogEventData.h"
#include "ModelOutput.h"
#include "SimulatorAlertLimits.h"
#include "SimulatorEvents.h"
#include "SimulatorSeams.h"
#include "VentCurveID.h"
#include "VentilatorParameterMessage.h"

#include <QString>
#include <array>
#include <memory>
#include <span>
#include <vector>

namespace pneumora {

// The simulation as the screens' connector reaches it: the eleven events, settings and their limits,
// mode and maneuver commands, model outputs and curve samples, alarm tones, rights and translations.
// Events are shared objects that may be read and replaced; they run their listeners synchronously.
class ISimulator {
public:
    using Type = mdlVentilatorParameterType;
    using Values = std::span<const mdlVentilatorParameterValue>;
    virtual ~ISimulator() = default;

    virtual void Init() = 0;

    // Events are handed out as shared_ptr by value, so an event object stays alive while a caller
    // holds it, even after the simulator has dropped its own reference.
    virtual std::shared_ptr<mdlModelPropertyChangeEvent> OnModelPropertyChangeEvent() const = 0;
    virtual std::shared_ptr<mdlSimulatorEvent> OnSimulatorEvent() const = 0;
    virtual std::shared_ptr<mdlVentilatorModeChangeEvent> OnVentilatorModeChangeEvent() const = 0;
    virtual std::shared_ptr<mdlSpirexParameterChangeEvent> OnSpirexParameterChangeChangeEvent() const = 0;
    virtual std::shared_ptr<mdlSettingsChangeEvent> OnSettingsChangeEvent() const = 0;
    virtual std::shared_ptr<mdlTimeScaleChangeEvent> OnTimeScaleChangeEvent() const = 0;
    virtual void AddModelPropertyReference(mdlModelPropertyType type) = 0;
    virtual void RemoveModelPropertyReference(mdlModelPropertyType type) = 0;
    // Listeners must copy the type and value they need out of the pooled mdlModelOutputMessage
    // during the callback, since the message is reused afterwards.
    virtual std::shared_ptr<mdlModelOutputChangeEvent> OnModelOutputChangeEvent() const = 0;
    virtual void AddModelOutputReference(mdl_outNum_full_set output) = 0;
    virtual void RemoveModelOutputReference(mdl_outNum_full_set output) = 0;
    virtual std::shared_ptr<mdlVentilatorParameterChangeEvent> OnVentilatorParameterChangeEvent() const = 0;
    virtual std::shared_ptr<mdlNewLogEvent> OnNewLogEvent() const = 0;
    virtual std::shared_ptr<mdlAlarmStatusChangeEvent> OnAlarmStatusChangeEvent() const = 0;
    virtual std::shared_ptr<mdlVentilatorManeuverEvent> OnVentilatorManeuverEvent() const = 0;

    virtual void SetVentilatorParameter(const mdlVentilatorParameterMessage& message) = 0;
    virtual void SetModelProperty(const mdlModelPropertyMessage& message) = 0;
    virtual mdlModelPropertyMessage GetModelProperty(mdlModelPropertyType type) const = 0;
    virtual float GetModelOutput(mdl_outNum_full_set output) const = 0;
    virtual QString GetTranslatedText(int languageId) const = 0;
    // For the Patient channel the slots follow mdl_outNum_full_set, so slot 0 is MDL_O_ETCO2 and
    // slot 12 is MLD_O_BSPONT.
    virtual float GetDataBusValue(int channel, int slot) const = 0;
    virtual float GetCurveValue(VentCurveID curve) const = 0;
    virtual float GetSpirexValue(VentCurveID curve) const = 0;
    // The vector is returned by value, so the caller owns these samples and later ones do not
    // alter them; GetSpirexValue gives a single number instead.
    virtual std::vector<float> GetSpirexSnapshot(VentCurveID curve) const = 0;
    virtual float GetCurveTime() const = 0;
    virtual float GetLoopValue(VentCurveID curve) const = 0;
    virtual void SetVentilatorMode(VentModeID mode, VentModeID backupMode) = 0;
    virtual void SetAutomaticBackupSettings(bool automatic) = 0;
    virtual void SetVentilatorRestoredFromBackupParameters(std::vector<Type> types) = 0;
    virtual void SetVentilatorManeuver(mdlVentilatorManeuver command, bool value) = 0;
    virtual float GetVentilatorManeuverMaxTime() const = 0;
    virtual float GetVentilatorManeuverProgress() const = 0;

    // Selected mode.
    virtual float GetVentilatorParameterMinValue(Type type) const = 0;
    virtual float GetVentilatorParameterMaxValue(Type type) const = 0;
    virtual float GetVentilatorParameterValue(Type type) const = 0;
    virtual QString GetVentilatorParameterValueFormatted(Type type, int decimals) const = 0;
    virtual float GetVentilatorParameterResolutionValue(Type type) const = 0;
    virtual float GetVentilatorParameterResolutionValue(Type type, float currentValue) const = 0;
    // Not const, unlike the plain minimum and maximum: an implementation may update its state
    // while it works out the limit.
    virtual float GetVentilatorParameterMinLimitValue(Type type) = 0;
    virtual float GetVentilatorParameterMaxLimitValue(Type type) = 0;
    virtual float GetVentilatorParameterDecimalValue(Type type) const = 0;
    virtual float GetVentilatorParameterDecimalValue(Type type, float currentValue) const = 0;
    // A given mode.
    virtual float GetVentilatorParameterMinValue(Type type, VentModeID mode) const = 0;
    virtual float GetVentilatorParameterMaxValue(Type type, VentModeID mode) const = 0;
    // Reading by mode is not const here, nor is the formatted form below, while both selected-mode
    // counterparts are.
    virtual float GetVentilatorParameterValue(Type type, VentModeID mode) = 0;
    virtual QString GetVentilatorParameterValueFormatted(Type type, VentModeID mode, int decimals) = 0;
    virtual float GetVentilatorParameterResolutionValue(Type type, VentModeID mode) const = 0;
    virtual float GetVentilatorParameterResolutionValue(Type type, VentModeID mode,
                                                        float currentValue) const = 0;
    // The span only refers to the caller's settings: they must outlive the call, and an
    // implementation that needs them later has to copy them. Passing them in lets a caller ask for
    // limits under settings that are not applied.
    virtual float GetVentilatorParameterMinLimitValue(Type type, VentModeID mode, Values values) = 0;
    virtual float GetVentilatorParameterMaxLimitValue(Type type, VentModeID mode, Values values) = 0;
    virtual float GetVentilatorParameterDecimalValue(Type type, VentModeID mode) const = 0;
    virtual float GetVentilatorParameterDecimalValue(Type type, VentModeID mode,
                                                     float currentValue) const = 0;
    // The result is only returned, so a caller that wants it in force still has to send it through
    // SetVentilatorParameter.
    virtual float CalculateVentilatorParameterValue(Type type, VentModeID mode, Values values) const = 0;
    virtual float CalculateModelOutputValue(mdl_outNum_full_set output, VentModeID mode,
                                            Values values) const = 0;
    // Formats the number the caller passes, whereas GetVentilatorParameterValueFormatted receives
    // no number and has to look the value up.
    virtual QString FormatVentilatorParameter(float value, Type type, int decimals) const = 0;
    virtual QString FormatVentilatorParameter(float value, Type type, VentModeID mode,
                                              int decimals) const = 0;

    virtual float GetSpirexParameter(mdlSpirexParameter parameter) const = 0;
    // Seconds the maneuver waits before and after its sweep; none without a maneuver controller.
    virtual float GetSpirexWaitTime() const { return 0.0F; }
    // The four results are told apart by position alone, so implementation and callers must agree
    // on their order.
    virtual std::array<float, 4> CalculateSpirexParameters() const = 0;
    // A raw pointer, unlike the events: holding it does not keep the controller alive, and the
    // type allows null.
    virtual IClosedLoopController* GetAKRLController() const = 0;
    virtual int GetAKRLState() const = 0;
    virtual IClosedLoopController* GetAKRLStatus() const = 0;
    virtual mdlState GetVentilatorStatus() const = 0;
    virtual SimulatorPreferences GetSettings() const = 0;
    virtual mdlBloodGasData GetBloodGasAnalysis() const = 0;
    virtual int GetLogEventCount() const = 0;
    virtual mdlLogEventData GetLogEvent(int index) const = 0;
    virtual int GetTimeScale() const = 0;
    virtual void SetTimeScale(int timeScale) = 0;
    virtual float GetVentilatorStandbyTime() const = 0;
    virtual float GetVentilatorVentilationTime() const = 0;
    virtual mdlSimulatorAlertLimits GetAlertLimits(Type minType, Type maxType) const = 0;
    virtual void SetAlertLimits(const mdlSimulatorAlertLimits& limits) = 0;
    virtual void StartAlarmSound(mdlAlarmSeverity severity) = 0;
    virtual void StopAlarmSound() = 0;
    virtual void PlayTestSound() = 0;
    // Answers only yes or no; the reason comes from ModeRefusal, whose default is the empty text,
    // so an implementation that refuses modes has to override that as well for a reason to appear.
    virtual bool IsModeEnabled(VentModeID mode) const = 0;
    // Why the content refuses a mode (naming the file), or the empty text.
    virtual QString ModeRefusal(VentModeID) const { return {}; }
    virtual bool IsModeActive(VentModeID mode) const = 0;
    virtual bool IsModeCurrentApneaBackup(VentModeID mode) const = 0;
    virtual bool IsFeatureEnabled(mdlFeature feature) const = 0;
    virtual float CalculateCustomIBW(Type heightType, float height, int gender) const = 0;
};

} // namespace pneumora
