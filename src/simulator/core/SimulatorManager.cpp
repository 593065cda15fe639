/*
 * Serves as the facade between the screens and the simulator: screens subscribe to its events,
 * read and change settings, and start or stop ventilation through it, while the ventilator model,
 * data bus, breath engine and other attached parts do the work. Setting changes enter a queue that
 * DequeueParamChange writes into the model's table, except in standby and for maneuver settings,
 * which are written at once. Model outputs go out when they have changed and something has
 * registered for them. Attached parts may be absent; many queries then return a fixed fallback.
 */
#include "SimulatorManager.h"

#include "Injector.h"
#include "ParameterFormats.h"
#include "PopupEventMessage.h"
#include "RunScenes.h"
#include "SceneManager.h"
#include "ValueFormatters.h"
#include "VentilationModeController.h"
#include "VentilatorLog.h"
#include "VentilatorModel.h"
#include "mdlServiceHelper.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace pneumora {

namespace {

using Type = mdlVentilatorParameterType;

// Relies on the enum numbering: each type from Ptop to Tpause inclusive counts as a maneuver
// setting, so a value inserted between the two joins them.
bool isManeuverSetting(Type type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(Type::Ptop) && value <= static_cast<int>(Type::Tpause);
}

bool isHeight(Type type) {
    return type == Type::Height_cm || type == Type::Height_inch;
}

QString nameOf(Type type) {
    return QString::fromUtf8(enumName(type).data());
}

} // namespace

mdlSimulatorManager::mdlSimulatorManager(QObject* parent)
    : platform::Component(parent) {
    // The events exist from construction, so that parts wired before the creation step can subscribe.
    onSimulator_ = std::make_shared<mdlSimulatorEvent>();
    onProperty_ = std::make_shared<mdlModelPropertyChangeEvent>();
    onOutput_ = std::make_shared<mdlModelOutputChangeEvent>();
    onParameter_ = std::make_shared<mdlVentilatorParameterChangeEvent>();
    onMode_ = std::make_shared<mdlVentilatorModeChangeEvent>();
    onSpirex_ = std::make_shared<mdlSpirexParameterChangeEvent>();
    onSettings_ = std::make_shared<mdlSettingsChangeEvent>();
    onManeuver_ = std::make_shared<mdlVentilatorManeuverEvent>();
    onTimeScale_ = std::make_shared<mdlTimeScaleChangeEvent>();
    onLog_ = std::make_shared<mdlNewLogEvent>();
    onAlarm_ = std::make_shared<mdlAlarmStatusChangeEvent>();
    // Filled here as well as in Init, so publishOutput has a defined value to compare with even if
    // an output arrives before the creation step.
    _last_out_mdloutput.fill(kNeverPublished);
    // A setting or mode change also moves the revision. These two subscriptions are the first on
    // their events, and listeners run in subscription order, so later listeners find the revision
    // already raised.
    onParameter_->subscribe([this](Type) { bumpRevision(); }, this);
    onMode_->subscribe([this](VentModeID) { bumpRevision(); }, this);
}

// The number is raised before the signal, so a slot that reads it gets the new one.
void mdlSimulatorManager::bumpRevision() {
    ++revision_;
    Q_EMIT revisionChanged();
}

bool mdlSimulatorManager::running() const {
    return ventilatorManager && ventilatorManager->IsRunning();
}

mdlSimulatorManager::~mdlSimulatorManager() = default;

// Searches the current scenes while no instance is known and keeps what it finds; onCreated sets
// the instance directly. The result is null when there are no current scenes or they hold no
// manager, so callers have to check it.
mdlSimulatorManager* mdlSimulatorManager::Instance() {
    if (instance_.isNull()) {
        if (auto* scenes = RunScenes::Current(); scenes != nullptr) {
            instance_ = scenes->find<mdlSimulatorManager>();
        }
    }
    return instance_.data();
}

void mdlSimulatorManager::inject(platform::Injector& injector) {
    platform::Component::inject(injector);
    using Bus = EventManager<UIEventType>;
    // The popup bus is optional. Without a binding the pointer stays null, and OnStartVentilator
    // then refuses a mode with a log line but no popup.
    uiEvents_ = injector.canProvide<Bus>() ? &injector.get<Bus>() : nullptr;
}

// Replaces the whole set of one source and leaves the other sources alone, so an empty map lifts
// that source's refusals. The revision is raised because the answer of IsModeEnabled may have
// changed.
void mdlSimulatorManager::SetRefusedModes(ModeRefusalSource source, std::map<VentModeID, QString> modes) {
    refusedModes_[source] = std::move(modes);
    bumpRevision();
}

// Returns the first reason found among the sources, or an empty string if none refuses the mode.
// Callers read an empty string as allowed, so a refusal needs a non-empty text to take effect.
QString mdlSimulatorManager::ModeRefusal(VentModeID mode) const {
    for (const auto& [source, modes] : refusedModes_) {
        if (const auto found = modes.find(mode); found != modes.end()) {
            return found->second;
        }
    }
    return {};
}

void mdlSimulatorManager::onCreated() {
    instance_ = this;
    // A model handed over earlier through setVentilatorModel is kept; the shared instance is taken
    // just when there is none.
    if (ventilatorManager.isNull()) {
        setVentilatorModel(mdlVentilatorModel::Instance());
    }
    Init();
}

void mdlSimulatorManager::onStarted() {
    // The speed control starts at 1 but only tells the facade on a change, and its preselected 1x takes
    // no click: without this nothing would breathe.
    if (TimeScale == 0) {
        SetTimeScale(1);
    }
}

// Links both ways: the model gets this facade, and its patient model is adopted unless one is
// already set. Passing null clears the model here but leaves patientManager as it is.
void mdlSimulatorManager::setVentilatorModel(mdlVentilatorModel* model) {
    ventilatorManager = model;
    if (model != nullptr) {
        model->setFacade(this);
        if (patientManager == nullptr) {
            patientManager = model->patientModel;
        }
    }
}

