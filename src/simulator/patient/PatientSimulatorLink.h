#pragma once

#include "Component.h"
#include "PatientSeams.h"

#include <QPointer>

namespace pneumora {

class mdlPatientModel;
class mdlScenarioManager;
class mdlSimulatorManager;
class mdlTimeScaleManager;
class mdlVentilatorModel;

// Joins the patient side to the simulator side of a simulator scene: the patient writes its height,
// gender and IBW into the settings model, the facade and the settings model know the patient, a scenario
// refresh reaches the facade's events, the definition data and the closed loop, and the facade's model
// start runs the scenario manager's. Set the four references in the scene; the link is made when the
// component is created, before anything is enabled.
class mdlPatientSimulatorLink : public platform::Component,
                                public IPatientSettings,
                                public IScenarioSimulator {
    Q_OBJECT
    QML_NAMED_ELEMENT(PatientSimulatorLink)
    Q_PROPERTY(QObject* simulatorManager READ simulatorManager WRITE setSimulatorManager)
    Q_PROPERTY(QObject* ventilatorModel READ ventilatorModel WRITE setVentilatorModel)
    Q_PROPERTY(QObject* patientModel READ patientModel WRITE setPatientModel)
    Q_PROPERTY(QObject* scenarioManager READ scenarioManager WRITE setScenarioManager)

public:
    using platform::Component::Component;

    QObject* simulatorManager() const;
    void setSimulatorManager(QObject* facade);
    QObject* ventilatorModel() const;
    void setVentilatorModel(QObject* model);
    QObject* patientModel() const;
    void setPatientModel(QObject* patient);
    QObject* scenarioManager() const;
    void setScenarioManager(QObject* scenarios);

    // Joins them now (the component does it when created).
    void Link();

    // IPatientSettings
    bool IsOnStandby() const override;
    void WritePatientSettings(float heightCm, float heightInch, mdlGender gender, float ibw) override;
    void UpdateParametersOnIBWChange() override;

    // IScenarioSimulator
    void RestartClosedLoop() override;
    void SetGlobalParameter(const std::string& name, float value) override;
    void PublishModelOutputs() override;
    void RaiseSettingsChanged() override;
    void RaiseModeChanged() override;

protected:
    void onCreated() override { Link(); }

private:
    QPointer<mdlSimulatorManager> facade_;
    QPointer<mdlVentilatorModel> settings_;
    QPointer<mdlPatientModel> patient_;
    QPointer<mdlScenarioManager> scenarios_;
};

} // namespace pneumora
