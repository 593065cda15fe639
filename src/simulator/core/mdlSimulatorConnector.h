#pragma once

#include "Component.h"
#include "ISimulator.h"
#include "SensorOutputs.h"
#include "SimulatorStatus.h"
#include "mdlObjectPool.h"

#include <QPointer>
#include <array>
#include <memory>

namespace platform {
class FrameLoop;
class SceneManager;
} // namespace platform

namespace pneumora {

// The screens' one access point to the simulation. It finds the simulator facade among the loaded
// scene components, re-publishes nine of its events on events of its own, forwards queries and
// commands, and keeps the screens' view of the ventilator (modes, status, speed, the setting being
// edited and values being edited). Without a facade (a screen scene opened on its own) it answers fixed
// values, keeps seven settings locally and plays a simulated hold of 10 s, so screens can be laid out
// and exercised; the fixed values ("45.00" on every button) make a missing facade easy to see.
class mdlSimulatorConnector : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SimulatorConnector)
    Q_PROPERTY(float designModeGender MEMBER DesignModeGender)
    Q_PROPERTY(float designModePeepMode MEMBER DesignModePEEP_Mode)
    Q_PROPERTY(float designModeOxygenMode MEMBER DesignModeOxygen_Mode)
    Q_PROPERTY(float designModePercentMinVolMode MEMBER DesignModePercentMinVol_Mode)
    Q_PROPERTY(float designModeLobrel MEMBER DesignModeLobrel)
    Q_PROPERTY(int designModePatientCondition MEMBER DesignModePatientCondition)
    Q_PROPERTY(int designModeAutomaticSbt MEMBER DesignModeAutomaticSBT)
    // What scene bindings show; viewChanged follows every re-published change.
    Q_PROPERTY(QString activeModeName READ activeModeName NOTIFY viewChanged)
    Q_PROPERTY(QString lastLogText READ lastLogText NOTIFY viewChanged)
    Q_PROPERTY(QString status READ statusName NOTIFY viewChanged)
    Q_PROPERTY(double maneuverProgress READ maneuverProgress NOTIFY viewChanged)
    Q_PROPERTY(int revision READ revision NOTIFY viewChanged) // for bindings over the invokables