mdlVentilatorModel* mdlSimulatorManager::ventilatorModel() const {
    return ventilatorManager.data();
}

// Does its work once. Both onCreated and AddModelOutputReference call it, and a second run would
// clear the reference counts registered in between.
void mdlSimulatorManager::Init() {
    if (_initDone) {
        return;
    }
    akrlStatus_ = AkrlController;
    // Called for its side effect: it looks up the language manager and keeps the pointer for
    // later.
    languageManager();
    _last_out_mdloutput.fill(kNeverPublished);
    _mdlOutputReferenceCount.fill(0);
    _initDone = true;
}

// --- Events ------------------------------------------------------------------------------------------

std::shared_ptr<mdlModelPropertyChangeEvent> mdlSimulatorManager::OnModelPropertyChangeEvent() const {
    return onProperty_;
}
std::shared_ptr<mdlSimulatorEvent> mdlSimulatorManager::OnSimulatorEvent() const {
    return onSimulator_;
}
std::shared_ptr<mdlVentilatorModeChangeEvent> mdlSimulatorManager::OnVentilatorModeChangeEvent() const {
    return onMode_;
}
std::shared_ptr<mdlSpirexParameterChangeEvent>
mdlSimulatorManager::OnSpirexParameterChangeChangeEvent() const {
    return onSpirex_;
}
std::shared_ptr<mdlSettingsChangeEvent> mdlSimulatorManager::OnSettingsChangeEvent() const {
    return onSettings_;
}
std::shared_ptr<mdlTimeScaleChangeEvent> mdlSimulatorManager::OnTimeScaleChangeEvent() const {
    return onTimeScale_;
}
std::shared_ptr<mdlModelOutputChangeEvent> mdlSimulatorManager::OnModelOutputChangeEvent() const {
    return onOutput_;
}
std::shared_ptr<mdlVentilatorParameterChangeEvent>
mdlSimulatorManager::OnVentilatorParameterChangeEvent() const {
    return onParameter_;
}
std::shared_ptr<mdlNewLogEvent> mdlSimulatorManager::OnNewLogEvent() const {
    return onLog_;
}
std::shared_ptr<mdlAlarmStatusChangeEvent> mdlSimulatorManager::OnAlarmStatusChangeEvent() const {
    return onAlarm_;
}
std::shared_ptr<mdlVentilatorManeuverEvent> mdlSimulatorManager::OnVentilatorManeuverEvent() const {
    return onManeuver_;
}

// The constructor's subscription raises the revision on this event, so callers do not need
// bumpRevision as well.
void mdlSimulatorManager::raiseParameterChanged(Type type) const {
    if (onParameter_) {
        onParameter_->raise(type);
    }
}

// --- Model outputs -----------------------------------------------------------------------------------

void mdlSimulatorManager::AddModelOutputReference(mdl_outNum_full_set output) {
    // Has to come before the increment, since a control may register ahead of onCreated. Init then
    // clears the counts now, and the later call leaves this registration alone.
    Init();
    const int index = static_cast<int>(output);
    if (index >= 0 && index < kOutputCount) {
        ++_mdlOutputReferenceCount[index];
        // Drops the last published value, so the next update compares with the marker and a
        // newcomer need not wait for the output to change.
        _last_out_mdloutput[index] = kNeverPublished;
    }
}

// Pairs with one AddModelOutputReference. At a count of 0 publishOutput stops raising the output
// but goes on tracking its value.
void mdlSimulatorManager::RemoveModelOutputReference(mdl_outNum_full_set output) {
    const int index = static_cast<int>(output);
    if (index >= 0 && index < kOutputCount) {
        --_mdlOutputReferenceCount[index];
    }
}

// Raises a message when the value differs from the last one and the output has a reference. With
// one reference, 5.0 after 5.0 gives a difference of 0 and no message; 5.1 after 5.0 gives about
// 0.1 and one message.
void mdlSimulatorManager::publishOutput(int output, float value) {
    const float difference = std::fabs(_last_out_mdloutput[output] - value);
    // The bound is the smallest positive float, so there is no dead band: even a tiny change is
    // sent.
    if (difference > std::numeric_limits<float>::denorm_min() && _mdlOutputReferenceCount[output] > 0) {
        const mdlModelOutputMessage message{static_cast<mdl_outNum_full_set>(output), value};
        onOutput_->raise(message);
    }
    // Stored whether or not a message went out. Values that pass unheard do not hold back a later
    // listener, because AddModelOutputReference resets this entry.
    _last_out_mdloutput[output] = value;
}

// Publishes each output first and raises NewModelOutput once afterwards, so a listener to that
// event finds the changed outputs already delivered. Without a data bus the outputs are published
// as 0.
void mdlSimulatorManager::OnPatientModelUpdate() {
    for (int output = 0; output < kOutputCount; ++output) {
        publishOutput(output, dataBus_ != nullptr ? dataBus_->patientOutput(output) : 0.0F);
    }
    onSimulator_->raise(mdlSimulatorEventType::NewModelOutput);
}

void mdlSimulatorManager::OnPatientModelUpdate(mdl_outNum_full_set output) {
    const int index = static_cast<int>(output);
    if (index >= 0 && index < kOutputCount) {
        publishOutput(index, dataBus_ != nullptr ? dataBus_->patientOutput(index) : 0.0F);
    }
    // Raised even for an index outside the table, where nothing was published.
    onSimulator_->raise(mdlSimulatorEventType::NewModelOutput);
}

void mdlSimulatorManager::OnModelPropertyUpdate(mdlModelPropertyType property) {
    mdlModelPropertyMessage message;
    message.MdlModelPropertyType = property;
    // The value is looked up by the enumerator's name, so renaming an entry of
    // mdlModelPropertyType changes which patient parameter is read. Unlike publishOutput, this
    // raises the event on each call without comparing with the previous value.
    message.FloatValue =
        patientParameters_ != nullptr ? patientParameters_->parameterValue(enumName(property)) : 0.0F;
    onProperty_->raise(message);
}

