/*
 * Answers the whole simulator interface with fixed values, so that code built on it can run
 * without a simulation. Two calls have an effect that listeners notice: SetVentilatorParameter
 * records its message and raises the parameter event, and SetVentilatorMode raises the mode event.
 * The counters and the list of messages are public for a test to read, and so are the event
 * objects, which a test can raise itself. Nothing set here is read back by the getters. Component
 * stands first among the bases because Qt's moc expects the QObject side there.
 */
#pragma once

#include "Component.h"
#include "ISimulator.h"

#include <vector>

namespace pneumora::testing {

// A facade that answers defaults, raises the mode event on a mode change and records settings changes.
class FakeSimulator : public platform::Component, public ISimulator {
    Q_OBJECT

public:
    using platform::Component::Component;

    // Counts calls and does nothing else; the other methods work without Init having run.
    int initCalls = 0;
    // Additions minus removals over all outputs together. It returns to 0 when every reference was
    // given back, and goes below 0 if more are removed than added.
    int outputReferences = 0;
    // Messages in the order they were sent, including repeated ones.
    std::vector<mdlVentilatorParameterMessage> sent;

    void Init() override { ++initCalls; }
    // Each event getter hands out the same object on every call, with shared ownership, so a
    // subscriber and a raising test meet on one event.
    std::shared_ptr<mdlModelPropertyChangeEvent> OnModelPropertyChangeEvent() const override {
        return OnModelPropertyChangeEvent_;
    }
    std::shared_ptr<mdlSimulatorEvent> OnSimulatorEvent() const override { return OnSimulatorEvent_; }
    std::shared_ptr<mdlVentilatorModeChangeEvent> OnVentilatorModeChangeEvent() const override {
        return OnVentilatorModeChangeEvent_;
    }
    std::shared_ptr<mdlSpirexParameterChangeEvent> OnSpirexParameterChangeChangeEvent() const override {
        return OnSpirexParameterChangeChangeEvent_;
    }
    std::shared_ptr<mdlSettingsChangeEvent> OnSettingsChangeEvent() const override {
        return OnSettingsChangeEvent_;
    }
    std::shared_ptr<mdlTimeScaleChangeEvent> OnTimeScaleChangeEvent() const override {
        return OnTimeScaleChangeEvent_;
    }
    // References to model properties are not counted, unlike those to outputs below.
    void AddModelPropertyReference(mdlModelPropertyType) override {}
    void RemoveModelPropertyReference(mdlModelPropertyType) override {}
    std::shared_ptr<mdlModelOutputChangeEvent> OnModelOutputChangeEvent() const override {
        return OnModelOutputChangeEvent_;
    }
    // Which output is meant is ignored, so the count cannot tell two outputs apart.
    void AddModelOutputReference(mdl_outNum_full_set) override { ++outputReferences; }
    void RemoveModelOutputReference(mdl_outNum_full_set) override { --outputReferences; }
    std::shared_ptr<mdlVentilatorParameterChangeEvent> OnVentilatorParameterChangeEvent() const override {
        return OnVentilatorParameterChangeEvent_;
    }
    std::shared_ptr<mdlNewLogEvent> OnNewLogEvent() const override { return OnNewLogEvent_; }
    std::shared_ptr<mdlAlarmStatusChangeEvent> OnAlarmStatusChangeEvent() const override {
        return OnAlarmStatusChangeEvent_;
    }
    std::shared_ptr<mdlVentilatorManeuverEvent> OnVentilatorManeuverEvent() const override {
        return OnVentilatorManeuverEvent_;
    }
    void SetVentilatorParameter(const mdlVentilatorParameterMessage& message) override {
        // Recorded before the event is raised, so a handler already finds the message in the list.
        sent.push_back(message);
        // Handlers learn the type, not the value. One that asks for the value gets the fixed 8,
        // whatever the message carried.
        OnVentilatorParameterChangeEvent_->raise(message.VentilatorParameterType);
    }
    void SetModelProperty(const mdlModelPropertyMessage&) override {}
    // An empty pair of braces gives a value-initialised result throughout this class: 0 for
    // numbers, false for flags, null for pointers and empty strings and lists.
    mdlModelPropertyMessage GetModelProperty(mdlModelPropertyType) const override { return {}; }
    float GetModelOutput(mdl_outNum_full_set) const override { return {}; }
    // The text carries the id, so a test can see which one was asked for: id 5 gives "text 5".
    QString GetTranslatedText(int languageId) const override {
        return QStringLiteral("text %1").arg(languageId);
    }
    float GetDataBusValue(int, int) const override { return {}; }
    float GetCurveValue(VentCurveID) const override { return {}; }
    float GetSpirexValue(VentCurveID) const override { return {}; }
    // The snapshot is empty, so code that draws it must cope with having no samples.
    std::vector<float> GetSpirexSnapshot(VentCurveID) const override { return {}; }
    float GetCurveTime() const override { return {}; }
    float GetLoopValue(VentCurveID) const override { return {}; }
    // Raises the event on every call, also for the same mode twice, and ignores the second mode.
    // The mode is not stored, so IsModeActive stays false after the change.
    void SetVentilatorMode(VentModeID mode, VentModeID) override {
        OnVentilatorModeChangeEvent_->raise(mode);
    }
    void SetAutomaticBackupSettings(bool) override {}
    void SetVentilatorRestoredFromBackupParameters(std::vector<Type>) override {}
    void SetVentilatorManeuver(mdlVentilatorManeuver, bool) override {}
    float GetVentilatorManeuverMaxTime() const override { return {}; }
    float GetVentilatorManeuverProgress() const override { return {}; }
    float GetVentilatorParameterMinValue(Type) const override { return {}; }
    float GetVentilatorParameterMaxValue(Type) const override { return {}; }
    // The one float getter here that does not answer 0, which lets a test tell a value that was
    // read from one left at its default.
    float GetVentilatorParameterValue(Type) const override { return 8.0F; }
    QString GetVentilatorParameterValueFormatted(Type, int) const override { return {}; }
    float GetVentilatorParameterResolutionValue(Type) const override { return {}; }
    float GetVentilatorParameterResolutionValue(Type, float) const override { return {}; }
    // Not const, as in the interface. The qualifier is part of the signature, and override turns a
    // mismatch into a compile error.
    float GetVentilatorParameterMinLimitValue(Type) override { return {}; }
    float GetVentilatorParameterMaxLimitValue(Type) override { return {}; }
    float GetVentilatorParameterDecimalValue(Type) const override { return {}; }
    float GetVentilatorParameterDecimalValue(Type, float) const override { return {}; }
    float GetVentilatorParameterMinValue(Type, VentModeID) const override { return {}; }
    float GetVentilatorParameterMaxValue(Type, VentModeID) const override { return {}; }
    // Asking for a mode gives 0, not the 8 of the overload without one.
    float GetVentilatorParameterValue(Type, VentModeID) override { return {}; }
    QString GetVentilatorParameterValueFormatted(Type, VentModeID, int) override { return {}; }
    float GetVentilatorParameterResolutionValue(Type, VentModeID) const override { return {}; }
    float GetVentilatorParameterResolutionValue(Type, VentModeID, float) const override { return {}; }
    float GetVentilatorParameterMinLimitValue(Type, VentModeID, Values) override { return {}; }
    float GetVentilatorParameterMaxLimitValue(Type, VentModeID, Values) override { return {}; }
    float GetVentilatorParameterDecimalValue(Type, VentModeID) const override { return {}; }
    float GetVentilatorParameterDecimalValue(Type, VentModeID, float) const override { return {}; }
    // The values passed in are ignored, so no dependency between settings can be tested through
    // this.
    float CalculateVentilatorParameterValue(Type, VentModeID, Values) const override { return {}; }
    float CalculateModelOutputValue(mdl_outNum_full_set, VentModeID, Values) const override { return {}; }
    QString FormatVentilatorParameter(float, Type, int) const override { return {}; }
    QString FormatVentilatorParameter(float, Type, VentModeID, int) const override { return {}; }
    float GetSpirexParameter(mdlSpirexParameter) const override { return {}; }
    // The braces matter for an array of floats: they make it four zeros, where a plain local would
    // be uninitialised.
    std::array<float, 4> CalculateSpirexParameters() const override { return {}; }
    // Null, as is GetAKRLStatus, so callers are exercised on the path without a controller.
    IClosedLoopController* GetAKRLController() const override { return {}; }
    int GetAKRLState() const override { return {}; }
    IClosedLoopController* GetAKRLStatus() const override { return {}; }
    mdlState GetVentilatorStatus() const override { return {}; }
    SimulatorPreferences GetSettings() const override { return {}; }
    mdlBloodGasData GetBloodGasAnalysis() const override { return {}; }
    // With a count of 0, a loop over the log does not run; GetLogEvent still answers any index
    // with an empty entry.
    int GetLogEventCount() const override { return {}; }
    mdlLogEventData GetLogEvent(int) const override { return {}; }
    // Stays 0 whatever SetTimeScale was given, and that call does not raise the time scale event.
    int GetTimeScale() const override { return {}; }
    void SetTimeScale(int) override {}
    float GetVentilatorStandbyTime() const override { return {}; }
    float GetVentilatorVentilationTime() const override { return {}; }
    // Limits passed to SetAlertLimits are dropped; this returns a value-initialised set for any
    // pair of settings.
    mdlSimulatorAlertLimits GetAlertLimits(Type, Type) const override { return {}; }
    void SetAlertLimits(const mdlSimulatorAlertLimits&) override {}
    void StartAlarmSound(mdlAlarmSeverity) override {}
    void StopAlarmSound() override {}
    void PlayTestSound() override {}
    // Every mode counts as disabled and inactive, and every feature as off, so code that asks
    // first takes its disabled path.
    bool IsModeEnabled(VentModeID) const override { return {}; }
    bool IsModeActive(VentModeID) const override { return {}; }
    bool IsModeCurrentApneaBackup(VentModeID) const override { return {}; }
    bool IsFeatureEnabled(mdlFeature) const override { return {}; }
    float CalculateCustomIBW(Type, float, int) const override { return {}; }