public:
    using Type = mdlVentilatorParameterType;
    using Values = ISimulator::Values;
    static constexpr int TemporaryValueCount = 88;

    explicit mdlSimulatorConnector(QObject* parent = nullptr);
    ~mdlSimulatorConnector() override;

    // The connector of the loaded scenes, made on a new scene object when there is none; none while the
    // application quits or the connector is being destroyed, until the next scene unload.
    static mdlSimulatorConnector* Instance();

    // Creates the events and the edit values once.
    void Init();

    // The events the screens listen to; each may be read and replaced.
    std::shared_ptr<mdlModelPropertyChangeEvent> OnModelPropertyChangeEvent;
    std::shared_ptr<mdlModelOutputChangeEvent> OnModelOutputChangeEvent;
    std::shared_ptr<mdlSimulatorEvent> OnSimulatorEvent;
    std::shared_ptr<mdlVentilatorModeChangeEvent> OnVentilatorModeChangeEvent;
    std::shared_ptr<mdlVentilatorParameterChangeEvent> OnVentilatorParameterChangeEvent;
    std::shared_ptr<mdlSettingsChangeEvent> OnSettingsChangeEvent;
    std::shared_ptr<mdlNewLogEvent> OnNewLogEvent;
    std::shared_ptr<mdlAlarmStatusChangeEvent> OnAlarmStatusChangeEvent;
    std::shared_ptr<mdlVentilatorManeuverEvent> OnVentilatorManeuverEvent;
    std::shared_ptr<mdlSpirexParameterChangeEvent> OnSpirexParameterChangeEvent;

    // The screens' view of the ventilator.
    mdlSimulatorStatus SimulatorStatus = mdlSimulatorStatus::Standby;
    VentModeID SelectedVentMode = VentModeID::KRL;
    mdlVentilatorManeuver SelectedVentilatorManeuver = mdlVentilatorManeuver::None;
    VentModeID ActiveVentMode = VentModeID::KRL;
    VentModeID PreviousVentMode = VentModeID::VOID;
    VentModeID BackupVentMode = VentModeID::VOID;
    int TimeScale = 1;
    Type CircleButtonEditVentilatorParameterType = Type::Invalid;

    // Values of seven settings without simulator, settable in the scene.
    float DesignModeGender = 0.0F;
    float DesignModePEEP_Mode = 0.0F;
    float DesignModeOxygen_Mode = 0.0F;
    float DesignModePercentMinVol_Mode = 0.0F;
    float DesignModeLobrel = 0.0F;
    int DesignModePatientCondition = 0;
    int DesignModeAutomaticSBT = 0;

    ISimulator* Simulator() const;
    // The one form of the connector's forwarders: the facade's answer to `query`, or the fixed `fallback`
    // that screens get while no simulator is loaded.
    template <typename Query, typename Fallback> auto Ask(Query query, Fallback fallback) const {
        ISimulator* simulator = Simulator();
        using Answer = decltype(query(*simulator));
        return simulator != nullptr ? query(*simulator) : static_cast<Answer>(fallback);
    }

    // Scene bindings name settings and modes as text.
    Q_INVOKABLE QString parameterText(const QString& setting) const;
    Q_INVOKABLE void setParameter(const QString& setting, double value);
    // A per-breath output by its name, formatted as the screens show it ("---" while invalid).
    Q_INVOKABLE QString outputText(const QString& output, int decimals) const;
    Q_INVOKABLE void selectMode(const QString& mode);
    Q_INVOKABLE void beginInspiratoryHold() {
        SetVentilatorManeuver(mdlVentilatorManeuver::HoldBeginInspiration, false);
    }
    Q_INVOKABLE QString text(int languageId) { return GetTranslatedText(languageId); }
    QString activeModeName() const;
    QString lastLogText() const { return _lastLogText; }
    QString statusName() const;
    double maneuverProgress() const { return GetVentilatorManeuverProgress(); }
    int revision() const { return _revision; }

    // Listening. A callback added for two outputs is registered, and called, twice.
    template <typename Target, typename Class>
    void AddModelOutputListener(Target* target, void (Class::*method)(const mdlModelOutputMessage&),
                                mdl_outNum_full_set output) {
        Init();
        if (ISimulator* simulator = Simulator()) {
            simulator->AddModelOutputReference(output);
        }
        OnModelOutputChangeEvent->subscribe(target, method);
    }
    template <typename Target, typename Class>
    void RemoveModelOutputListener(Target* target, void (Class::*method)(const mdlModelOutputMessage&),
                                   mdl_outNum_full_set output) {
        Init();
        if (ISimulator* simulator = Simulator()) {
            simulator->RemoveModelOutputReference(output);
        }
        OnModelOutputChangeEvent->unsubscribe(target, method);
    }
    template <typename Target, typename Class>
    void AddSimulatorEventListener(Target* target, void (Class::*method)(mdlSimulatorEventType)) {
        Init();
        OnSimulatorEvent->subscribe(target, method);
    }
    template <typename Target, typename Class>
    void RemoveSimulatorEventListener(Target* target, void (Class::*method)(mdlSimulatorEventType)) {
        Init();
        OnSimulatorEvent->unsubscribe(target, method);
    }

    // Settings and their ranges.
    float GetVentilatorParameterValue(Type type) const;
    float GetVentilatorParameterValue(Type type, VentModeID mode) const;
    float GetVentilatorParameterMinValue(Type type) const;
    float GetVentilatorParameterMinValue(Type type, VentModeID mode) const;
    float GetVentilatorParameterMaxValue(Type type) const;
    float GetVentilatorParameterMaxValue(Type type, VentModeID mode) const;
    float GetVentilatorParameterResolutionValue(Type type) const;
    float GetVentilatorParameterResolutionValue(Type type, float currentValue) const;
    float GetVentilatorParameterResolutionValue(Type type, VentModeID mode) const;
    float GetVentilatorParameterResolutionValue(Type type, VentModeID mode, float currentValue) const;
    float GetVentilatorParameterDecimalValue(Type type) const;
    float GetVentilatorParameterDecimalValue(Type type, float currentValue) const;
    float GetVentilatorParameterDecimalValue(Type type, VentModeID mode) const;
    float GetVentilatorParameterDecimalValue(Type type, VentModeID mode, float currentValue) const;
    float GetVentilatorParameterMinLimitValue(Type type) const;
    float GetVentilatorParameterMinLimitValue(Type type, VentModeID mode, Values values) const;
    float GetVentilatorParameterMaxLimitValue(Type type) const;
    float GetVentilatorParameterMaxLimitValue(Type type, VentModeID mode, Values values) const;
    float CalculateVentilatorParameterValue(Type type, VentModeID mode, Values values) const;
    float CalculateModelOutputValue(mdl_outNum_full_set output, VentModeID mode, Values values) const;
    QString GetVentilatorParameterValueFormatted(Type type, int decimals) const;
    QString GetVentilatorParameterValueFormatted(Type type, VentModeID mode, int decimals) const;
    QString FormatVentilatorParameter(float value, Type type, int decimals) const;
    QString FormatVentilatorParameter(float value, Type type, VentModeID mode, int decimals) const;
    void SetVentilatorParameterValue(Type type, float value);

    // Modes.
    void SetUiVentilatorMode(VentModeID mode, VentModeID backup) { ChangeVentilatorMode(mode, backup); }
    void ChangeVentilatorMode(VentModeID mode, VentModeID backup);
    void ResetSelectedUiVentilatorMode() { SelectedVentMode = ActiveVentMode; }
    bool IsModeCurrentApneaBackup(VentModeID mode) const;
    bool IsModeEnabled(VentModeID mode) const;
    QString ModeRefusal(VentModeID mode) const;
    bool IsModeActive(VentModeID mode) const;
    bool IsFeatureEnabled(mdlFeature feature) const;
    void SetAutomaticBackupSettings(bool automatic);
    void SetVentilatorRestoredFromBackupParameters(std::vector<Type> types);

    // Maneuvers.
    void SetVentilatorManeuver(mdlVentilatorManeuver command, bool value);
    float GetVentilatorManeuverMaxTime() const;
    float GetVentilatorManeuverProgress() const;

    // Outputs, curves and the rest. The values of a sensor switched off in System are invalid.
    float GetModelOutput(mdl_outNum_full_set output) const;
    static constexpr float InvalidOutput = -1000000.0F;
    // Switches a sensor on or off for the screens; its values are published again at once.
    void SetSensorOn(mdlSensor sensor, bool on);
    bool IsSensorOn(mdlSensor sensor) const;
    float GetDataBusValue(int channel, int slot) const;
    float GetCurveValue(VentCurveID curve) const;
    float GetCurveTime() const;
    mdlState GetVentilatorStatus() const;
    float GetSpirexValue(VentCurveID curve) const;
    std::vector<float> GetSpirexSnapshot(VentCurveID curve) const;
    float GetSpirexParameter(mdlSpirexParameter parameter);
    float GetSpirexWaitTime() const;
    std::array<float, 4> CalculateSpirexParameters();
    IClosedLoopController* GetAKRLController();
    IClosedLoopController* GetAKRLStatus();
    int GetAKRLState() const;
    SimulatorPreferences GetSettings();
    QString GetTranslatedText(int languageId);
    float GetVentilatorStandbyTime() const;
    float GetVentilatorVentilationTime() const;
    mdlSimulatorAlertLimits GetAlertLimits(Type minType, Type maxType) const;
    void SetAlertLimits(const mdlSimulatorAlertLimits& limits);
    void StartAlarmSound(mdlAlarmSeverity severity);
    void StopAlarmSound();
    void PlayTestSound();
    float CalculateCustomIBW(Type heightType, float height, int gender) const;
    // Handled as if the facade had raised it: the status follows and the event is re-published.
    void UiProjectCallbackRaiseSimulatorEvent(mdlSimulatorEventType event) { OnReceiveSimulatorEvent(event); }

    // Editing state of the screens. Types outside 0 to 87 throw std::out_of_range.
    void SetVentilatorParameterTemporaryValue(Type type, float value);
    float GetVentilatorParameterTemporaryValue(Type type) const;
    void StartCircleButtonEdit(Type type) { CircleButtonEditVentilatorParameterType = type; }
    void StopCircleButtonEdit() { CircleButtonEditVentilatorParameterType = Type::Invalid; }
    // The status update of a simulator event, without re-publication.
    void SetSimulatorStatus(mdlSimulatorEventType event);

    // What the facade's events arrive at.
    void OnReceiveSimulatorEvent(mdlSimulatorEventType event);
    void OnVentilatorModeChange(VentModeID mode);

