#pragma once

#include "Component.h"
#include "EventManager.h"
#include "SimulatorEvents.h"
#include "SimulatorSeams.h"
#include "SimulatorStatus.h"
#include "VentilationModeController.h"
#include "VentilatorData.h"
#include "VentilatorEventType.h"
#include "VentilatorParameterMessage.h"

#include <QPointer>

namespace platform {
class AssetLoad;
class Injector;
} // namespace platform
#include <array>
#include <memory>
#include <span>
#include <vector>

namespace pneumora {

class mdlSimulatorManager;
class VentilatorDataLoadedEventMessage;

// The settings model of the simulated ventilator: the current value of every setting, the defaults of the
// mode the tables were filled for, the ventilator state and its clocks, and the hold and maneuver flags
// that the breath engine and the facade share. It fills its tables from the definition data, keeps the
// IBW-dependent defaults in step with the patient before the first breath, answers the dynamic limits of
// a setting, the values a setting carries into another mode, and runs the switch to apnea backup.
//
// It is the store, not the gatekeeper: user changes pass through the facade's change queue.
class mdlVentilatorModel : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorModel)
    Q_PROPERTY(bool enableSignalFilter MEMBER EnableSignalFilter)
    Q_PROPERTY(float tinspHoldMax MEMBER TinspHoldMax)
    Q_PROPERTY(
        pneumora::mdlVentilationModeController* modeController READ modeController WRITE setModeController)
    // The patient model: any scene object that implements IPatientModel.
    Q_PROPERTY(QObject* patient READ patientObject WRITE setPatientObject)

