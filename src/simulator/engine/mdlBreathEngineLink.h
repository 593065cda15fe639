#pragma once

#include "BreathEnvironment.h"
#include "Component.h"
#include "VentilatorParameterMessage.h"
#include "mdlAKRLController.h"
#include "mdlBackBonePhaseController.h"
#include "mdlBackBoneVentilator.h"
#include "mdlBreathEngineSeams.h"
#include "mdlSpirexController.h"
#include "mdlXjvController.h"

#include <QPointer>

namespace pneumora {

class mdlBreathGraphLoader;
class mdlPatientModel;
class mdlSimulatorManager;
class mdlVentilatorModel;

// The breath controller of a simulator scene with its closed-loop, adaptive and maneuver controllers, joined
// to the scene's facade, settings model and patient. Set the three references in the scene; the link is
// made when the component is created, before anything is enabled. The controller asks for the scene's
// objects at each use, so a reference that goes away reads as absent.
class mdlBreathEngineLink : public platform::Component,
                            private BreathEnvironment,
                            private IBreathSettings,
                            private IBreathFacade,
                            private IBreathModes,
                            private IBreathPatient {
    Q_OBJECT
    QML_NAMED_ELEMENT(BreathEngineLink)
    Q_PROPERTY(QObject* simulatorManager READ simulatorManager WRITE setSimulatorManager)
    Q_PROPERTY(QObject* ventilatorModel READ ventilatorModel WRITE setVentilatorModel)
    Q_PROPERTY(QObject* patientModel READ patientModel WRITE setPatientModel)

public:
    explicit mdlBreathEngineLink(QObject* parent = nullptr);
    ~mdlBreathEngineLink() override;

    QObject* simulatorManager() const;
    void setSimulatorManager(QObject* facade);
    QObject* ventilatorModel() const;
    void setVentilatorModel(QObject* model);
    QObject* patientModel() const;
    void setPatientModel(QObject* patient);
    // The loop whose wall clock times the closed loop's weaning trials; injection hands it the run's.
    void setFrameLoop(const platform::FrameLoop* loop) { m_loop = loop; }

    // Joins the controllers to the facade, the settings model, the mode controller and the patient.
    void Link();
    // Lets the breath graphs build the pressure-volume maneuver's phase.
    void RegisterNodeKinds(mdlBreathGraphLoader& loader);

    mdlBackBoneVentilator& Controller() { return m_controller; }
    IBreathPhaseController& PhaseController() { return m_phaseController; }
    mdlAKRLController& ClosedLoopController() { return m_closedLoop; }
    mdlXjvController& AdaptivePressureController() { return m_adaptive; }
    mdlSpirexController& SpirexController() { return m_maneuver; }

    // The library-free stand-in patient in place of the patient library; nothing sets it.
    bool fakeModel = false;

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override { Link(); }
    void onDestroyed() override;

private:
    // BreathEnvironment
    IBreathSettings* settings() override;
    IBreathFacade* facade() override;
    IBreathModes* modes() override;
    IBreathPatient* patient() override;
    mdlISimulationModel& model() override;
    BreathPreferences preferences() override;
    mdlAKRLController* akrlController() override { return &m_closedLoop; }
    mdlXjvController* xjvController() override { return &m_adaptive; }
    QDateTime now() override;

    // IBreathSettings
    bool HasCurrentSettings() const override;
    float GetCurrentValue(mdlVentilatorParameterType setting) const override;
    void SetCurrentValue(mdlVentilatorParameterType setting, float value) override;
    bool SpirexOn() const override;
    void SetSpirexOn(bool on) override;
    bool EnableSignalFilter() const override;
    float rcPressure() const override;
    int VentilatorInitialitationBreaths() const override;
    void SwitchApneaVentilation(bool on) override;
    float CalcRateFromIBW(float ibw) const override;

    // IBreathFacade
    bool DequeueParamChange() override;
    void OnPatientModelUpdate() override;
    void OnPatientModelUpdate(mdl_outNum_full_set output) override;
    void RaiseSimulatorEvent(mdlSimulatorEventType type) override;
    void RaiseVentilatorParameterChange(mdlVentilatorParameterType setting) override;
    void RaiseManeuverEvent(mdlVentilatorManeuver maneuver, bool value) override;
    int TimeScale() const override;

    // IBreathModes
    VentModeID selectedMode() const override;
    bool VolumeControlled() const override;
    bool PressureControlled() const override;
    bool NonInvasive() const override;
    bool ApneaVentilation() const override;

    // IBreathPatient
    mdlState Status() const override;
    void SetStatus(mdlState status) override;
    float IBW() const override;
    QString ModelConfigFilename() const override;
    short CurrentScenarioIndex() const override;

    void OnManeuverSettingChange(const mdlVentilatorParameterMessage& message);

    QPointer<mdlSimulatorManager> m_facade;
    QPointer<mdlVentilatorModel> m_model;
    QPointer<mdlPatientModel> m_patient;
    const platform::FrameLoop* m_loop = nullptr;
    mdlBackBoneVentilator m_controller{*this};
    mdlAKRLController m_closedLoop{m_controller};
    mdlXjvController m_adaptive;
    mdlSpirexController m_maneuver{m_controller};
    mdlBackBonePhaseController m_phaseController{m_controller};
    mdlBreathEngineSeam m_engineSeam{m_controller};
    mdlBreathOutputsSeam m_outputsSeam{m_controller};
    mdlClosedLoopSeam m_closedLoopSeam{m_closedLoop};
    mdlAdaptivePressureSeam m_adaptiveSeam{m_adaptive};
    mdlManeuverSeam m_maneuverSeam{m_maneuver};
};

} // namespace pneumora