Q_SIGNALS:
    void viewChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;
    void onDestroyed() override;

private:
    class FacadeSubscriptions;

    void RelayModelOutput(const mdlModelOutputMessage& message);
    void LogModelProperty(const mdlModelPropertyMessage& message);
    void RelayParameter(Type type);
    void RelaySettings();
    void RelayLog(const mdlLogEventData& entry);
    void RelayAlarm(AlarmID alarm, mdlAlarmEventType change);
    void RelayManeuver(mdlVentilatorManeuver maneuver, bool value);
    void RelaySpirex(mdlSpirexParameter parameter);
    void StoreTimeScale(int timeScale);

    ISimulator* FindSimulator();
    float DesignValue(Type type) const;
    void StoreDesignValue(Type type, float value);
    void RunSimulatedHold(double seconds);
    QDateTime Now() const;
    static std::size_t TemporaryIndex(Type type);

    // Set while the application quits or the connector goes, until the next scene unload; it belongs to
    // the run that set it, so a new run starts afresh.
    static void SetShuttingDown(bool shuttingDown);
    static bool IsShuttingDown();
    static inline QPointer<platform::SceneManager> _shuttingDown;
    static inline QPointer<mdlSimulatorConnector> _instance;
    bool _madeOnDemand = false; // made by Instance() on an object of its own

    float _ventilatorManeuverProgress = 0.0F;
    mdlObjectPool<mdlVentilatorParameterMessage> _modelVentilatorParameterMessagePool; // kept, not used
    float _curveTime = 0.0F;
    QPointer<QObject> _simulatorObject; // the facade's QObject side, so a destroyed facade is seen
    ISimulator* _simulator = nullptr;
    bool _initDone = false;
    std::vector<float> temporaryVentilatorParameterValues;
    std::unique_ptr<FacadeSubscriptions> _subscriptions;
    QPointer<platform::FrameLoop> _frameLoop;
    void LogModeChange(VentModeID mode);
    QString _lastLogText;
    VentModeID _loggedMode = VentModeID::VOID;
    int _revision = 0;
    std::array<bool, 2> _sensorOn{true, true};
    void Changed();
    bool Measured(mdl_outNum_full_set output) const;
};

} // namespace pneumora