// Reads the bus directly, so it works for outputs without a reference too. An index out of range
// or a missing bus gives 0, which the caller cannot tell from a real 0.
float mdlSimulatorManager::GetModelOutput(mdl_outNum_full_set output) const {
    const int index = static_cast<int>(output);
    if (index < 0 || index >= kOutputCount || dataBus_ == nullptr) {
        return 0.0F;
    }
    return dataBus_->patientOutput(index);
}

// --- Settings changes --------------------------------------------------------------------------------

void mdlSimulatorManager::SetVentilatorParameter(const mdlVentilatorParameterMessage& message) {
    // Checked before anything is queued, so a type outside the table throws here and reaches
    // neither the queue nor the listeners.
    const int index = static_cast<int>(message.VentilatorParameterType);
    if (index < 0 || index >= mdlVentilatorModel::kTableSize) {
        throw std::out_of_range("setting type " + std::to_string(index) + " lies outside the settings table");
    }
    QueueParameterChange(message);
    // Listeners are told now, although the table may change only when the queue drains.
    // GetVentilatorParameterValue already returns the waiting value, so what they read through it
    // is up to date. DequeueParamChange raises the event again once the table holds the value.
    raiseParameterChanged(message.VentilatorParameterType);
    // Gender also goes straight to the patient model, without waiting for the queue.
    if (message.VentilatorParameterType == Type::Gender && patientManager != nullptr) {
        patientManager->setGender(static_cast<int>(message.FloatValue));
    }
}

// Taken by value because IsRealTimeUpdate is set on the copy that enters the queue. In standby the
// value goes straight into the model; a maneuver setting does so during ventilation too; other
// settings wait for DequeueParamChange unless the caller has marked them as real time.
void mdlSimulatorManager::QueueParameterChange(mdlVentilatorParameterMessage message) {
    const Type type = message.VentilatorParameterType;
    mdlServiceHelper::Logger::Log(
        QStringLiteral("Queued Parameter : %1 = %2").arg(nameOf(type)).arg(message.FloatValue));
    auto* model = ventilatorManager.data();
    if (model != nullptr && model->IsOnStandby()) {
        model->_setVentilatorParameter(type, message.FloatValue);
        message.IsRealTimeUpdate = true;
        // A height needs SetHeight besides the table write, so that the patient model follows it.
        // DequeueParamChange does the same for a height that had to wait.
        if (isHeight(type)) {
            mdlServiceHelper::Logger::Log(QStringLiteral("Height Parameter: Update Patient Model"));
            model->SetHeight(type, message.FloatValue);
        }
        mdlServiceHelper::Logger::Log(
            QStringLiteral("Queued Parameter : %1 Executed").arg(nameOf(type)) +
            QStringLiteral(" real time: ") +
            (message.IsRealTimeUpdate ? QStringLiteral("True") : QStringLiteral("False")));
    }
    // A maneuver setting does not wait for the next breath. Its event is raised here, once the
    // model has been given the value.
    if (model != nullptr && isManeuverSetting(type)) {
        model->SetVentilatorParameter(type, message.FloatValue);
        raiseParameterChanged(type);
        message.IsRealTimeUpdate = true;
    }
    if (message.IsRealTimeUpdate) {
        // Applied at once: an older queued change of the same setting must not overwrite it when the
        // queue drains at the next breath.
        std::erase_if(_parameterChangesQueue,
                      [type](const auto& queued) { return queued.VentilatorParameterType == type; });
    }
    // Pushed even when already applied; DequeueParamChange and GetVentilatorParameterValue both
    // skip such an entry, and it goes when the queue is cleared. Example: Rate 12 is waiting and
    // Rate 15 is set in standby. The 12 is erased, and the 15 stays in the queue marked as
    // applied.
    _parameterChangesQueue.push_back(message);
}

// Writes the waiting changes into the settings table in the order they were queued, so the last of
// several values for one setting wins, then empties the queue. Returns false for an empty queue
// and true otherwise, even if each entry had been applied before. Without a model the entries are
// dropped unapplied.
bool mdlSimulatorManager::DequeueParamChange() {
    if (_parameterChangesQueue.empty()) {
        return false;
    }
    auto* model = ventilatorManager.data();
    // By index on copies: listeners may append while the queue drains, and those are applied too.
    for (std::size_t i = 0; i < _parameterChangesQueue.size(); ++i) {
        const auto message = _parameterChangesQueue[i];
        // An entry marked as real time is already in the table; writing it again could undo a
        // later direct write.
        if (message.IsRealTimeUpdate || model == nullptr) {
            continue;
        }
        const Type type = message.VentilatorParameterType;
        // The table is written before the event, so a listener that reads it gets the new value.
        model->currentEntry(type)->FloatValue = message.FloatValue;
        raiseParameterChanged(type);
        if (isHeight(type)) {
            model->SetHeight(type, message.FloatValue);
        }
        const VentModeID mode = selectedMode();
        // In these two modes the high pressure alarm follows the pressure limit at a distance of
        // 10: a Pkrllimit of 30 sets Pressure_high to 40. SetAlertLimits keeps the same distance
        // in the other direction.
        if (type == Type::Pkrllimit && (mode == VentModeID::KRL || mode == VentModeID::AKRL)) {
            model->currentEntry(Type::Pressure_high)->FloatValue = message.FloatValue + 10.0F;
            raiseParameterChanged(Type::Pressure_high);
        }
        mdlServiceHelper::Logger::Log(
            QStringLiteral("Queued Parameter : %1 Dequeued and Executed").arg(nameOf(type)));
    }
    _parameterChangesQueue.clear();
    return true;
}