public:
    using Type = mdlVentilatorParameterType;
    using Message = mdlVentilatorParameterMessage;
    using Values = std::span<const mdlVentilatorParameterValue>;
    using SpirexSettingChange = platform::Event<const Message&>;
    static constexpr int kTableSize = static_cast<int>(Type::_COUNT);

    explicit mdlVentilatorModel(QObject* parent = nullptr);
    ~mdlVentilatorModel() override;

    // --- Instance and references -------------------------------------------------------------------
    static mdlVentilatorModel* Instance();
    void setFacade(mdlSimulatorManager* facade);
    mdlSimulatorManager* facade() const;
    void setModeController(mdlVentilationModeController* controller);
    mdlVentilationModeController* modeController() const;
    void setPatientModel(IPatientModel* patient) { patientModel = patient; }
    QObject* patientObject() const { return patientObject_; }
    void setPatientObject(QObject* patient);
    void setBreathEngine(IBreathEngine* engine) { breathEngine_ = engine; }
    IBreathEngine* breathEngine() const { return breathEngine_; }
    void setClosedLoopController(IClosedLoopController* controller) { AKRLController = controller; }
    void setPreferences(IVentilatorPreferences* preferences) { preferences_ = preferences; }
    void setDataBus(IDataBusReader* bus) { dataBus_ = bus; }
    void setNamedEvents(INamedEventSender* sender) { namedEvents_ = sender; }
    TimingPhilosophy timingPhilosophy() const;

    IPatientModel* patientModel = nullptr;
    std::shared_ptr<mdlVentilatorData> VentilatorData;
    pneumora::VentStatus VentStatus = pneumora::VentStatus::Standby;
    QPointer<mdlVentilationModeController> VentilationModeController;
    IClosedLoopController* AKRLController = nullptr;
    std::vector<Message> VentilatorParameterRestoredFromBackup;
    SpirexSettingChange OnSPIREXSettingChange;
    bool EnableSignalFilter = false;
    bool InspiratorHoldOn = false;
    bool ExpirationHoldOn = false;
    float TinspHoldMax = 10.0F;
    float HoldMavueverProgressTime = 0.0F;
    bool SpirexOn = false;
    float StandbyTime = 0.0F;
    float VentilationTime = 0.0F;
    VentModeID toMode = VentModeID::VOID;
    VentModeID previousMode = VentModeID::VOID;
    float rcPressure = 0.01F;
    int VentilatorInitialitationBreaths = 1;

    bool IsRunning() const { return VentStatus == pneumora::VentStatus::Running; }
    bool IsOnStandby() const { return VentStatus == pneumora::VentStatus::Standby; }
    VentModeID GetCurrentVentModeID() const;

    // --- Reading settings (settings table) ---------------------------------------------------------
    float GetVentilatorParameterCurrentValue(Type type) const;
    float getFloat(Type type) const { return GetVentilatorParameterCurrentValue(type); }
    float GetCurrentVentilatorParameterValue(Type type) const;
    float GetVentilatorParameterCurrentValueFromQueue(Type type) const;
    float GetVentilatorParameterDefaultValue(Type type, VentModeID mode) const;
    float GetVentilatorParameterMinValue(Type type, VentModeID mode) const;
    float GetVentilatorParameterMaxValue(Type type, VentModeID mode) const;
    float GetVentilatorParameterMinValue(Type type) const;
    float GetModelOutput(int outputType) const;
    const std::shared_ptr<Message>& currentEntry(Type type) const;
    const std::shared_ptr<Message>& defaultEntry(Type type) const;

    // --- Writing settings --------------------------------------------------------------------------
    void SetVentilatorParameter(Type type, float value);
    void _setVentilatorParameter(Type type, float value);
    void SetCurrentVentilatorParameter(Type type, float value);

    // --- Filling the tables ------------------------------------------------------------------------
    void _InitVentilatorParameterFromVentData(VentModeID mode);
    void OnVentilatorDataLoaded(std::shared_ptr<mdlVentilatorData> data);
    // The loaded definition asset: read, and applied unless it is refused (then logged with file and
    // field; the ventilator keeps its tables and stays in standby).
    // False, with why in `refusal` (file and field), when the data is refused as a whole. Modes the data
    // check refused are handed to the facade, which stops offering them.
    bool OnVentilatorDataLoaded(const platform::AssetLoad& asset, QString* refusal = nullptr);
    // VENTILATOR_DATA_LOADED: the scene's content loader announces the device's definition data.
    void OnVentilatorDataLoaded(VentilatorDataLoadedEventMessage& message);
    void SetVentilatorData(std::shared_ptr<mdlVentilatorData> data);
    void ReloadVenData();
    void ChangeVentilatorDataMode(VentModeID mode);

    // --- Patient pass-throughs and handlers --------------------------------------------------------
    void SetGenderMale();
    void SetGenderFemaMale();
    void SetHeight(Type type, float value);
    void UpdateParametersOnIBWChange();
    void OnTimingPhilosophyChanged(TimingPhilosophy philosophy);
    void OnHeightUnitChanged(bool inch);
    void OnVentilatorStandBy();
    // Advances the standby or ventilation clock by a frame of real time at the facade's time scale.
    void advanceClocks(double frameSeconds);

    // --- Dynamic limits and snapping -----------------------------------------------------------------
    float GetVentilatorParameterMinLimitValue(Type type);
    float GetVentilatorParameterMinLimitValue(Type type, VentModeID mode, Values values);
    float GetVentilatorParameterMaxLimitValue(Type type);
    float GetVentilatorParameterMaxLimitValue(Type type, VentModeID mode, Values values);
    float SnapValueToNearestResolution(Type type, VentModeID mode, float value) const;
    float SnapValueToLowerResolution(Type type, VentModeID mode, float value) const;
    float SnapValueToHigherResolution(Type type, VentModeID mode, float value) const;
    float GetDynamicParameter(Type type, const Values* values) const;
    static float GetCurrentPanelValue(Type type, Values values);
    static float GetMinFlowPattern(float m);
    static float GetMaxFlowPattern(float m);
    static float GetRateMin(VentModeID mode);
    static float FlowPatternFactor(float pattern);

    // --- Mode switch and carry-over ------------------------------------------------------------------
    float GetVentilatorParameterCurrentValue(Type type, VentModeID mode);
    bool SetVentilationMode(VentModeID mode, VentModeID backupMode);

    // --- Apnea backup --------------------------------------------------------------------------------
    void OnApneaTimeElapsed();
    void SwitchApneaVentilation(bool backupModeEnabled);
    void CacheParametersToRestoreAfterApneaVentilation();
    float GetParameterToRestoreAfterApneaVentilation(Type type) const;

    // --- Arithmetic (static helpers) and derived values ----------------------------------------------
    static float InspirationToExpirationRatio(float setting);
    static void Calculate_I_E_from_I2E(float setting, float& inspiration, float& expiration);
    static float Calculate_TI_from_I2E(float setting, float cycleTime);
    static QString FormatI2E(float value, bool normalize);
    static QString FormatMinutesToTime(float minutes);
    static float CalcRateFromIBW(float ibw);
    static float CalcVtFromIBW(float ibw);
    static float CalcTiFromRate(float rate);
    static float CalcThighFromIBW_APRV(float ibw);
    static float CalcTlowFromIBW_APRV(float ibw);
    static float CalcETSFromIBW_APRV(float ibw);
    static int NewMethod(Type type, int outputType);
    float CalculateParam(VentModeID mode, Type type, int outputType, Values values) const;

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    struct Limits;
    struct CarryOver;
    friend struct Limits;
    friend struct CarryOver;

    float idealBodyWeight() const;
    void raiseParameterChanged(Type type);
    float limitOrDefault(bool lower, Type type, VentModeID mode, const Values* values);

    static inline QPointer<mdlVentilatorModel> instance_;
    QPointer<mdlSimulatorManager> facade_;
    QPointer<QObject> patientObject_;
    IBreathEngine* breathEngine_ = nullptr;
    IVentilatorPreferences* preferences_ = nullptr;
    IDataBusReader* dataBus_ = nullptr;
    INamedEventSender* namedEvents_ = nullptr;
    EventManager<VentilatorEventType>* ventilatorEvents_ = nullptr; // absent in runs without the buses
    std::array<std::shared_ptr<Message>, kTableSize> current_;
    std::array<std::shared_ptr<Message>, kTableSize> default_;
};

} // namespace pneumora