    // Created with the object and separate for each instance, so subscriptions do not leak from
    // one test to the next. Replacing a pointer later would leave earlier subscribers on the old
    // event.
    std::shared_ptr<mdlModelPropertyChangeEvent> OnModelPropertyChangeEvent_ =
        std::make_shared<mdlModelPropertyChangeEvent>();
    std::shared_ptr<mdlSimulatorEvent> OnSimulatorEvent_ = std::make_shared<mdlSimulatorEvent>();
    // Raised by SetVentilatorMode.
    std::shared_ptr<mdlVentilatorModeChangeEvent> OnVentilatorModeChangeEvent_ =
        std::make_shared<mdlVentilatorModeChangeEvent>();
    std::shared_ptr<mdlSpirexParameterChangeEvent> OnSpirexParameterChangeChangeEvent_ =
        std::make_shared<mdlSpirexParameterChangeEvent>();
    // Not raised by any method here; a test that needs a settings change raises it directly.
    std::shared_ptr<mdlSettingsChangeEvent> OnSettingsChangeEvent_ =
        std::make_shared<mdlSettingsChangeEvent>();
    std::shared_ptr<mdlTimeScaleChangeEvent> OnTimeScaleChangeEvent_ =
        std::make_shared<mdlTimeScaleChangeEvent>();
    std::shared_ptr<mdlModelOutputChangeEvent> OnModelOutputChangeEvent_ =
        std::make_shared<mdlModelOutputChangeEvent>();
    // Raised by SetVentilatorParameter after the message is recorded.
    std::shared_ptr<mdlVentilatorParameterChangeEvent> OnVentilatorParameterChangeEvent_ =
        std::make_shared<mdlVentilatorParameterChangeEvent>();
    std::shared_ptr<mdlNewLogEvent> OnNewLogEvent_ = std::make_shared<mdlNewLogEvent>();
    std::shared_ptr<mdlAlarmStatusChangeEvent> OnAlarmStatusChangeEvent_ =
        std::make_shared<mdlAlarmStatusChangeEvent>();
    // SetVentilatorManeuver does not raise this, so a manoeuvre has to be announced by the test.
    std::shared_ptr<mdlVentilatorManeuverEvent> OnVentilatorManeuverEvent_ =
        std::make_shared<mdlVentilatorManeuverEvent>();
};

} // namespace pneumora::testing