// Starts from the table and lets waiting queue entries override it, the latest last. With 12 in
// the table and 15 and then 18 waiting, the result is 18. Without a model the starting value is 0.
float mdlSimulatorManager::GetVentilatorParameterValue(Type type) const {
    float value = ventilatorManager ? ventilatorManager->GetVentilatorParameterCurrentValue(type) : 0.0F;
    // Changes already written into the table are the table's business: a later direct write (an alarm
    // limit, the patient's height) must not be hidden by an older queued message.
    for (const auto& message : _parameterChangesQueue) {
        if (message.VentilatorParameterType == type && !message.IsRealTimeUpdate) {
            value = message.FloatValue;
        }
    }
    return value;
}

// --- Definition queries ------------------------------------------------------------------------------

bool mdlSimulatorManager::hasData() const {
    // The definition queries need the model and its loaded data; if either is missing they return
    // fixed defaults.
    return ventilatorManager && ventilatorManager->VentilatorData;
}

// Falls back to KRL without a model, so queries that fill in the mode themselves still have one to
// pass on.
VentModeID mdlSimulatorManager::selectedMode() const {
    return ventilatorManager ? ventilatorManager->GetCurrentVentModeID() : VentModeID::KRL;
}

float mdlSimulatorManager::GetVentilatorParameterMinValue(Type type) const {
    return GetVentilatorParameterMinValue(type, selectedMode());
}

// The fallback is 10 here but 1000 in the overload that names a mode, which is why this one does
// not forward to it as the minimum query does.
float mdlSimulatorManager::GetVentilatorParameterMaxValue(Type type) const {
    return hasData() ? ventilatorManager->VentilatorData->GetMaxFloatValue(type, selectedMode()) : 10.0F;
}

float mdlSimulatorManager::GetVentilatorParameterMinValue(Type type, VentModeID mode) const {
    return hasData() ? ventilatorManager->VentilatorData->GetMinFloatValue(type, mode) : 0.0F;
}

float mdlSimulatorManager::GetVentilatorParameterMaxValue(Type type, VentModeID mode) const {
    return hasData() ? ventilatorManager->VentilatorData->GetMaxFloatValue(type, mode) : 1000.0F;
}

float mdlSimulatorManager::GetVentilatorParameterResolutionValue(Type type) const {
    return GetVentilatorParameterResolutionValue(type, selectedMode());
}

float mdlSimulatorManager::GetVentilatorParameterResolutionValue(Type type, float currentValue) const {
    return GetVentilatorParameterResolutionValue(type, selectedMode(), currentValue);
}

float mdlSimulatorManager::GetVentilatorParameterResolutionValue(Type type, VentModeID mode) const {
    return hasData() ? ventilatorManager->VentilatorData->GetResolutionFloatValue(type, mode) : 1.0F;
}

float mdlSimulatorManager::GetVentilatorParameterResolutionValue(Type type, VentModeID mode,
                                                                 float currentValue) const {
    return hasData() ? ventilatorManager->VentilatorData->GetResolutionFloatValue(type, mode, currentValue)
                     : 1.0F;
}

float mdlSimulatorManager::GetVentilatorParameterDecimalValue(Type type) const {
    return GetVentilatorParameterDecimalValue(type, selectedMode());
}

float mdlSimulatorManager::GetVentilatorParameterDecimalValue(Type type, float currentValue) const {
    return GetVentilatorParameterDecimalValue(type, selectedMode(), currentValue);
}

float mdlSimulatorManager::GetVentilatorParameterDecimalValue(Type type, VentModeID mode) const {
    return hasData() ? ventilatorManager->VentilatorData->GetDecimalsFloatValue(type, mode) : 0.0F;
}

float mdlSimulatorManager::GetVentilatorParameterDecimalValue(Type type, VentModeID mode,
                                                              float currentValue) const {
    return hasData() ? ventilatorManager->VentilatorData->GetDecimalsFloatValue(type, mode, currentValue)
                     : 0.0F;
}

// The limit queries ask the model instead of its VentilatorData, so the model alone has to exist.
float mdlSimulatorManager::GetVentilatorParameterMinLimitValue(Type type) {
    return ventilatorManager ? ventilatorManager->GetVentilatorParameterMinLimitValue(type) : 0.0F;
}

float mdlSimulatorManager::GetVentilatorParameterMaxLimitValue(Type type) {
    return ventilatorManager ? ventilatorManager->GetVentilatorParameterMaxLimitValue(type) : 10.0F;
}

float mdlSimulatorManager::GetVentilatorParameterMinLimitValue(Type type, VentModeID mode, Values values) {
    return ventilatorManager ? ventilatorManager->GetVentilatorParameterMinLimitValue(type, mode, values)
                             : 0.0F;
}

float mdlSimulatorManager::GetVentilatorParameterMaxLimitValue(Type type, VentModeID mode, Values values) {
    return ventilatorManager ? ventilatorManager->GetVentilatorParameterMaxLimitValue(type, mode, values)
                             : 1000.0F;
}

// For the selected mode the queue is consulted, so a waiting change shows. For another mode the
// value comes from the model, and waiting changes are not considered.
float mdlSimulatorManager::GetVentilatorParameterValue(Type type, VentModeID mode) {
    if (mode == selectedMode() || !ventilatorManager) {
        return GetVentilatorParameterValue(type);
    }
    return ventilatorManager->GetVentilatorParameterCurrentValue(type, mode);
}

QString mdlSimulatorManager::GetVentilatorParameterValueFormatted(Type type, int decimals) const {
    return FormatVentilatorParameter(GetVentilatorParameterValue(type), type, decimals);
}

QString mdlSimulatorManager::GetVentilatorParameterValueFormatted(Type type, VentModeID mode, int decimals) {
    return FormatVentilatorParameter(GetVentilatorParameterValue(type, mode), type, mode, decimals);
}

