#pragma once

#include "Component.h"
#include "EventManager.h"
#include "ISimulator.h"
#include "UIEventType.h"
#include "VentilatorModel.h"

#include <QPointer>
#include <functional>
#include <map>

namespace pneumora {

// The simulation side of the seam between simulation and screens. Besides forwarding to the settings
// model, the data bus, the breath engine and the patient it owns three things: the eleven simulator
// events; the per-output listener counts with which it publishes, once per breath, exactly the outputs
// that changed and have listeners; and the settings-change queue: a change made while the ventilator
// runs is shown at once but reaches the simulation at the next inspiration start, in standby (and for
// the five maneuver settings always) it takes effect at once.
// Where a refusal of a mode comes from; each source replaces its own list.
enum class ModeRefusalSource { BreathGraphs, DefinitionData };

class mdlSimulatorManager : public platform::Component, public ISimulator {
    Q_OBJECT
    QML_NAMED_ELEMENT(SimulatorManager)
    Q_PROPERTY(int scenarioIndex MEMBER ScenarioIndex)
    Q_PROPERTY(pneumora::mdlVentilatorModel* ventilatorModel READ ventilatorModel WRITE setVentilatorModel)
    // For scene bindings: counts every setting and mode change, so labels re-read what they show.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(bool running READ running NOTIFY revisionChanged)

public:
    static constexpr int kOutputCount = 98;
    static constexpr float kNeverPublished = -3.4028235e38F;

    explicit mdlSimulatorManager(QObject* parent = nullptr);
    ~mdlSimulatorManager() override;

    static mdlSimulatorManager* Instance();

    // Scene references.
    void setVentilatorModel(mdlVentilatorModel* model);
    mdlVentilatorModel* ventilatorModel() const;
    void setPatientModel(IPatientModel* patient) { patientManager = patient; }
    void setPatientParameters(IPatientParameters* parameters) { patientParameters_ = parameters; }
    void setBreathEngine(IBreathEngine* engine) { breathEngine_ = engine; }
    void setDataBus(IDataBusReader* bus) { dataBus_ = bus; }
    // The status follows the controller too: the breath engine joins it after the facade's
    // initialisation, and a status taken only then would stay empty.
    void setClosedLoopController(IClosedLoopController* controller) {
        AkrlController = controller;
        akrlStatus_ = controller;
    }
    void setManeuverController(IManeuverController* controller) { maneuver_ = controller; }
    void setUserRights(IUserRights* rights) { UserManager = rights; }
    void setTranslations(ITranslations* translations) { MdlLanguageManager = translations; }
    void setAlarmSoundPlayer(IAlarmSoundPlayer* player) { alarmSounds_ = player; }
    void setPreferences(IVentilatorPreferences* preferences) { preferences_ = preferences; }
    void setNamedEvents(INamedEventSender* sender) { namedEvents_ = sender; }
    // Called by OnInitModel: the scenario manager loads its scenarios and applies ScenarioIndex, and answers
    // whether the patient model is ready. Until it has answered true, Start leaves the ventilator in standby.
    void setScenarioLoader(std::function<bool(int)> loader) {
        scenarioLoader_ = std::move(loader);
        modelReady_ = false;
    }
    bool modelReady() const { return modelReady_; }

    // Modes whose content was refused (no valid breath graph, definition data whose expressions fail),
    // each with the reason naming the file. Such a mode is not offered (IsModeEnabled) and Start leaves
    // the ventilator in standby while it is selected, saying why.
    void SetRefusedModes(ModeRefusalSource source, std::map<VentModeID, QString> modes);
    QString ModeRefusal(VentModeID mode) const override;

    IPatientModel* patientManager = nullptr;
    QPointer<mdlVentilatorModel> ventilatorManager;
    IClosedLoopController* AkrlController = nullptr;
    IUserRights* UserManager = nullptr;
    mutable ITranslations* MdlLanguageManager = nullptr; // found in the loaded scenes when not set
    int ScenarioIndex = 0;
    int TimeScale = 0;
    float INVALID = 22.0F;

