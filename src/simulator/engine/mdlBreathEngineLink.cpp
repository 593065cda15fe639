/*
 * Joins the breath controllers to the scene's facade, settings model and patient, in both
 * directions. Link hands the seam objects to the scene so it can reach the controllers, and
 * onDestroyed takes them back. In the other direction the controllers ask this object for their
 * environment; it answers with itself as the settings, facade, modes or patient interface, or with
 * null when the object behind that interface is absent. The forwarding methods below then read or
 * write the scene object directly, so nothing is cached here.
 */
#include "mdlBreathEngineLink.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "LoopClock.h"
#include "PatientModel.h"
#include "SimulationFakeModel.h"
#include "SimulationModel.h"
#include "SimulatorManager.h"
#include "State_Spirex.h"
#include "VentilationModeController.h"
#include "VentilatorModel.h"
#include "mdlBreathGraphLoader.h"

namespace pneumora {

mdlBreathEngineLink::mdlBreathEngineLink(QObject* parent)
    : platform::Component(parent) {}

mdlBreathEngineLink::~mdlBreathEngineLink() = default;

QObject* mdlBreathEngineLink::simulatorManager() const {
    return m_facade;
}
void mdlBreathEngineLink::setSimulatorManager(QObject* facade) {
    // An object of another type casts to null and then counts as absent. The setter only stores
    // the reference: one set after Link has run gets no seams until Link runs again.
    m_facade = qobject_cast<mdlSimulatorManager*>(facade);
}
QObject* mdlBreathEngineLink::ventilatorModel() const {
    return m_model;
}
void mdlBreathEngineLink::setVentilatorModel(QObject* model) {
    m_model = qobject_cast<mdlVentilatorModel*>(model);
}
QObject* mdlBreathEngineLink::patientModel() const {
    return m_patient;
}
void mdlBreathEngineLink::setPatientModel(QObject* patient) {
    m_patient = qobject_cast<mdlPatientModel*>(patient);
}

void mdlBreathEngineLink::inject(platform::Injector& injector) {
    platform::Component::inject(injector);
    try {
        m_loop = &injector.get<platform::FrameLoop>();
    } catch (const platform::InjectionError&) {
        m_loop = nullptr; // a run without a loop: reading the time is then an error (LoopClock.h)
    }
}

// Each reference is optional, so a scene with only some of the objects is joined as far as it
// goes. What is set here must be taken back in onDestroyed, since the scene objects receive plain
// pointers to members of this object.
void mdlBreathEngineLink::Link() {
    if (m_facade) {
        m_facade->setBreathEngine(&m_engineSeam);
        m_facade->setClosedLoopController(&m_closedLoopSeam);
        m_facade->setManeuverController(&m_maneuverSeam);
    }
    if (m_model) {
        m_model->setBreathEngine(&m_engineSeam);
        m_model->setClosedLoopController(&m_closedLoopSeam);
        m_model->OnSPIREXSettingChange.subscribe(this, &mdlBreathEngineLink::OnManeuverSettingChange);
        // The mode controller is reached through the settings model, so it is joined only if the
        // model already has one at this moment.
        if (auto* modes = m_model->modeController()) {
            modes->setClosedLoopController(&m_closedLoopSeam);
            modes->setAdaptivePressureController(&m_adaptiveSeam);
        }
    }
    if (m_patient) {
        m_patient->setBreathOutputs(&m_outputsSeam);
    }
}

// Mirrors Link step by step: a seam or subscription added there needs its counterpart here, or a
// scene object that lives longer would keep a pointer to a destroyed member. The QPointer members
// turn null when their object is deleted, so objects that went first are skipped.
void mdlBreathEngineLink::onDestroyed() {
    if (m_facade) {
        m_facade->setBreathEngine(nullptr);
        m_facade->setClosedLoopController(nullptr);
        m_facade->setManeuverController(nullptr);
    }
    if (m_model) {
        m_model->setBreathEngine(nullptr);
        m_model->setClosedLoopController(nullptr);
        m_model->OnSPIREXSettingChange.unsubscribe(this, &mdlBreathEngineLink::OnManeuverSettingChange);
        if (auto* modes = m_model->modeController()) {
            modes->setClosedLoopController(nullptr);
            modes->setAdaptivePressureController(nullptr);
        }
    }
    if (m_patient) {
        m_patient->setBreathOutputs(nullptr);
    }
}

void mdlBreathEngineLink::RegisterNodeKinds(mdlBreathGraphLoader& loader) {
    // The factory captures this object and hands its controllers to the new node, so the loader
    // must not build such a node after this object is gone.
    loader.addNodeKind(QStringLiteral("State_Spirex"),
                       [this] { return std::make_unique<State_Spirex>(m_controller, m_maneuver); });
}

void mdlBreathEngineLink::OnManeuverSettingChange(const mdlVentilatorParameterMessage& message) {
    m_maneuver.UpdateParameters(message.VentilatorParameterType, message.FloatValue);
}

// BreathEnvironment
IBreathSettings* mdlBreathEngineLink::settings() {
    // The null answer is how callers learn that the settings are absent; the object itself always
    // implements the interface.
    return m_model ? this : nullptr;
}
IBreathFacade* mdlBreathEngineLink::facade() {
    return m_facade ? this : nullptr;
}
IBreathModes* mdlBreathEngineLink::modes() {
    // Needs both the model and its mode controller, because the IBreathModes getters below
    // dereference the two without testing them.
    return m_model && m_model->modeController() != nullptr ? this : nullptr;
}
IBreathPatient* mdlBreathEngineLink::patient() {
    return m_patient ? this : nullptr;
}
mdlISimulationModel& mdlBreathEngineLink::model() {
    // The flag is read at each call, so a change takes effect with the next request for the model.
    if (fakeModel) {
        return mdlSimulationFakeModel::Instance();
    }
    return mdlSimulationModel::Instance();
}
BreathPreferences mdlBreathEngineLink::preferences() {
    // Starts from the default preferences and overwrites just the fields whose source object is
    // present.
    BreathPreferences preferences;
    if (m_model) {
        preferences.Philosophy = m_model->timingPhilosophy();
    }
    if (m_facade) {
        preferences.Co2InKpa = m_facade->GetSettings().co2InKilopascal;
    }
    return preferences;
}
QDateTime mdlBreathEngineLink::now() {
    return platform::loopNow(m_loop, "The breath engine");
}

// IBreathSettings
bool mdlBreathEngineLink::HasCurrentSettings() const {
    return m_model && m_model->VentilatorData != nullptr;
}
float mdlBreathEngineLink::GetCurrentValue(mdlVentilatorParameterType setting) const {
    return m_model ? m_model->GetVentilatorParameterCurrentValue(setting) : 0.0F;
}
void mdlBreathEngineLink::SetCurrentValue(mdlVentilatorParameterType setting, float value) {
    if (!m_model) {
        return;
    }
    // A setting without a current entry is left alone: the value is dropped and no entry is
    // created.
    if (const auto& entry = m_model->currentEntry(setting)) {
        entry->FloatValue = value;
    }
}
bool mdlBreathEngineLink::SpirexOn() const {
    return m_model && m_model->SpirexOn;
}
void mdlBreathEngineLink::SetSpirexOn(bool on) {
    if (m_model) {
        m_model->SpirexOn = on;
    }
}
bool mdlBreathEngineLink::EnableSignalFilter() const {
    return m_model && m_model->EnableSignalFilter;
}
float mdlBreathEngineLink::rcPressure() const {
    // Without a model the fallback is 0.01 rather than 0, unlike GetCurrentValue, which falls back
    // to 0.
    return m_model ? m_model->rcPressure : 0.01F;
}
int mdlBreathEngineLink::VentilatorInitialitationBreaths() const {
    return m_model ? m_model->VentilatorInitialitationBreaths : 1;
}
void mdlBreathEngineLink::SwitchApneaVentilation(bool on) {
    if (m_model) {
        m_model->SwitchApneaVentilation(on);
    }
}
float mdlBreathEngineLink::CalcRateFromIBW(float ibw) const {
    return mdlVentilatorModel::CalcRateFromIBW(ibw);
}

// IBreathFacade
bool mdlBreathEngineLink::DequeueParamChange() {
    return m_facade && m_facade->DequeueParamChange();
}
void mdlBreathEngineLink::OnPatientModelUpdate() {
    if (m_facade) {
        m_facade->OnPatientModelUpdate();
    }
}
void mdlBreathEngineLink::OnPatientModelUpdate(mdl_outNum_full_set output) {
    if (m_facade) {
        m_facade->OnPatientModelUpdate(output);
    }
}
void mdlBreathEngineLink::RaiseSimulatorEvent(mdlSimulatorEventType type) {
    if (m_facade) {
        // The facade may return no event object, in which case nothing is raised. The two raise
        // methods below follow the same pattern.
        if (const auto event = m_facade->OnSimulatorEvent()) {
            event->raise(type);
        }
    }
}
void mdlBreathEngineLink::RaiseVentilatorParameterChange(mdlVentilatorParameterType setting) {
    if (m_facade) {
        if (const auto event = m_facade->OnVentilatorParameterChangeEvent()) {
            event->raise(setting);
        }
    }
}
void mdlBreathEngineLink::RaiseManeuverEvent(mdlVentilatorManeuver maneuver, bool value) {
    if (m_facade) {
        if (const auto event = m_facade->OnVentilatorManeuverEvent()) {
            event->raise(maneuver, value);
        }
    }
}
int mdlBreathEngineLink::TimeScale() const {
    return m_facade ? m_facade->TimeScale : 0;
}

// IBreathModes
VentModeID mdlBreathEngineLink::selectedMode() const {
    // Callers must have got a non-null answer from modes() first; the same holds for the other
    // mode getters.
    return m_model->modeController()->selectedMode;
}
bool mdlBreathEngineLink::VolumeControlled() const {
    return m_model->modeController()->VolumeControlled;
}
bool mdlBreathEngineLink::PressureControlled() const {
    return m_model->modeController()->PressureControlled;
}
bool mdlBreathEngineLink::NonInvasive() const {
    return m_model->modeController()->NonInvasive;
}
bool mdlBreathEngineLink::ApneaVentilation() const {
    return m_model->modeController()->ApneaVentilation;
}

// IBreathPatient
mdlState mdlBreathEngineLink::Status() const {
    // The patient getters and SetStatus rely on patient() having returned non-null.
    return m_patient->Status;
}
void mdlBreathEngineLink::SetStatus(mdlState status) {
    m_patient->Status = status;
}
float mdlBreathEngineLink::IBW() const {
    return m_patient->IBW;
}
QString mdlBreathEngineLink::ModelConfigFilename() const {
    return m_patient->ModelConfigFilename;
}
short mdlBreathEngineLink::CurrentScenarioIndex() const {
    // The scenario index comes from the facade, not the patient, so it has its own test and reads
    // 0 without a facade.
    return static_cast<short>(m_facade ? m_facade->ScenarioIndex : 0);
}

} // namespace pneumora