QString mdlSimulatorManager::FormatVentilatorParameter(float value, Type type, int decimals) const {
    return FormatVentilatorParameter(value, type, selectedMode(), decimals);
}

QString mdlSimulatorManager::FormatVentilatorParameter(float value, Type type, VentModeID mode,
                                                       int decimals) const {
    // -1 asks for the number of places defined for this type in this mode; another number is used
    // as given. A definition of 1.0 becomes 1 place, and without loaded data it is 0.
    const int places =
        decimals == -1 ? static_cast<int>(GetVentilatorParameterDecimalValue(type, mode)) : decimals;
    return mdlVentilatorParameterFormater::FormatVentilatorParameter(value, type, places);
}

// Derives a setting from the others in the chosen set of values. Without a model, or for a type
// not handled below, the result is kInvalidSettingValue, so callers have to test for it.
float mdlSimulatorManager::CalculateVentilatorParameterValue(Type type, VentModeID mode,
                                                             Values values) const {
    if (!ventilatorManager) {
        return kInvalidSettingValue;
    }
    switch (type) {
    case Type::Rate:
    case Type::I_2_E:
    case Type::T_low:
        // CalculateParam takes both a setting and an output. MDL_O_FULLSET_NUM fills the output
        // place when a setting is wanted; CalculateModelOutputValue does the reverse with
        // Type::Invalid.
        return ventilatorManager->CalculateParam(
            mode, type, static_cast<int>(mdl_outNum_full_set::MDL_O_FULLSET_NUM), values);
    case Type::Pause:
    case Type::Tpause:
        // Pause is a percentage of the breath, which lasts 60 / Rate seconds. Pause 10 at Rate 15
        // gives 10 * (60 / 15) * 0.01 = 0.4 seconds. Tpause is worked out from the same Pause
        // value.
        return mdlVentilatorModel::GetCurrentPanelValue(Type::Pause, values) *
               (60.0F / mdlVentilatorModel::GetCurrentPanelValue(Type::Rate, values)) * 0.01F;
    case Type::T_high:
        return mdlVentilatorModel::GetCurrentPanelValue(Type::T_high, values);
    default:
        return kInvalidSettingValue;
    }
}

float mdlSimulatorManager::CalculateModelOutputValue(mdl_outNum_full_set output, VentModeID mode,
                                                     Values values) const {
    using Output = mdl_outNum_full_set;
    // These four outputs are the ones passed on to CalculateParam; another one gives
    // kInvalidSettingValue.
    if (!ventilatorManager || (output != Output::MDL_O_VT_P_IBW && output != Output::MDL_O_T_EXP &&
                               output != Output::MDL_O_T_INSP && output != Output::target_MV)) {
        return kInvalidSettingValue;
    }
    return ventilatorManager->CalculateParam(mode, Type::Invalid, static_cast<int>(output), values);
}

// --- Alarm limits ------------------------------------------------------------------------------------

mdlSimulatorAlertLimits mdlSimulatorManager::GetAlertLimits(Type minType, Type maxType) const {
    // The pair returned without loaded data: limits 30 and 90 in a range of 10 to 100, no
    // decimals, step 1. The values follow the member order of the struct, so reordering its
    // members would mix them up.
    mdlSimulatorAlertLimits limits{maxType, minType, 30.0F, 90.0F, 10.0F, 100.0F, 0, 1.0F};
    if (hasData()) {
        const auto& data = *ventilatorManager->VentilatorData;
        const VentModeID mode = selectedMode();
        limits.MaxValue = data.GetMaxFloatValue(maxType, mode);
        limits.MaxLimit = ventilatorManager->GetVentilatorParameterCurrentValue(maxType);
        limits.MinValue = data.GetMinFloatValue(minType, mode);
        limits.MinLimit = ventilatorManager->GetVentilatorParameterCurrentValue(minType);
        limits.Decimals = static_cast<int>(data.GetDecimalsFloatValue(minType, mode));
        limits.Resolution = data.GetResolutionFloatValue(minType, mode);
        // These two have an upper limit alone, so the lower end and the decimals come from the
        // definition of the high type.
        if (maxType == Type::OxygenMsg || maxType == Type::Apnea_time) {
            limits.MinLimit = limits.MinValue = data.GetMinFloatValue(maxType, mode);
            limits.Decimals = static_cast<int>(data.GetDecimalsFloatValue(maxType, mode));
        }
        // Each side is converted if it is a CO2 limit: 50 mmHg becomes 50 * 0.13332239, about 6.67
        // kPa. SetAlertLimits reads the preference anew, so it has to be the same when the pair
        // comes back.
        if (GetSettings().co2InKilopascal) {
            if (maxType == Type::PetCO2_high) {
                limits.MaxValue = mdlUnitConverter::Convert_mmHg_to_kPa(limits.MaxValue);
                limits.MaxLimit = mdlUnitConverter::Convert_mmHg_to_kPa(limits.MaxLimit);
            }
            if (minType == Type::PetCO2_low) {
                limits.MinValue = mdlUnitConverter::Convert_mmHg_to_kPa(limits.MinValue);
                limits.MinLimit = mdlUnitConverter::Convert_mmHg_to_kPa(limits.MinLimit);
            }
        }
    }
    limits.MaxVentilatorParameterType = maxType;
    limits.MinVentilatorParameterType = minType;
    return limits;
}