    // --- ISimulator --------------------------------------------------------------------------------
    void Init() override;
    std::shared_ptr<mdlModelPropertyChangeEvent> OnModelPropertyChangeEvent() const override;
    std::shared_ptr<mdlSimulatorEvent> OnSimulatorEvent() const override;
    std::shared_ptr<mdlVentilatorModeChangeEvent> OnVentilatorModeChangeEvent() const override;
    std::shared_ptr<mdlSpirexParameterChangeEvent> OnSpirexParameterChangeChangeEvent() const override;
    std::shared_ptr<mdlSettingsChangeEvent> OnSettingsChangeEvent() const override;
    std::shared_ptr<mdlTimeScaleChangeEvent> OnTimeScaleChangeEvent() const override;
    void AddModelPropertyReference(mdlModelPropertyType) override {}
    void RemoveModelPropertyReference(mdlModelPropertyType) override {}
    std::shared_ptr<mdlModelOutputChangeEvent> OnModelOutputChangeEvent() const override;
    void AddModelOutputReference(mdl_outNum_full_set output) override;
    void RemoveModelOutputReference(mdl_outNum_full_set output) override;
    std::shared_ptr<mdlVentilatorParameterChangeEvent> OnVentilatorParameterChangeEvent() const override;
    std::shared_ptr<mdlNewLogEvent> OnNewLogEvent() const override;
    std::shared_ptr<mdlAlarmStatusChangeEvent> OnAlarmStatusChangeEvent() const override;
    std::shared_ptr<mdlVentilatorManeuverEvent> OnVentilatorManeuverEvent() const override;

    void SetVentilatorParameter(const mdlVentilatorParameterMessage& message) override;
    void SetModelProperty(const mdlModelPropertyMessage&) override {}
    mdlModelPropertyMessage GetModelProperty(mdlModelPropertyType) const override { return {}; }
    float GetModelOutput(mdl_outNum_full_set output) const override;
    QString GetTranslatedText(int languageId) const override;
    float GetDataBusValue(int channel, int slot) const override;
    float GetCurveValue(VentCurveID curve) const override;
    float GetSpirexValue(VentCurveID curve) const override;
    std::vector<float> GetSpirexSnapshot(VentCurveID curve) const override;
    float GetCurveTime() const override;
    float GetLoopValue(VentCurveID curve) const override;
    void SetVentilatorMode(VentModeID mode, VentModeID backupMode) override;
    void SetAutomaticBackupSettings(bool automatic) override;
    void SetVentilatorRestoredFromBackupParameters(std::vector<Type> types) override;
    void SetVentilatorManeuver(mdlVentilatorManeuver command, bool value) override;
    float GetVentilatorManeuverMaxTime() const override;
    float GetVentilatorManeuverProgress() const override;

    float GetVentilatorParameterMinValue(Type type) const override;
    float GetVentilatorParameterMaxValue(Type type) const override;
    float GetVentilatorParameterValue(Type type) const override;
    QString GetVentilatorParameterValueFormatted(Type type, int decimals) const override;
    float GetVentilatorParameterResolutionValue(Type type) const override;
    float GetVentilatorParameterResolutionValue(Type type, float currentValue) const override;
    float GetVentilatorParameterMinLimitValue(Type type) override;
    float GetVentilatorParameterMaxLimitValue(Type type) override;
    float GetVentilatorParameterDecimalValue(Type type) const override;
    float GetVentilatorParameterDecimalValue(Type type, float currentValue) const override;
    float GetVentilatorParameterMinValue(Type type, VentModeID mode) const override;
    float GetVentilatorParameterMaxValue(Type type, VentModeID mode) const override;
    float GetVentilatorParameterValue(Type type, VentModeID mode) override;
    QString GetVentilatorParameterValueFormatted(Type type, VentModeID mode, int decimals) override;
    float GetVentilatorParameterResolutionValue(Type type, VentModeID mode) const override;
    float GetVentilatorParameterResolutionValue(Type type, VentModeID mode,
                                                float currentValue) const override;
    float GetVentilatorParameterMinLimitValue(Type type, VentModeID mode, Values values) override;
    float GetVentilatorParameterMaxLimitValue(Type type, VentModeID mode, Values values) override;
    float GetVentilatorParameterDecimalValue(Type type, VentModeID mode) const override;
    float GetVentilatorParameterDecimalValue(Type type, VentModeID mode, float currentValue) const override;
    float CalculateVentilatorParameterValue(Type type, VentModeID mode, Values values) const override;
    float CalculateModelOutputValue(mdl_outNum_full_set output, VentModeID mode,
                                    Values values) const override;
    QString FormatVentilatorParameter(float value, Type type, int decimals) const override;
    QString FormatVentilatorParameter(float value, Type type, VentModeID mode, int decimals) const override;

