#pragma once

#include "AddressableLoadingEventType.h"
#include "EventManager.h"
#include "PatientModel.h"
#include "PatientSeams.h"
#include "ScenarioData.h"
#include "ScenarioEventType.h"
#include "mdlSingleton.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <memory>

namespace platform {
class NavigationChannel;
}

namespace pneumora {

class mdlISimulationModel;
class ScenariosLoadedEventMessage; // the content loader's, with the scenario assets in list order

// Turns the scenario assets of the simulator's content into scenario texts, hands them to the patient
// library once, keeps the names the library reports, and applies a scenario: the library switches to it,
// the patient is primed with one model call, and height, gender and ideal body weight follow the
// scenario's patient into the ventilator settings. Scenario numbers are the library's, from 1; indexes
// are from 0.
class mdlScenarioManager : public mdlSingleton<mdlScenarioManager> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScenarioManager)
    Q_PROPERTY(int currentScenario MEMBER CurrentScenario NOTIFY scenarioChanged)
    Q_PROPERTY(QStringList scenarioNames READ scenarioNames NOTIFY scenariosLoaded)
    Q_PROPERTY(bool modelReady READ IsModelReady NOTIFY modelReadyChanged)
    Q_PROPERTY(QString conditionNotice READ conditionNotice NOTIFY scenariosLoaded)
    Q_PROPERTY(pneumora::mdlPatientModel* patientModel READ patientModel WRITE setPatientModel)

public:
    explicit mdlScenarioManager(QObject* parent = nullptr);

    void setModel(mdlISimulationModel* model) { _model = model; }
    void setPatientModel(mdlPatientModel* patient);
    mdlPatientModel* patientModel() const;
    void setBreathOutputs(IBreathOutputs* outputs) { outputs_ = outputs; }
    void setSimulator(IScenarioSimulator* simulator) { simulator_ = simulator; }

    QList<std::shared_ptr<mdlScenarioData>> LoadedScenarios;
    QList<mdlTextResource> ScenarioTextResources;
    int CurrentScenario = 0;
    int getNumberOfScenarios = 0;

    // The model start of the simulator scene: initialises the library with the patient's configuration
    // file, loads the scenarios and applies the one at `index`. A library that is missing or refuses to
    // start is logged and leaves the patient unstarted (and the ventilator in standby); false then.
    Q_INVOKABLE bool StartPatientModel(int index);
    bool IsModelReady() const { return modelReady_; }

    void LoadScenarios();
    Q_INVOKABLE void OnScenarioChange(int index);
    void LoadCustomScenarios(const QStringList& scenarioTexts);
    bool InitScenarioData(int number);
    void Refresh_Scenario_After_Parameter_Changed();
    Q_INVOKABLE void OnScenarioReload();

    const QStringList& scenarioNames() const { return m_scenarioNames; }
    // The patient panel's notice (its text) when the chosen condition could not be loaded and the
    // patient started with the first one that could; empty otherwise.
    const QString& conditionNotice() const { return conditionNotice_; }
    static inline const QString kConditionRefusedNotice =
        QStringLiteral("The chosen condition could not be loaded: the patient starts with the first one that "
                       "could.");

Q_SIGNALS:
    void scenarioChanged();
    void scenariosLoaded();
    void modelReadyChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void OnScenariosLoaded(ScenariosLoadedEventMessage& message);
    void PrimePatient();
    void TakeScenarioPatient();
    void PublishScenarioEvent(ScenarioEventType type);
    int LibraryIndexOfCondition(int index);

    mdlISimulationModel* _model = nullptr;
    QPointer<mdlPatientModel> patient_;
    IBreathOutputs* outputs_ = nullptr;
    IScenarioSimulator* simulator_ = nullptr;
    std::unique_ptr<IBreathOutputs> ownOutputs_;
    EventManager<AddressableLoadingEventType>* loadingEvents_ = nullptr;
    EventManager<ScenarioEventType>* scenarioEvents_ = nullptr;
    platform::NavigationChannel* navigation_ = nullptr;
    QStringList m_scenarioNames;
    QStringList announcedSources_; // the files of every announced scenario, in the content's order
    QString conditionNotice_;
    int chosenCondition_ = -1;   // the content's index the model start asks for, until the load maps it
    int chosenLibraryIndex_ = 0; // and where the library holds it
    bool modelReady_ = false;
};

} // namespace pneumora