// Takes a pair as GetAlertLimits returned it and writes it straight into the table, past the
// queue, so it does not wait for a breath. Each write is followed by its own change event.
void mdlSimulatorManager::SetAlertLimits(const mdlSimulatorAlertLimits& limits) {
    auto* model = ventilatorManager.data();
    if (model == nullptr) {
        return;
    }
    float high = limits.MaxLimit;
    float low = limits.MinLimit;
    // The pair was handed out in kPa; the table keeps mmHg.
    if (hasData() && GetSettings().co2InKilopascal) {
        if (limits.MaxVentilatorParameterType == Type::PetCO2_high) {
            // 6.67 kPa becomes 6.67 * 7.50062, about 50.03 mmHg, so a limit that goes out and
            // comes back is close to the old one but not bit for bit equal.
            high = mdlUnitConverter::Convert_kPa_to_mmHg(high);
        }
        if (limits.MinVentilatorParameterType == Type::PetCO2_low) {
            low = mdlUnitConverter::Convert_kPa_to_mmHg(low);
        }
    }
    model->currentEntry(limits.MaxVentilatorParameterType)->FloatValue = high;
    raiseParameterChanged(limits.MaxVentilatorParameterType);
    // An upper-only pair (apnea time, oxygen message) has no lower setting to write.
    if (limits.MinVentilatorParameterType != Type::Invalid) {
        model->currentEntry(limits.MinVentilatorParameterType)->FloatValue = low;
        raiseParameterChanged(limits.MinVentilatorParameterType);
    }
    // The high pressure alarm pulls the pressure limits along, 10 below it: 40 gives 30. Pkrllimit
    // follows in the KRL and AKRL modes, Pressure_limitation in each mode.
    if (limits.MaxVentilatorParameterType == Type::Pressure_high) {
        const VentModeID mode = selectedMode();
        if (mode == VentModeID::KRL || mode == VentModeID::AKRL) {
            model->currentEntry(Type::Pkrllimit)->FloatValue = high - 10.0F;
            raiseParameterChanged(Type::Pkrllimit);
        }
        model->currentEntry(Type::Pressure_limitation)->FloatValue = high - 10.0F;
        raiseParameterChanged(Type::Pressure_limitation);
        // The limits were written past the queue, so the breath engine is asked to load its
        // controls again.
        if (breathEngine_ != nullptr) {
            breathEngine_->requestReloadControls();
        }
    }
}

// --- Modes, maneuvers, lifecycle ---------------------------------------------------------------------

void mdlSimulatorManager::SetVentilatorMode(VentModeID mode, VentModeID backupMode) {
    // The model decides whether the mode is taken. If it declines, neither the event nor the timer
    // reset happens, and the caller gets no result to check.
    if (!ventilatorManager || !ventilatorManager->SetVentilationMode(mode, backupMode)) {
        return;
    }
    onMode_->raise(mode);
    if (breathEngine_ != nullptr) {
        breathEngine_->resetModeTimer();
    }
}

void mdlSimulatorManager::SetAutomaticBackupSettings(bool automatic) {
    if (ventilatorManager && ventilatorManager->modeController() != nullptr) {
        ventilatorManager->modeController()->AutomaticBackupSettings = automatic;
    }
}

// Replaces the previous list instead of adding to it. Without a mode controller the list is
// dropped, so the model has to be attached first.
void mdlSimulatorManager::SetVentilatorRestoredFromBackupParameters(std::vector<Type> types) {
    if (ventilatorManager && ventilatorManager->modeController() != nullptr) {
        ventilatorManager->modeController()->ParametersRestoredAfterApneaVentilation = std::move(types);
    }
}

// Turns a screen command into flags on the model or calls on the maneuver part. The value argument
// matters for SpirexBegin alone, where it says whether the end PEEP is kept.
void mdlSimulatorManager::SetVentilatorManeuver(mdlVentilatorManeuver command, bool value) {
    using M = mdlVentilatorManeuver;
    // Comes before the model test, so a bad command throws even without a model. SpirexMidPoint is
    // rejected although the enum has it.
    if (command == M::SpirexMidPoint || static_cast<int>(command) > 11 || static_cast<int>(command) < 0) {
        throw std::out_of_range("maneuver command " + std::to_string(static_cast<int>(command)) +
                                " out of range");
    }
    auto* model = ventilatorManager.data();
    if (model == nullptr) {
        return;
    }
    switch (command) {
    case M::HoldBeginInspiration:
        // The two holds exclude each other: one starts only while the other is off, and one
        // already on stays on. With an expiratory hold running, this gives false || !true = false,
        // so the command has no effect.
        model->InspiratorHoldOn = model->InspiratorHoldOn || !model->ExpirationHoldOn;
        break;
    case M::HoldBeginExpiration:
        model->ExpirationHoldOn = model->ExpirationHoldOn || !model->InspiratorHoldOn;
        break;
    case M::SpirexBegin:
        if (maneuver_ != nullptr) {
            // Passed on before SpirexOn is set, so the choice is in place when the maneuver
            // begins.
            maneuver_->setKeepEndPeep(value);
        }
        model->SpirexOn = true;
        mdlServiceHelper::Logger::Log(QStringLiteral("StartSpirex: Keep EndPeep: ") +
                                      (value ? "True" : "False"));
        break;
    case M::HoldAbort:
        // Ends a Spirex maneuver along with both holds, whereas SpirexAbort below leaves the holds
        // as they are.
        model->InspiratorHoldOn = model->ExpirationHoldOn = model->SpirexOn = false;
        break;
    case M::SpirexAbort:
    case M::SpirexManeuverExecuted:
        model->SpirexOn = false;
        break;
    case M::SpirexConfirm:
        // Confirming recomputes the results but does not touch SpirexOn.
        if (maneuver_ != nullptr) {
            maneuver_->loadSettingsAndRecompute();
        }
        break;
    // A command that passed the range check but has no case changes nothing.
    default:
        break;
    }
}

float mdlSimulatorManager::GetVentilatorManeuverMaxTime() const {
    return ventilatorManager ? ventilatorManager->TinspHoldMax : 0.0F;
}

float mdlSimulatorManager::GetVentilatorManeuverProgress() const {
    return ventilatorManager ? ventilatorManager->HoldMavueverProgressTime : 0.0F;
}

