/*
 * Passes calls between the patient side and the simulator side. Link hands this object to the
 * patient model as its settings and to the scenario manager as its simulator; from then on the
 * overrides forward what those two ask to the settings model, its closed-loop controller or the
 * facade. The references are QPointers, which turn null when their object is destroyed, so the
 * forwarding methods test them and do nothing for a missing part. The setters only store a
 * reference, so they have to run before Link for the parts to be joined.
 */
#include "PatientSimulatorLink.h"

#include "CorvaneLibrary.h"
#include "PatientModel.h"
#include "ScenarioManager.h"
#include "SimulatorManager.h"
#include "VentilatorModel.h"

namespace pneumora {

namespace {
constexpr int closedLoopRunning = 2; // AKRL_State: idle 0, starting 1, running 2

// What the facade publishes for a model property is the library's current value of it.
class LibraryParameterReader final : public IPatientParameters {
public:
    float parameterValue(std::string_view name) const override {
        // The library call takes a byte array, and a string_view need not end in NUL; the copy
        // does.
        QByteArray id(name.data(), static_cast<qsizetype>(name.size()));
        return CorvaneLibrary::getParameterValue(id);
    }
};
// Link gives the facade this object's address, so it has static lifetime rather than belonging to
// one link.
LibraryParameterReader libraryParameters;
} // namespace

QObject* mdlPatientSimulatorLink::simulatorManager() const {
    return facade_;
}
void mdlPatientSimulatorLink::setSimulatorManager(QObject* facade) {
    // The cast gives null for an object of another type, which then counts as a reference that was
    // not set.
    facade_ = qobject_cast<mdlSimulatorManager*>(facade);
}
QObject* mdlPatientSimulatorLink::ventilatorModel() const {
    return settings_;
}
void mdlPatientSimulatorLink::setVentilatorModel(QObject* model) {
    settings_ = qobject_cast<mdlVentilatorModel*>(model);
}
QObject* mdlPatientSimulatorLink::patientModel() const {
    return patient_;
}
void mdlPatientSimulatorLink::setPatientModel(QObject* patient) {
    patient_ = qobject_cast<mdlPatientModel*>(patient);
}
QObject* mdlPatientSimulatorLink::scenarioManager() const {
    return scenarios_;
}
void mdlPatientSimulatorLink::setScenarioManager(QObject* scenarios) {
    scenarios_ = qobject_cast<mdlScenarioManager*>(scenarios);
}

void mdlPatientSimulatorLink::Link() {
    if (patient_) {
        // The patient model keeps a plain pointer, so this link has to live as long as the model
        // uses it.
        patient_->setSettings(this);
        if (facade_) {
            facade_->setPatientModel(patient_);
            facade_->setPatientParameters(&libraryParameters);
        }
        if (settings_) {
            settings_->setPatientModel(patient_);
        }
    }
    if (scenarios_) {
        scenarios_->setPatientModel(patient_);
        scenarios_->setSimulator(this);
        if (facade_) {
            // The lambda holds its own QPointer instead of this link; once the scenario manager is
            // destroyed, a start returns false.
            facade_->setScenarioLoader([scenarios = scenarios_](int index) {
                return scenarios && scenarios->StartPatientModel(index);
            });
        }
    }
}

// Without a settings model nothing ventilates.
bool mdlPatientSimulatorLink::IsOnStandby() const {
    return !settings_ || settings_->IsOnStandby();
}

void mdlPatientSimulatorLink::WritePatientSettings(float heightCm, float heightInch, mdlGender gender,
                                                   float ibw) {
    if (settings_) {
        settings_->SetVentilatorParameter(mdlVentilatorParameterType::Height_cm, heightCm);
        settings_->SetVentilatorParameter(mdlVentilatorParameterType::Height_inch, heightInch);
        settings_->SetVentilatorParameter(mdlVentilatorParameterType::Gender, static_cast<float>(gender));
        settings_->SetVentilatorParameter(mdlVentilatorParameterType::IBW, ibw);
    }
    // Raised after the four writes so that listeners find height, gender and IBW already in step,
    // and raised without a settings model too.
    RaiseSettingsChanged();
}

void mdlPatientSimulatorLink::UpdateParametersOnIBWChange() {
    if (settings_) {
        settings_->UpdateParametersOnIBWChange();
    }
}

void mdlPatientSimulatorLink::RestartClosedLoop() {
    IClosedLoopController* controller = settings_ ? settings_->AKRLController : nullptr;
    // Only state 2 is started again; a controller that is idle (0) or starting (1) is left as it
    // is.
    if (controller != nullptr && controller->state() == closedLoopRunning) {
        controller->start();
    }
}

void mdlPatientSimulatorLink::SetGlobalParameter(const std::string& name, float value) {
    if (settings_ && settings_->VentilatorData) {
        settings_->VentilatorData->SetGlobalParameter(name, value);
    }
}

void mdlPatientSimulatorLink::PublishModelOutputs() {
    if (facade_) {
        facade_->OnPatientModelUpdate();
    }
}

void mdlPatientSimulatorLink::RaiseSettingsChanged() {
    if (facade_ && facade_->OnSettingsChangeEvent()) {
        facade_->OnSettingsChangeEvent()->raise();
    }
}

void mdlPatientSimulatorLink::RaiseModeChanged() {
    // The event carries the current mode, so without a settings model there is nothing to raise it
    // with.
    if (facade_ && facade_->OnVentilatorModeChangeEvent() && settings_) {
        facade_->OnVentilatorModeChangeEvent()->raise(settings_->GetCurrentVentModeID());
    }
}

} // namespace pneumora
