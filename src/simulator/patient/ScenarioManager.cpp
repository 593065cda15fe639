/*
 * Carries scenarios from the loaded content to the patient library and the chosen one on to the
 * ventilator. The announced assets are collected first; StartPatientModel then initialises the
 * model, LoadScenarios hands over the texts and maps the chosen content index to the library's,
 * and OnScenarioChange applies it. Applying runs through InitScenarioData and
 * Refresh_Scenario_After_Parameter_Changed, which primes one breath and takes over the patient it
 * reports. CurrentScenario links these steps and counts from 1, while the index arguments count
 * from 0.
 */
#include "ScenarioManager.h"

#include "ApiException.h"
#include "ContentAssetMessages.h"
#include "ContentLoader.h"
#include "CorvaneLibrary.h"
#include "FloatMath.h"
#include "Injector.h"
#include "LibraryOutputs.h"
#include "ModelOutput.h"
#include "NavigationChannel.h"
#include "PatientModel.h"
#include "ScenarioAPI.h"
#include "ScenarioNumbers.h"
#include "SimulationModel.h"
#include "mdlDataBus.h"
#include "mdlServiceHelper.h"

#include <QDebug>
#include <utility>

namespace pneumora {

namespace {

float Output(const mdlModelOutputArray& outputs, mdl_outNum_full_set output) {
    return outputs[static_cast<std::size_t>(output)];
}

} // namespace

// The shared simulation model is the default until setModel replaces it.
mdlScenarioManager::mdlScenarioManager(QObject* parent)
    : mdlSingleton<mdlScenarioManager>(parent)
    , _model(&mdlSimulationModel::Instance()) {}

void mdlScenarioManager::setPatientModel(mdlPatientModel* patient) {
    // Held in a QPointer, which turns null when the patient is destroyed; code that uses patient_
    // therefore tests it first.
    patient_ = patient;
}

mdlPatientModel* mdlScenarioManager::patientModel() const {
    return patient_;
}

void mdlScenarioManager::inject(platform::Injector& injector) {
    // onEnabled uses loadingEvents_ without a test, so injection has to come before enabling. The
    // navigation channel may be absent and is tested before use.
    loadingEvents_ = &injector.get<EventManager<AddressableLoadingEventType>>();
    scenarioEvents_ = &injector.get<EventManager<ScenarioEventType>>();
    navigation_ = injector.find<platform::NavigationChannel>();
    if (injector.canProvide<platform::ContentLoader>()) {
        mdlScenarioAPI::UseContentFolder(injector.get<platform::ContentLoader>().folder());
    }
}

void mdlScenarioManager::onEnabled() {
    loadingEvents_->Subscribe(AddressableLoadingEventType::SCENARIOS_LOADED, this,
                              &mdlScenarioManager::OnScenariosLoaded);
}

void mdlScenarioManager::onDisabled() {
    loadingEvents_->Unsubscribe(AddressableLoadingEventType::SCENARIOS_LOADED, this,
                                &mdlScenarioManager::OnScenariosLoaded);
}

void mdlScenarioManager::OnScenariosLoaded(ScenariosLoadedEventMessage& message) {
    LoadedScenarios.clear();
    announcedSources_.clear();
    for (const LoadedAsset& asset : message.Scenarios) {
        // Added before the import can fail, and as an empty string for a missing asset, so that
        // positions keep matching the content's list. With A, a refused B and C, announcedSources_
        // has three entries and LoadedScenarios two.
        announcedSources_.append(asset ? asset->address() : QString());
        try {
            if (auto scenario = asset ? mdlScenarioData::FromAsset(*asset) : nullptr) {
                LoadedScenarios.append(std::move(scenario));
            }
        } catch (const ScenarioFormatError& error) {
            // One malformed scenario does not stop the others. The asset is present here, because
            // the import is tried only for one that is.
            qWarning().noquote() << QStringLiteral("Content '%1': the scenario is refused: %2")
                                        .arg(asset->address(), QString::fromStdString(error.what()));
        }
    }
}

bool mdlScenarioManager::StartPatientModel(int index) {
    const QString configuration =
        patient_ ? patient_->ModelConfigFilename : QStringLiteral("id_list_new.csv");
    try {
        _model->InitModel(configuration);
        modelReady_ = true;
        // Must be set before LoadScenarios, which turns it into the chosenLibraryIndex_ that the
        // following call applies.
        chosenCondition_ = index;
        LoadScenarios();
        OnScenarioChange(chosenLibraryIndex_);
    } catch (const mdlAPIException& error) {
        // Also takes back the flag set above when InitModel succeeded but loading or applying a
        // scenario threw.
        modelReady_ = false;
        qWarning().noquote() << QStringLiteral(
                                    "The patient model did not start; the ventilator stays in standby. %1")
                                    .arg(error.Message());
    }
    Q_EMIT modelReadyChanged();
    return modelReady_;
}

// The condition at `index` of the content's list, as the library numbers it: a file it refused takes no
// place there, so the later ones move up. When the chosen one itself was refused, the first the library
// holds is taken and the panel says so, rather than silently starting another patient.
int mdlScenarioManager::LibraryIndexOfCondition(int index) {
    // An index outside the list gives an empty string and is passed through unchanged;
    // OnScenarioChange then does the range check.
    const QString source = announcedSources_.value(index);
    conditionNotice_.clear();
    int libraryIndex = index;
    if (!source.isEmpty()) {
        const int number = mdlScenarioAPI::LibraryNumberOf(source);
        if (number > 0) {
            // Library numbers start at 1. If an earlier file was refused and the condition at
            // content index 2 is held as number 2, the result is 1.
            libraryIndex = number - 1;
        } else {
            qWarning().noquote() << QStringLiteral(
                                        "The chosen condition in '%1' could not be loaded: the patient "
                                        "starts with the first condition that could")
                                        .arg(source);
            conditionNotice_ = kConditionRefusedNotice;
            libraryIndex = 0;
        }
    }
    return libraryIndex;
}

void mdlScenarioManager::LoadScenarios() {
    getNumberOfScenarios = CorvaneLibrary::getScenarioNum();
    mdlServiceHelper::Logger::Log(QStringLiteral("Scenario count: %1").arg(LoadedScenarios.size()));
    ScenarioTextResources.clear();
    for (const auto& scenario : LoadedScenarios) {
        if (scenario) {
            ScenarioTextResources.append(scenario->CreateExportTextResource());
        }
    }
    // The texts are handed over only while the library reports no scenario, so a repeated call
    // does not load them twice.
    if (getNumberOfScenarios <= 0) {
        if (ScenarioTextResources.isEmpty()) {
            mdlServiceHelper::Logger::LogError("Did not find any scenario for loading!!");
        } else {
            getNumberOfScenarios = mdlScenarioAPI::LoadScenariosIntoModel(&ScenarioTextResources);
        }
    }
    // Read back on every load: a second visit to the scene finds the scenarios already in the library.
    m_scenarioNames = mdlScenarioAPI::GetScenarioNames();
    // Before the announcement, so that the panel's list finds the notice with the names.
    if (chosenCondition_ >= 0) {
        // The request is used up here: with -1 left behind, a later load does not map it again or
        // touch the notice.
        chosenLibraryIndex_ = LibraryIndexOfCondition(std::exchange(chosenCondition_, -1));
    }
    // Applies the scenario that was current before this load once more. Before a first scenario is
    // applied CurrentScenario is 0 and this is skipped; a model start applies its own choice
    // afterwards.
    if (!ScenarioTextResources.isEmpty() && CurrentScenario >= 1 &&
        CurrentScenario <= ScenarioTextResources.size()) {
        OnScenarioChange(CurrentScenario - 1);
    }
    PublishScenarioEvent(ScenarioEventType::SCENARIO_LOADED);
    Q_EMIT scenariosLoaded();
}

void mdlScenarioManager::LoadCustomScenarios(const QStringList& scenarioTexts) {
    mdlServiceHelper::Logger::Log(QStringLiteral("Custom scenario count: %1").arg(scenarioTexts.size()));
    if (scenarioTexts.isEmpty()) {
        mdlServiceHelper::Logger::LogError("Did not find any custom scenario for loading!!");
        return;
    }
    // Unlike LoadScenarios, this loads even when the library already holds scenarios, and it
    // applies none: CurrentScenario stays as it is until the next change.
    getNumberOfScenarios = mdlScenarioAPI::LoadScenariosIntoModel(&scenarioTexts);
    m_scenarioNames = mdlScenarioAPI::GetScenarioNames();
    PublishScenarioEvent(ScenarioEventType::SCENARIO_LOADED);
    Q_EMIT scenariosLoaded();
}

void mdlScenarioManager::OnScenarioChange(int index) {
    const int count = CorvaneLibrary::getScenarioNum();
    // The library's own count is the limit. With 4 scenarios, index 3 is accepted and becomes
    // number 4, while index 4 is logged and changes nothing.
    if (index < 0 || index >= count) {
        qWarning().noquote()
            << QStringLiteral("No scenario %1 to apply; the library holds %2").arg(index + 1).arg(count);
        return;
    }
    CurrentScenario = index + 1;
    InitScenarioData(index + 1);
    if (simulator_ != nullptr) {
        simulator_->RaiseSettingsChanged();
    }
    mdlServiceHelper::Logger::Log(QStringLiteral("OnScenarioChange Scenario number %1 has %2 chapters.")
                                      .arg(count)
                                      .arg(CorvaneLibrary::getChapterCount()));
}

bool mdlScenarioManager::InitScenarioData(int number) {
    // The switch comes first, so that the two parameters are set with the new scenario active and
    // the refresh computes with them. The number is not checked here; OnScenarioChange does that
    // before calling.
    CorvaneLibrary::setScenario(number);
    _model->SetFloatParameter(QStringLiteral("c_s_diff_o2_01"), 1.0F);
    _model->SetFloatParameter(QStringLiteral("c_pos_z_01"), 0.0F);
    CurrentScenario = number;
    Refresh_Scenario_After_Parameter_Changed();
    return true;
}

void mdlScenarioManager::Refresh_Scenario_After_Parameter_Changed() {
    // Outputs given by setBreathOutputs take precedence; the manager's own are made on first need
    // and then reused.
    if (outputs_ == nullptr && !ownOutputs_) {
        ownOutputs_ = std::make_unique<LibraryOutputs>();
    }
    IBreathOutputs& outputs = outputs_ != nullptr ? *outputs_ : *ownOutputs_;
    // The order matters from here on: old outputs are cleared, priming fills them, and the patient
    // is read from them before the per-breath update.
    outputs.ResetOutputs();
    PrimePatient();
    const float rcexp = _model->SetFloatParameter(QStringLiteral("rcexp_mod"), 1.0F);
    mdlServiceHelper::Logger::Log(QStringLiteral("Forced rcexp_mod to %1").arg(rcexp));
    TakeScenarioPatient();
    outputs.UpdateOutputsPerBreath();
    if (simulator_ != nullptr) {
        simulator_->RestartClosedLoop();
        // Read after TakeScenarioPatient, so that the weight belongs to the new scenario's
        // patient; 0 is sent when there is no patient object.
        simulator_->SetGlobalParameter("IBW", patient_ ? patient_->IBW : 0.0F);
    }
    if (patient_) {
        patient_->WriteSettings();
    }
    // Put on the bus before the simulator publishes and the change is announced, so that listeners
    // reading the bus find the new outputs.
    mdlDataBus::DataBus()[static_cast<std::size_t>(mdlBusChannel::Patient)] = outputs.ModelOutputs();
    if (simulator_ != nullptr) {
        simulator_->PublishModelOutputs();
    }
    mdlServiceHelper::Logger::Log("Updated Data From Scenario");
    if (simulator_ != nullptr) {
        simulator_->RaiseModeChanged();
    }
    PublishScenarioEvent(ScenarioEventType::SCENARIO_CHANGED);
    if (navigation_ != nullptr) {
        navigation_->send(QString());
    }
    Q_EMIT scenarioChanged();
}

// One breath of the scenario's patient at fixed settings fills the outputs, the patient's height and
// gender among them. The tidal volume goes in per kg of ideal body weight.
void mdlScenarioManager::PrimePatient() {
    // Relies on the refresh having created ownOutputs_ when no outputs were set; both pointers
    // null would be dereferenced here.
    IBreathOutputs& outputs = outputs_ != nullptr ? *outputs_ : *ownOutputs_;
    const auto scenario = static_cast<short>(CurrentScenario);
    const float vt = _model->vml_to_vpkg(600.0F, scenario);
    CorvaneLibrary::callModel(15.0F, vt, 7.0F, 0.3F, 5.0F, 1.0F, 0.25F, 0.0F, outputs.ModelOutputs()->data(),
                              outputs.AutoSetOutputs());
}

void mdlScenarioManager::TakeScenarioPatient() {
    IBreathOutputs& outputs = outputs_ != nullptr ? *outputs_ : *ownOutputs_;
    const mdlModelOutputArray& values = *outputs.ModelOutputs();
    if (patient_) {
        // The library reports gender as a float in the output array; 1 means female and any other
        // value is taken as male.
        const int gender = FloatMath::ToInt(Output(values, mdl_outNum_full_set::MDL_O_GENDER));
        patient_->SetHeightAndGenderFromScenario(Output(values, mdl_outNum_full_set::MDL_O_HEIGHT),
                                                 gender == 1 ? mdlGender::Female : mdlGender::Male);
    }
}

void mdlScenarioManager::OnScenarioReload() {
    // Only switches the library back to the current scenario and announces it. No breath is
    // primed, and the patient's height, gender and settings are left alone.
    CorvaneLibrary::setScenario(CurrentScenario);
    PublishScenarioEvent(ScenarioEventType::SCENARIO_CHANGED);
    Q_EMIT scenarioChanged();
}

void mdlScenarioManager::PublishScenarioEvent(ScenarioEventType type) {
    // Without an injected bus the event is dropped, while the Qt signals emitted by the callers
    // still go out.
    if (scenarioEvents_ != nullptr) {
        scenarioEvents_->Publish(type);
    }
}

} // namespace pneumora