// The breath engine enters standby before the event goes out, so listeners are called after the
// switch. Other events are passed on without further action.
void mdlSimulatorManager::SendSimulatorEvent(mdlSimulatorEventType event) {
    if (event == mdlSimulatorEventType::StandbySimulation && breathEngine_ != nullptr) {
        breathEngine_->enterStandby();
    }
    onSimulator_->raise(event);
}

void mdlSimulatorManager::UpdateSettings() {
    onSettings_->raise();
}

// Sets the modes the controller already holds once more. If the model accepts them, this raises
// the mode event and restarts the mode timer even though the mode is the same.
void mdlSimulatorManager::LoadDefaultSettings() {
    if (ventilatorManager && ventilatorManager->modeController() != nullptr) {
        const auto* controller = ventilatorManager->modeController();
        SetVentilatorMode(controller->selectedMode, controller->backupMode);
    }
}

void mdlSimulatorManager::OnStartDefaultMode() {
    if (namedEvents_ != nullptr) {
        namedEvents_->sendModeEvent(QStringLiteral("CHANGEMODE"), selectedMode());
    }
}

// Resets the engine, applies the modes, sends SetRun, marks the model as running, sends StartFSM
// and then the mode. Both refusals return before the first of these steps, so a refused start
// leaves the state as it was.
void mdlSimulatorManager::OnStartVentilator() {
    // OnInitModel sets this flag from the scenario loader's result, so a failed load ends the
    // start here.
    if (!modelReady_) {
        // The scenario manager has said why the patient model did not start.
        mdlServiceHelper::Logger::Log(QStringLiteral("OnStartVentilator: no patient model, standby kept"));
        return;
    }
    // SetVentilatorMode does not ask ModeRefusal, so a refused mode can be the selected one and is
    // caught here.
    if (const QString refusal = ModeRefusal(selectedMode()); !refusal.isEmpty()) {
        qCWarning(ventilatorLog).noquote() << "Start refused, standby kept:" << refusal;
        if (uiEvents_ != nullptr) {
            uiEvents_->Publish(
                UIEventType::OPEN_POPUP_PANEL,
                PopupEventMessage::GetPooled(PopupType::MODE_NOT_AVAILABLE_FOR_CONTENT, refusal));
        }
        return;
    }
    if (breathEngine_ != nullptr) {
        breathEngine_->resetData();
    }
    LoadDefaultSettings();
    if (namedEvents_ != nullptr) {
        namedEvents_->sendNamedEvent(QStringLiteral("SetRun"));
    }
    if (ventilatorManager) {
        // Set before StartFSM, so the model is marked as running when the state machine starts.
        // The status is a plain field without an event, so the revision is raised by hand.
        ventilatorManager->VentStatus = VentStatus::Running;
        bumpRevision();
    }
    if (namedEvents_ != nullptr) {
        namedEvents_->sendNamedEvent(QStringLiteral("StartFSM"));
    }
    // Sent after StartFSM, so the mode reaches a state machine that has already been told to
    // start.
    OnStartDefaultMode();
}

// The counterpart of OnStartVentilator, with the status changed between the two named events. It
// has no condition, so a call in standby sends both events again.
void mdlSimulatorManager::OnEnableStandby() {
    if (namedEvents_ != nullptr) {
        namedEvents_->sendNamedEvent(QStringLiteral("SetStandBy"));
    }
    if (ventilatorManager) {
        ventilatorManager->VentStatus = VentStatus::Standby;
        bumpRevision();
    }
    if (namedEvents_ != nullptr) {
        namedEvents_->sendNamedEvent(QStringLiteral("StopFSM"));
    }
    mdlServiceHelper::Logger::Log(QStringLiteral("OnEnableStandby"));
}

// Does nothing unless ventilation is running. Otherwise the order matters: the ventilator data is
// reloaded, OnInitModel loads the scenario and sets modelReady_, and OnStartVentilator tests that
// flag.
void mdlSimulatorManager::OnNewScenarioSelected() {
    if (!ventilatorManager || !ventilatorManager->IsRunning()) {
        return;
    }
    ventilatorManager->ReloadVenData();
    OnInitModel();
    OnStartVentilator();
}

void mdlSimulatorManager::OnInitModel() {
    if (breathEngine_ != nullptr) {
        // The engine drops its model state before the loader runs, so the reset cannot wipe what
        // the new scenario sets up.
        breathEngine_->resetModelState();
    }
    if (scenarioLoader_) {
        // Without a loader the flag keeps its earlier value.
        modelReady_ = scenarioLoader_(ScenarioIndex);
    }
}

// --- Plain forwarding ----------------------------------------------------------------------------------

ITranslations* mdlSimulatorManager::languageManager() const {
    // Searched for until found, then kept. A failed search leaves the pointer null and is repeated
    // at the next call, so the manager can turn up once the scenes exist.
    if (MdlLanguageManager == nullptr) {
        if (auto* scenes = RunScenes::Current(); scenes != nullptr) {
            MdlLanguageManager = scenes->find<ITranslations>();
        }
    }
    return MdlLanguageManager;
}

QString mdlSimulatorManager::GetTranslatedText(int languageId) const {
    // The call to languageManager fills the member, which is why the member can be used directly
    // after the test.
    return languageManager() != nullptr ? MdlLanguageManager->translatedText(languageId)
                                        : QStringLiteral("Language manager not found");
}

float mdlSimulatorManager::GetDataBusValue(int channel, int slot) const {
    return dataBus_ != nullptr ? dataBus_->value(channel, slot) : 0.0F;
}

float mdlSimulatorManager::GetCurveValue(VentCurveID curve) const {
    return dataBus_ != nullptr ? dataBus_->curveValue(static_cast<int>(curve)) : 0.0F;
}

// Reads the curve captured by the maneuver, not the live value on the data bus that GetCurveValue
// returns.
float mdlSimulatorManager::GetSpirexValue(VentCurveID curve) const {
    return maneuver_ != nullptr ? maneuver_->capturedValue(static_cast<int>(curve)) : 0.0F;
}

