/*
 * Keeps two entries per setting, the current value and the mode's default, and fills both from the
 * loaded ventilator data. Data that arrives by event is parsed, fills the tables for the current
 * mode, and then the facade is told to initialise. Setters write the table before they raise the
 * facade's change event, so listeners read the new value. While defaults are worked out in bulk,
 * the data's hook for live values is switched off; afterwards it leads back to the current table.
 */
#include "VentilatorModel.h"

#include "AssetLoad.h"
#include "ContentAssetMessages.h"
#include "Injector.h"
#include "RunScenes.h"
#include "SceneManager.h"
#include "SimulatorManager.h"
#include "VentilationModeController.h"
#include "VentilatorDataReader.h"
#include "VentilatorLog.h"
#include "mdlServiceHelper.h"

#include <cmath>

namespace pneumora {

namespace {

using Type = mdlVentilatorParameterType;

// Works by position: the maneuver settings must stay one unbroken run from Ptop to Tpause in the
// enum, since anything placed between them counts as one.
bool isManeuverSetting(Type type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(Type::Ptop) && value <= static_cast<int>(Type::Tpause);
}

bool inTable(Type type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value < mdlVentilatorModel::kTableSize;
}

// The settings that follow the patient's IBW before the first breath, in the order they are applied.
constexpr std::array kFollowIdealBodyWeight = {
    Type::Rate,          Type::VT,    Type::TI,     Type::Backup_Rate, Type::Backup_VT, Type::Backup_TI,
    Type::T_high,        Type::T_low, Type::TI_max, Type::Vt_high,     Type::Vt_low,    Type::ExpMinVol_high,
    Type::ExpMinVol_low,
};

// Getters return a reference, so an unknown type needs an entry that lives on. All such lookups
// share this one, so it must not be written to.
const std::shared_ptr<mdlVentilatorParameterMessage>& emptyEntry() {
    static const auto empty = std::make_shared<mdlVentilatorParameterMessage>();
    return empty;
}

} // namespace

mdlVentilatorModel::mdlVentilatorModel(QObject* parent)
    : platform::Component(parent) {
    // Every slot gets an entry at once, because GetCurrentVentilatorParameterValue reads through
    // the pointer without a check and can be called before data is loaded.
    for (int i = 0; i < kTableSize; ++i) {
        current_[i] = std::make_shared<Message>();
        default_[i] = std::make_shared<Message>();
    }
}

mdlVentilatorModel::~mdlVentilatorModel() = default;

mdlVentilatorModel* mdlVentilatorModel::Instance() {
    if (instance_.isNull()) {
        if (auto* scenes = RunScenes::Current(); scenes != nullptr) {
            instance_ = scenes->find<mdlVentilatorModel>();
        }
    }
    return instance_.data();
}

void mdlVentilatorModel::inject(platform::Injector& injector) {
    platform::Component::inject(injector);
    using Bus = EventManager<VentilatorEventType>;
    // The event bus is optional. Without it onEnabled and onDisabled do nothing, and data has to
    // be handed in by direct call. inject must run before onEnabled for the subscription to be
    // made.
    ventilatorEvents_ = injector.canProvide<Bus>() ? &injector.get<Bus>() : nullptr;
}

void mdlVentilatorModel::onEnabled() {
    if (ventilatorEvents_ != nullptr) {
        ventilatorEvents_->Subscribe(VentilatorEventType::VENTILATOR_DATA_LOADED, this,
                                     &mdlVentilatorModel::OnVentilatorDataLoaded);
    }
}

void mdlVentilatorModel::onDisabled() {
    if (ventilatorEvents_ != nullptr) {
        ventilatorEvents_->Unsubscribe(VentilatorEventType::VENTILATOR_DATA_LOADED, this,
                                       &mdlVentilatorModel::OnVentilatorDataLoaded);
    }
}

void mdlVentilatorModel::onCreated() {
    instance_ = this;
    InspiratorHoldOn = ExpirationHoldOn = false;
    if (VentilationModeController.isNull() && sceneObject() != nullptr) {
        VentilationModeController =
            sceneObject()->findChild<mdlVentilationModeController*>(QString(), Qt::FindDirectChildrenOnly);
    }
}

void mdlVentilatorModel::setFacade(mdlSimulatorManager* facade) {
    facade_ = facade;
}

mdlSimulatorManager* mdlVentilatorModel::facade() const {
    return facade_.data();
}

mdlVentilationModeController* mdlVentilatorModel::modeController() const {
    return VentilationModeController.data();
}

void mdlVentilatorModel::setPatientObject(QObject* patient) {
    patientObject_ = patient;
    // The cast gives null for an object that is no IPatientModel, and the ideal body weight then
    // reads as 0. The facade receives the patient only if setFacade ran earlier and it has none
    // yet.
    patientModel = dynamic_cast<IPatientModel*>(patient);
    if (patient != nullptr && patientModel == nullptr) {
        qCWarning(ventilatorLog) << "The patient of the settings model is no patient model:" << patient;
    }
    if (facade_ && patientModel != nullptr && facade_->patientManager == nullptr) {
        facade_->setPatientModel(patientModel);
    }
}

void mdlVentilatorModel::setModeController(mdlVentilationModeController* controller) {
    VentilationModeController = controller;
}

TimingPhilosophy mdlVentilatorModel::timingPhilosophy() const {
    return preferences_ != nullptr ? preferences_->displaySettings().timingPhilosophy
                                   : TimingPhilosophy::TIPause;
}

VentModeID mdlVentilatorModel::GetCurrentVentModeID() const {
    return VentilationModeController ? VentilationModeController->selectedMode : VentModeID::KRL;
}

float mdlVentilatorModel::idealBodyWeight() const {
    return patientModel != nullptr ? patientModel->idealBodyWeight() : 0.0F;
}

const std::shared_ptr<mdlVentilatorParameterMessage>& mdlVentilatorModel::currentEntry(Type type) const {
    return inTable(type) ? current_[static_cast<std::size_t>(type)] : emptyEntry();
}

const std::shared_ptr<mdlVentilatorParameterMessage>& mdlVentilatorModel::defaultEntry(Type type) const {
    return inTable(type) ? default_[static_cast<std::size_t>(type)] : emptyEntry();
}

float mdlVentilatorModel::GetVentilatorParameterCurrentValue(Type type) const {
    const auto& entry = currentEntry(type);
    return entry ? entry->FloatValue : 0.0F;
}

float mdlVentilatorModel::GetCurrentVentilatorParameterValue(Type type) const {
    return currentEntry(type)->FloatValue;
}

float mdlVentilatorModel::GetVentilatorParameterCurrentValueFromQueue(Type type) const {
    return facade_ ? facade_->GetVentilatorParameterValue(type) : GetVentilatorParameterCurrentValue(type);
}

float mdlVentilatorModel::GetVentilatorParameterDefaultValue(Type type, VentModeID mode) const {
    return VentilatorData ? VentilatorData->GetDefaultFloatValue(type, mode) : 0.0F;
}

float mdlVentilatorModel::GetVentilatorParameterMinValue(Type type, VentModeID mode) const {
    return VentilatorData ? VentilatorData->GetMinFloatValue(type, mode) : 0.0F;
}

float mdlVentilatorModel::GetVentilatorParameterMaxValue(Type type, VentModeID mode) const {
    return VentilatorData ? VentilatorData->GetMaxFloatValue(type, mode) : 0.0F;
}

float mdlVentilatorModel::GetVentilatorParameterMinValue(Type type) const {
    return GetVentilatorParameterMinValue(type, GetCurrentVentModeID());
}

float mdlVentilatorModel::GetModelOutput(int outputType) const {
    if (outputType < 0 || outputType > 97 || dataBus_ == nullptr) {
        return 0.0F;
    }
    return dataBus_->patientOutput(outputType);
}

void mdlVentilatorModel::raiseParameterChanged(Type type) {
    if (facade_) {
        facade_->OnVentilatorParameterChangeEvent()->raise(type);
    }
}

void mdlVentilatorModel::SetVentilatorParameter(Type type, float value) {
    _setVentilatorParameter(type, value);
    if (isManeuverSetting(type)) {
        OnSPIREXSettingChange.raise(Message{false, type, value});
    }
}

void mdlVentilatorModel::_setVentilatorParameter(Type type, float value) {
    if (!inTable(type)) {
        return;
    }
    current_[static_cast<std::size_t>(type)]->FloatValue = value;
    raiseParameterChanged(type);
}

void mdlVentilatorModel::SetCurrentVentilatorParameter(Type type, float value) {
    // The facade gets the value first; the change event comes last, from the table write. A type
    // outside the table is still passed to the facade, though _setVentilatorParameter ignores it.
    if (facade_) {
        facade_->SetVentilatorParameter(Message{false, type, value});
    }
    _setVentilatorParameter(type, value);
}

void mdlVentilatorModel::_InitVentilatorParameterFromVentData(VentModeID mode) {
    if (!VentilatorData) {
        return;
    }
    // With the hook off, defaults that use other settings are worked out from those settings'
    // defaults, not from the current table. The weight must be set before the loop because
    // expressions can read IBW.
    VentilatorData->GetExternalVentilatorParameterValue = nullptr;
    VentilatorData->SetGlobalParameter("IBW", idealBodyWeight());
    for (int i = 0; i < kTableSize; ++i) {
        const auto type = static_cast<Type>(i);
        // Current and default get separate objects, so a later write to the current value leaves
        // the default alone. The event is raised inside the loop: while setting 3 is announced,
        // entries from 4 on are still the old ones.
        current_[i] =
            std::make_shared<Message>(Message{false, type, VentilatorData->GetDefaultFloatValue(type, mode)});
        default_[i] =
            std::make_shared<Message>(Message{false, type, VentilatorData->GetDefaultFloatValue(type, mode)});
        raiseParameterChanged(type);
    }
    mdlServiceHelper::Logger::Log(QStringLiteral("Readback assigned"));
    // From here on expressions see the values in the current table. The hook captures this, so the
    // data must not be evaluated after the model is gone.
    VentilatorData->GetExternalVentilatorParameterValue = [this](Type type) {
        return GetCurrentVentilatorParameterValue(type);
    };
    VentilatorData->GetCurrentVentModeID = [this] { return GetCurrentVentModeID(); };
}

void mdlVentilatorModel::OnVentilatorDataLoaded(std::shared_ptr<mdlVentilatorData> data) {
    const QString name = data ? data->VentilatorName : QString();
    SetVentilatorData(std::move(data));
    mdlServiceHelper::Logger::Log(QStringLiteral("ventilatorData applied: ") + name);
}

bool mdlVentilatorModel::OnVentilatorDataLoaded(const platform::AssetLoad& asset, QString* refusal) {
    auto read = readVentilatorData(asset.bytes(), asset.address());
    // A refused file returns before anything is replaced, so the earlier data, tables and refused
    // modes stay in force.
    if (!read.data) {
        qCWarning(ventilatorLog).noquote() << "Ventilator data refused:" << read.error;
        if (refusal != nullptr) {
            *refusal = read.error;
        }
        return false;
    }
    for (const auto& [mode, why] : read.data->RefusedModes) {
        qCWarning(ventilatorLog).noquote() << "Mode" << enumName(mode).data() << "refused:" << why;
    }
    // Refused modes go to the facade before the data is applied, since applying it makes the
    // facade initialise and load its default settings.
    if (facade_) {
        facade_->SetRefusedModes(ModeRefusalSource::DefinitionData, read.data->RefusedModes);
    }
    OnVentilatorDataLoaded(std::move(read.data));
    return true;
}

void mdlVentilatorModel::OnVentilatorDataLoaded(VentilatorDataLoadedEventMessage& message) {
    // The refusal text is written into the message itself, where the sender can read it. An asset
    // that did not succeed is ignored and leaves that text as it was.
    if (message.VentilatorData && message.VentilatorData->succeeded()) {
        OnVentilatorDataLoaded(*message.VentilatorData, &message.Refusal);
    }
}

void mdlVentilatorModel::SetVentilatorData(std::shared_ptr<mdlVentilatorData> data) {
    VentilatorData = std::move(data);
    _InitVentilatorParameterFromVentData(GetCurrentVentModeID());
    if (facade_) {
        facade_->OnInitModel();
        facade_->LoadDefaultSettings();
    }
}

void mdlVentilatorModel::ReloadVenData() {
    // Puts the settings back to their defaults for the current mode, dropping changed values;
    // unlike SetVentilatorData it does not make the facade initialise again.
    _InitVentilatorParameterFromVentData(GetCurrentVentModeID());
}

void mdlVentilatorModel::ChangeVentilatorDataMode(VentModeID mode) {
    // The mode is set before the tables are refilled, so a change listener that asks for the
    // current mode gets the new one.
    if (VentilationModeController) {
        VentilationModeController->selectedMode = mode;
    }
    _InitVentilatorParameterFromVentData(mode);
}

void mdlVentilatorModel::SetGenderMale() {
    if (patientModel != nullptr) {
        patientModel->setGender(0);
    }
}

void mdlVentilatorModel::SetGenderFemaMale() {
    if (patientModel != nullptr) {
        patientModel->setGender(1);
    }
}

void mdlVentilatorModel::SetHeight(Type type, float value) {
    if (patientModel != nullptr && (type == Type::Height_cm || type == Type::Height_inch)) {
        patientModel->setHeight(type, value);
    }
}

void mdlVentilatorModel::UpdateParametersOnIBWChange() {
    if (!VentilatorData) {
        return;
    }
    // The weight is updated even while ventilating, so expressions evaluated later see it. The
    // settings themselves move only on standby and before the first breath; a missing breath
    // engine counts as no breath.
    VentilatorData->SetGlobalParameter("IBW", idealBodyWeight());
    const bool breathed = breathEngine_ != nullptr && breathEngine_->breathCount() > 0;
    if (!IsOnStandby() || breathed) {
        return;
    }
    // The live hook is set aside so that a TI that uses Rate follows the default Rate, not one set
    // by hand. The explicit null is needed because a moved-from function has no guaranteed state.
    // Without the restore below, later expressions would stop seeing current values.
    auto live = std::move(VentilatorData->GetExternalVentilatorParameterValue);
    VentilatorData->GetExternalVentilatorParameterValue = nullptr;
    const VentModeID mode = GetCurrentVentModeID();
    for (const auto type : kFollowIdealBodyWeight) {
        if (VentilatorData->HasParameterDefinition(type, mode)) {
            const float value = VentilatorData->GetDefaultFloatValue(type, mode);
            SetCurrentVentilatorParameter(type, SnapValueToNearestResolution(type, mode, value));
        }
    }
    VentilatorData->GetExternalVentilatorParameterValue = std::move(live);
}

void mdlVentilatorModel::OnTimingPhilosophyChanged(TimingPhilosophy philosophy) {
    const VentModeID mode = GetCurrentVentModeID();
    if (philosophy != TimingPhilosophy::TIPause || !VentilatorData ||
        !VentilatorData->HasParameterDefinition(Type::TI, mode) ||
        GetVentilatorParameterCurrentValue(Type::TI) != 0.0F) {
        return;
    }
    // Reached only while TI is 0, so a TI already set is kept. A breath lasts 60 / rate seconds,
    // of which ratio / (ratio + 1) is inspiration: rate 15 and ratio 0.5 give 4 s times 1/3, about
    // 1.33 s before snapping. The rate is derived from the IBW setting, not read from Rate.
    const float ratio = InspirationToExpirationRatio(GetVentilatorParameterCurrentValue(Type::I_2_E));
    const float rate = CalcRateFromIBW(GetVentilatorParameterCurrentValue(Type::IBW));
    const float ti = (60.0F / rate) * (1.0F - 1.0F / (ratio + 1.0F));
    current_[static_cast<std::size_t>(Type::TI)]->FloatValue =
        SnapValueToNearestResolution(Type::TI, mode, ti);
    raiseParameterChanged(Type::TI);
}

void mdlVentilatorModel::OnHeightUnitChanged(bool inch) {
    if (patientModel != nullptr) {
        patientModel->setHeightUnitInch(inch);
    }
}

void mdlVentilatorModel::OnVentilatorStandBy() {
    if (VentilationModeController && VentilationModeController->ApneaVentilation) {
        SwitchApneaVentilation(false);
    }
    // The namespace is spelled out because the member VentStatus hides the enum of the same name.
    VentStatus = pneumora::VentStatus::Standby;
}

void mdlVentilatorModel::advanceClocks(double frameSeconds) {
    // Clocks run in scaled time: a frame of 0.02 s at TimeScale 5 adds 0.1 s. Without a facade the
    // scale is 0 and neither clock advances, but the one not in use is still reset.
    const float scale = facade_ ? static_cast<float>(facade_->TimeScale) : 0.0F;
    const float elapsed = static_cast<float>(frameSeconds) * scale;
    if (IsOnStandby()) {
        StandbyTime += elapsed;
        VentilationTime = 0.0F;
    } else {
        VentilationTime += elapsed;
        StandbyTime = 0.0F;
    }
}

void mdlVentilatorModel::onUpdate(double seconds) {
    advanceClocks(seconds);
}

} // namespace pneumora