    float GetSpirexParameter(mdlSpirexParameter parameter) const override;
    float GetSpirexWaitTime() const override;
    std::array<float, 4> CalculateSpirexParameters() const override;
    IClosedLoopController* GetAKRLController() const override { return AkrlController; }
    int GetAKRLState() const override;
    IClosedLoopController* GetAKRLStatus() const override { return akrlStatus_; }
    mdlState GetVentilatorStatus() const override;
    SimulatorPreferences GetSettings() const override;
    mdlBloodGasData GetBloodGasAnalysis() const override;
    int GetLogEventCount() const override;
    mdlLogEventData GetLogEvent(int index) const override;
    int GetTimeScale() const override { return TimeScale; }
    void SetTimeScale(int timeScale) override;
    float GetVentilatorStandbyTime() const override;
    float GetVentilatorVentilationTime() const override;
    mdlSimulatorAlertLimits GetAlertLimits(Type minType, Type maxType) const override;
    void SetAlertLimits(const mdlSimulatorAlertLimits& limits) override;
    void StartAlarmSound(mdlAlarmSeverity severity) override;
    void StopAlarmSound() override;
    void PlayTestSound() override {}
    bool IsModeEnabled(VentModeID mode) const override;
    bool IsModeActive(VentModeID mode) const override;
    bool IsModeCurrentApneaBackup(VentModeID mode) const override;
    bool IsFeatureEnabled(mdlFeature feature) const override;
    float CalculateCustomIBW(Type heightType, float height, int gender) const override;

    // --- Further operations ------------------------------------------------------------------------
    bool IsModeActive(VentModeID mode, bool patientActive) const;
    void OnPatientModelUpdate();
    void OnPatientModelUpdate(mdl_outNum_full_set output);
    void OnModelPropertyUpdate(mdlModelPropertyType property);
    bool DequeueParamChange();
    void SendSimulatorEvent(mdlSimulatorEventType event);
    void UpdateSettings();
    void LoadDefaultSettings();
    void OnStartDefaultMode();
    Q_INVOKABLE void OnStartVentilator();
    Q_INVOKABLE void OnEnableStandby();
    void OnNewScenarioSelected();
    void OnInitModel();
    Q_INVOKABLE float standbySeconds() const { return GetVentilatorStandbyTime(); }
    Q_INVOKABLE float ventilationSeconds() const { return GetVentilatorVentilationTime(); }
    int revision() const { return revision_; }
    bool running() const;

    // The queue as it stands (tests and the settings model's queued view read it).
    const std::vector<mdlVentilatorParameterMessage>& queuedChanges() const { return _parameterChangesQueue; }

    void setOnSimulatorEvent(std::shared_ptr<mdlSimulatorEvent> event) { onSimulator_ = std::move(event); }
    void setOnVentilatorParameterChangeEvent(std::shared_ptr<mdlVentilatorParameterChangeEvent> event) {
        onParameter_ = std::move(event);
    }
    void setOnVentilatorModeChangeEvent(std::shared_ptr<mdlVentilatorModeChangeEvent> event) {
        onMode_ = std::move(event);
    }

Q_SIGNALS:
    void revisionChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onStarted() override;

private:
    void QueueParameterChange(mdlVentilatorParameterMessage message);
    void raiseParameterChanged(Type type) const;
    void publishOutput(int output, float value);
    bool hasData() const;
    ITranslations* languageManager() const;
    VentModeID selectedMode() const;

    static inline QPointer<mdlSimulatorManager> instance_;
    void bumpRevision();

    bool _initDone = false;
    int revision_ = 0;
    IClosedLoopController* akrlStatus_ = nullptr;
    IPatientParameters* patientParameters_ = nullptr;
    IBreathEngine* breathEngine_ = nullptr;
    IDataBusReader* dataBus_ = nullptr;
    IManeuverController* maneuver_ = nullptr;
    IAlarmSoundPlayer* alarmSounds_ = nullptr;
    IVentilatorPreferences* preferences_ = nullptr;
    INamedEventSender* namedEvents_ = nullptr;
    std::function<bool(int)> scenarioLoader_;
    std::map<ModeRefusalSource, std::map<VentModeID, QString>> refusedModes_;
    EventManager<UIEventType>* uiEvents_ = nullptr;
    bool modelReady_ = true; // without a scenario loader there is no patient model to wait for
    std::array<float, kOutputCount> _last_out_mdloutput{};
    std::array<int, kOutputCount> _mdlOutputReferenceCount{};
    std::vector<mdlVentilatorParameterMessage> _parameterChangesQueue;

    std::shared_ptr<mdlSimulatorEvent> onSimulator_;
    std::shared_ptr<mdlModelPropertyChangeEvent> onProperty_;
    std::shared_ptr<mdlModelOutputChangeEvent> onOutput_;
    std::shared_ptr<mdlVentilatorParameterChangeEvent> onParameter_;
    std::shared_ptr<mdlVentilatorModeChangeEvent> onMode_;
    std::shared_ptr<mdlSpirexParameterChangeEvent> onSpirex_;
    std::shared_ptr<mdlSettingsChangeEvent> onSettings_;
    std::shared_ptr<mdlVentilatorManeuverEvent> onManeuver_;
    std::shared_ptr<mdlTimeScaleChangeEvent> onTimeScale_;
    std::shared_ptr<mdlNewLogEvent> onLog_;
    std::shared_ptr<mdlAlarmStatusChangeEvent> onAlarm_;
};

} // namespace pneumora