std::vector<float> mdlSimulatorManager::GetSpirexSnapshot(VentCurveID curve) const {
    return maneuver_ != nullptr ? maneuver_->capturedCurve(static_cast<int>(curve)) : std::vector<float>{};
}

float mdlSimulatorManager::GetCurveTime() const {
    return dataBus_ != nullptr ? dataBus_->curveTime() : 0.0F;
}

float mdlSimulatorManager::GetLoopValue(VentCurveID curve) const {
    // Unlike the other bus readers, this throws without a data bus instead of returning 0, so
    // callers must have the bus attached first.
    if (dataBus_ == nullptr) {
        throw std::logic_error("The buffer is empty.");
    }
    return dataBus_->loopValue(static_cast<int>(curve));
}

float mdlSimulatorManager::GetSpirexWaitTime() const {
    return maneuver_ != nullptr ? maneuver_->waitTime() : 0.0F;
}

float mdlSimulatorManager::GetSpirexParameter(mdlSpirexParameter parameter) const {
    switch (parameter) {
    case mdlSpirexParameter::Maneuvertime:
        return maneuver_ != nullptr ? maneuver_->maneuverTime() : 0.0F;
    // These four read as INVALID even after a maneuver; its stored results come from
    // CalculateSpirexParameters.
    case mdlSpirexParameter::LIP:
    case mdlSpirexParameter::PDR:
    case mdlSpirexParameter::UIP:
    case mdlSpirexParameter::VPeep:
        return INVALID;
    default:
        return 0.0F;
    }
}

std::array<float, 4> mdlSimulatorManager::CalculateSpirexParameters() const {
    std::array<float, 4> result{};
    if (maneuver_ != nullptr) {
        const auto stored = maneuver_->inflectionResults();
        // At most three results are copied, because the last place belongs to the PEEP volume;
        // missing ones stay 0. Stored results 8 and 25 with a volume of 300 give 8, 25, 0, 300.
        for (std::size_t i = 0; i < 3 && i < stored.size(); ++i) {
            result[i] = stored[i];
        }
        result[3] = maneuver_->peepVolume();
    }
    return result;
}

int mdlSimulatorManager::GetAKRLState() const {
    return AkrlController != nullptr ? AkrlController->state() : 0;
}

mdlState mdlSimulatorManager::GetVentilatorStatus() const {
    return dataBus_ != nullptr ? static_cast<mdlState>(dataBus_->ventilatorStatus()) : mdlState{};
}

// Without a preferences part the defaults of SimulatorPreferences apply, which also decides
// whether the alarm limits are converted to kPa.
SimulatorPreferences mdlSimulatorManager::GetSettings() const {
    return preferences_ != nullptr ? preferences_->displaySettings() : SimulatorPreferences{};
}

mdlBloodGasData mdlSimulatorManager::GetBloodGasAnalysis() const {
    throw std::logic_error("GetBloodGasAnalysis is not implemented");
}

int mdlSimulatorManager::GetLogEventCount() const {
    throw std::logic_error("GetLogEventCount is not implemented");
}

mdlLogEventData mdlSimulatorManager::GetLogEvent(int) const {
    throw std::logic_error("GetLogEvent is not implemented");
}

void mdlSimulatorManager::SetTimeScale(int timeScale) {
    // Stored before the event, so a listener that reads TimeScale gets the new speed. The event is
    // raised even if the speed is unchanged.
    TimeScale = timeScale;
    onTimeScale_->raise(timeScale);
}

float mdlSimulatorManager::GetVentilatorStandbyTime() const {
    return ventilatorManager ? ventilatorManager->StandbyTime : 0.0F;
}

float mdlSimulatorManager::GetVentilatorVentilationTime() const {
    return ventilatorManager ? ventilatorManager->VentilationTime : 0.0F;
}

void mdlSimulatorManager::StartAlarmSound(mdlAlarmSeverity severity) {
    if (alarmSounds_ != nullptr) {
        alarmSounds_->startAlarmSound(severity);
    }
}

void mdlSimulatorManager::StopAlarmSound() {
    if (alarmSounds_ != nullptr) {
        alarmSounds_->stopAlarmSound();
    }
}

bool mdlSimulatorManager::IsModeEnabled(VentModeID mode) const {
    // Needs the user manager's consent and no refusal from a source in refusedModes_. Without a
    // user manager no mode is enabled.
    return UserManager != nullptr && UserManager->isModeEnabled(mode) && ModeRefusal(mode).isEmpty();
}

bool mdlSimulatorManager::IsModeActive(VentModeID mode) const {
    // Without a patient manager the patient counts as not active.
    return IsModeActive(mode, patientManager != nullptr && patientManager->isPatientActive());
}

bool mdlSimulatorManager::IsModeActive(VentModeID mode, bool patientActive) const {
    return UserManager != nullptr && UserManager->isModeActive(mode, patientActive);
}

bool mdlSimulatorManager::IsModeCurrentApneaBackup(VentModeID mode) const {
    const auto* controller = ventilatorManager ? ventilatorManager->modeController() : nullptr;
    // True while apnea ventilation is running, and then just for the mode the controller has
    // selected.
    return controller != nullptr && controller->ApneaVentilation && controller->selectedMode == mode;
}

bool mdlSimulatorManager::IsFeatureEnabled(mdlFeature feature) const {
    return UserManager != nullptr && UserManager->isFeatureEnabled(feature);
}

float mdlSimulatorManager::CalculateCustomIBW(Type heightType, float height, int gender) const {
    // Gender is reduced to two values: 1 stays 1, and another number, such as 2 or -1, becomes 0.
    return patientManager != nullptr
               ? patientManager->customIdealBodyWeight(heightType, height, gender == 1 ? 1 : 0)
               : 0.0F;
}

} // namespace pneumora
