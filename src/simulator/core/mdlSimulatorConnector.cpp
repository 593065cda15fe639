/*
 * Stands between the simulator facade and the code that shows or edits its state. Requests such as
 * a mode change go to the facade, and its events come back through FacadeSubscriptions to handlers
 * that update the state kept here, raise the connector's own events and, for many of them, bump
 * the view revision for bindings. Init creates those events and must run before one is raised.
 * Without a facade the connector answers with defaults and applies mode changes itself. Instance()
 * gives the connector of the current run, or null during shutdown.
 */
#include "mdlSimulatorConnector.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "Lifecycle.h"
#include "LoopClock.h"
#include "NumberText.h"
#include "RunScenes.h"
#include "Scene.h"
#include "SceneManager.h"
#include "TypeName.h"
#include "ValueFormatters.h"
#include "VentModeUtiliy.h"
#include "mdlLanguageData.h"

#include <QDebug>
#include <QQuickItem> // the scene object the connector makes for itself
#include <algorithm>
#include <stdexcept>

namespace pneumora {

namespace {

QString modeName(VentModeID mode) {
    const auto name = enumName(mode);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

// The facade's eleven events as they were when the connector subscribed, so that it leaves exactly
// those even when the facade has replaced an event since.
class mdlSimulatorConnector::FacadeSubscriptions {
public:
    // The event pointers are copied first and subscribed in the body, when every member is set.
    // Because they are shared pointers, the events stay alive for the later unsubscribe even if
    // the facade has gone.
    FacadeSubscriptions(mdlSimulatorConnector& connector, ISimulator& simulator)
        : connector_(connector)
        , modelOutput_(simulator.OnModelOutputChangeEvent())
        , modelProperty_(simulator.OnModelPropertyChangeEvent())
        , simulator_(simulator.OnSimulatorEvent())
        , mode_(simulator.OnVentilatorModeChangeEvent())
        , parameter_(simulator.OnVentilatorParameterChangeEvent())
        , settings_(simulator.OnSettingsChangeEvent())
        , log_(simulator.OnNewLogEvent())
        , alarm_(simulator.OnAlarmStatusChangeEvent())
        , maneuver_(simulator.OnVentilatorManeuverEvent())
        , spirex_(simulator.OnSpirexParameterChangeChangeEvent())
        , timeScale_(simulator.OnTimeScaleChangeEvent()) {
        apply(true);
    }
    // Dropping this object is what ends the subscriptions, so the connector it refers to must
    // still exist at that point.
    ~FacadeSubscriptions() { apply(false); }
    FacadeSubscriptions(const FacadeSubscriptions&) = delete;
    FacadeSubscriptions& operator=(const FacadeSubscriptions&) = delete;

private:
    template <typename Event, typename Method>
    void change(const std::shared_ptr<Event>& event, Method method, bool on) {
        // An event the facade does not provide is skipped in both directions.
        if (!event) {
            return;
        }
        if (on) {
            event->subscribe(&connector_, method);
        } else {
            event->unsubscribe(&connector_, method);
        }
    }

    // One list serves subscribing and unsubscribing, so a handler added here is also removed
    // again. A new event needs its member, its initialiser and its line here.
    void apply(bool on) {
        using C = mdlSimulatorConnector;
        change(modelOutput_, &C::RelayModelOutput, on);
        change(modelProperty_, &C::LogModelProperty, on);
        change(simulator_, &C::OnReceiveSimulatorEvent, on);
        change(mode_, &C::OnVentilatorModeChange, on);
        change(parameter_, &C::RelayParameter, on);
        change(settings_, &C::RelaySettings, on);
        change(log_, &C::RelayLog, on);
        change(alarm_, &C::RelayAlarm, on);
        change(maneuver_, &C::RelayManeuver, on);
        change(spirex_, &C::RelaySpirex, on);
        change(timeScale_, &C::StoreTimeScale, on);
    }

    mdlSimulatorConnector& connector_;
    std::shared_ptr<mdlModelOutputChangeEvent> modelOutput_;
    std::shared_ptr<mdlModelPropertyChangeEvent> modelProperty_;
    std::shared_ptr<mdlSimulatorEvent> simulator_;
    std::shared_ptr<mdlVentilatorModeChangeEvent> mode_;
    std::shared_ptr<mdlVentilatorParameterChangeEvent> parameter_;
    std::shared_ptr<mdlSettingsChangeEvent> settings_;
    std::shared_ptr<mdlNewLogEvent> log_;
    std::shared_ptr<mdlAlarmStatusChangeEvent> alarm_;
    std::shared_ptr<mdlVentilatorManeuverEvent> maneuver_;
    std::shared_ptr<mdlSpirexParameterChangeEvent> spirex_;
    std::shared_ptr<mdlTimeScaleChangeEvent> timeScale_;
};

mdlSimulatorConnector::mdlSimulatorConnector(QObject* parent)
    : platform::Component(parent) {}

// Defined here because FacadeSubscriptions is complete only in this source file, and destroying
// the member that owns it needs the complete type.
mdlSimulatorConnector::~mdlSimulatorConnector() = default;

// The flag is the scene manager it was set for, not a plain bool, so it does not carry over to a
// run with another manager. With no current manager, a request to shut down leaves the flag clear.
void mdlSimulatorConnector::SetShuttingDown(bool shuttingDown) {
    platform::SceneManager* scenes = RunScenes::Current();
    _shuttingDown = shuttingDown ? scenes : nullptr;
    if (shuttingDown && scenes != nullptr) {
        // The manager itself is the context of this connection, so the flag is cleared at the next
        // unload even when the connector has already gone. It fires once, so later unloads do not
        // touch a flag set afterwards.
        QObject::connect(
            scenes, &platform::SceneManager::sceneUnloaded, scenes, [] { _shuttingDown = nullptr; },
            Qt::SingleShotConnection);
    }
}

bool mdlSimulatorConnector::IsShuttingDown() {
    return !_shuttingDown.isNull() && _shuttingDown == RunScenes::Current();
}

// Tries the cached connector, then one already in the scene, and makes a new one only as the last
// step. Callers must expect null, during shutdown or when no scene manager is current.
mdlSimulatorConnector* mdlSimulatorConnector::Instance() {
    if (IsShuttingDown()) {
        // Checked first so that code running during teardown cannot bring a new connector into a
        // scene that is going away.
        return nullptr;
    }
    if (!_instance.isNull() && !_instance->isDestroyed()) {
        return _instance.data();
    }
    platform::SceneManager* scenes = RunScenes::Current();
    if (scenes == nullptr) {
        return nullptr;
    }
    _instance = scenes->find<mdlSimulatorConnector>();
    if (_instance.isNull()) {
        QQuickItem* object =
            scenes->createObject(typeName<mdlSimulatorConnector>() + QStringLiteral(" (Singleton)"));
        _instance = scenes->addComponent<mdlSimulatorConnector>(object);
        // Marks this connector as replaceable: onEnabled of the scene's own connector destroys a
        // stray one only when this is set.
        _instance->_madeOnDemand = true;
        // Callers may subscribe to the events as soon as they receive the instance, so these must
        // exist by now. Running Init again later does nothing.
        _instance->Init();
    }
    return _instance.data();
}

void mdlSimulatorConnector::Init() {
    if (_initDone) {
        return;
    }
    // A second pass would replace the event objects, losing whoever had subscribed to the old
    // ones, and would reset the edit values to 0.
    _initDone = true;
    OnModelPropertyChangeEvent = std::make_shared<mdlModelPropertyChangeEvent>();
    OnModelOutputChangeEvent = std::make_shared<mdlModelOutputChangeEvent>();
    OnSimulatorEvent = std::make_shared<mdlSimulatorEvent>();
    OnVentilatorModeChangeEvent = std::make_shared<mdlVentilatorModeChangeEvent>();
    OnVentilatorParameterChangeEvent = std::make_shared<mdlVentilatorParameterChangeEvent>();
    OnSettingsChangeEvent = std::make_shared<mdlSettingsChangeEvent>();
    OnNewLogEvent = std::make_shared<mdlNewLogEvent>();
    OnAlarmStatusChangeEvent = std::make_shared<mdlAlarmStatusChangeEvent>();
    OnVentilatorManeuverEvent = std::make_shared<mdlVentilatorManeuverEvent>();
    OnSpirexParameterChangeEvent = std::make_shared<mdlSpirexParameterChangeEvent>();
    temporaryVentilatorParameterValues.assign(TemporaryValueCount, 0.0F);
}

// --- Lifecycle -------------------------------------------------------------------------------------

void mdlSimulatorConnector::inject(platform::Injector& injector) {
    _frameLoop = injector.find<platform::FrameLoop>();
}

void mdlSimulatorConnector::onCreated() {
    // A new connector ends an earlier shutdown state, or Instance() would go on returning null for
    // the same manager.
    SetShuttingDown(false);
    if (auto* scenes = RunScenes::Current()) {
        QObject::connect(scenes, &platform::SceneManager::quitRequested, this, [] { SetShuttingDown(true); });
    }
}

void mdlSimulatorConnector::onEnabled() {
    ISimulator* simulator = FindSimulator();
    if (simulator != nullptr) {
        // Runs before the subscription because FacadeSubscriptions reads the event pointers once
        // and ignores null ones.
        simulator->Init();
        _subscriptions = std::make_unique<FacadeSubscriptions>(*this, *simulator);
        // A connector made on demand while the scene was still being built (a binding that named a mode,
        // say) has no facade and relays nothing: the scene's own, which has one, is the one from now on,
        // and the stray one goes.
        if (_instance.isNull() || _instance->isDestroyed() || _instance->Simulator() == nullptr) {
            QPointer<mdlSimulatorConnector> stray = _instance;
            // Must be set before the stray connector is destroyed. Its onDestroyed compares itself
            // with _instance and would otherwise start the shutdown state for the whole run.
            _instance = this;
            if (!stray.isNull() && stray != this && stray->_madeOnDemand && !stray->isDestroyed()) {
                platform::Lifecycle::destroy(stray->sceneObject());
            }
        }
    }
    Init();
    // With no facade there is no start event to set the status, so it is set here.
    if (simulator == nullptr) {
        SimulatorStatus = mdlSimulatorStatus::Running;
    }
    Changed();
}

void mdlSimulatorConnector::Changed() {
    // The revision goes up before the signal, so a binding that reacts to viewChanged already
    // reads the new number.
    ++_revision;
    Q_EMIT viewChanged();
}

void mdlSimulatorConnector::onDisabled() {
    if (ISimulator* simulator = Simulator()) {
        simulator->Init();
    }
    // Nothing is relayed while the connector is disabled. The next onEnabled subscribes afresh, to
    // the events the facade has by then.
    _subscriptions.reset();
}

void mdlSimulatorConnector::onDestroyed() {
    // A stray connector that gave way to the scene's own leaves the one instance alone.
    if (_instance.isNull() || _instance == this) {
        // From here Instance() returns null until the scene is unloaded or another connector is
        // created, so late callers do not make a replacement.
        SetShuttingDown(true);
    }
    _subscriptions.reset();
}

void mdlSimulatorConnector::onUpdate(double seconds) {
    // The hold is played out here only when no facade is known.
    if (Simulator() == nullptr && SelectedVentilatorManeuver == mdlVentilatorManeuver::HoldManeuverStarted) {
        RunSimulatedHold(seconds);
    }
}

QDateTime mdlSimulatorConnector::Now() const {
    return platform::loopNow(_frameLoop.data(), "The simulator connector");
}

// --- The facade ------------------------------------------------------------------------------------

ISimulator* mdlSimulatorConnector::Simulator() const {
    // The interface pointer alone cannot tell whether the facade still exists, so the tracked
    // QObject beside it decides. Once that object is destroyed this returns null and FindSimulator
    // may search again.
    return _simulatorObject.isNull() ? nullptr : _simulator;
}

// Looks for the facade when none is known yet; once found it stays the connector's facade.
ISimulator* mdlSimulatorConnector::FindSimulator() {
    if (ISimulator* known = Simulator()) {
        return known;
    }
    platform::SceneManager* scenes = RunScenes::Current();
    ISimulator* found = scenes == nullptr ? nullptr : scenes->find<ISimulator>();
    // A facade that is not a QObject counts as not found, since its lifetime could not be tracked.
    auto* object = dynamic_cast<QObject*>(found);
    if (object != nullptr) {
        _simulator = found;
        _simulatorObject = object;
    }
    return Simulator();
}

void mdlSimulatorConnector::RelayModelOutput(const mdlModelOutputMessage& message) {
    // An output whose sensor is off is still announced, but with InvalidOutput in place of its
    // value, so listeners learn that the reading is gone instead of keeping the last one.
    if (Measured(message.ModelOutputType)) {
        OnModelOutputChangeEvent->raise(message);
        return;
    }
    OnModelOutputChangeEvent->raise(
        mdlModelOutputMessage{.ModelOutputType = message.ModelOutputType, .FloatValue = InvalidOutput});
}

// --- Sensors ---------------------------------------------------------------------------------------

bool mdlSimulatorConnector::IsSensorOn(mdlSensor sensor) const {
    // The sensor's number is the index, so it must lie within _sensorOn.
    return _sensorOn[static_cast<std::size_t>(sensor)];
}

bool mdlSimulatorConnector::Measured(mdl_outNum_full_set output) const {
    const auto sensor = sensorOfOutput(output);
    // An output that belongs to no sensor counts as measured whatever is switched off.
    return !sensor || IsSensorOn(*sensor);
}

void mdlSimulatorConnector::SetSensorOn(mdlSensor sensor, bool on) {
    // Listeners are told below, so the events must exist even if this is called before the
    // connector is enabled.
    Init();
    if (IsSensorOn(sensor) == on) {
        return;
    }
    // Changed before the loop, so listeners called from it already get the new answer from
    // IsSensorOn and Measured.
    _sensorOn[static_cast<std::size_t>(sensor)] = on;
    for (int index = 0; index < static_cast<int>(mdl_outNum_full_set::MDL_O_FULLSET_NUM); ++index) {
        const auto output = static_cast<mdl_outNum_full_set>(index);
        // An output without a sensor yields an empty optional, which equals no sensor, so it is
        // passed over.
        if (sensorOfOutput(output) == sensor) {
            OnModelOutputChangeEvent->raise(
                mdlModelOutputMessage{.ModelOutputType = output, .FloatValue = GetModelOutput(output)});
        }
    }
    Changed();
}

void mdlSimulatorConnector::LogModelProperty(const mdlModelPropertyMessage& message) {
    // The message's contents are not used: the change is noted in the log and not passed on from
    // here.
    static_cast<void>(message);
    qInfo().noquote() << "Model property change";
}

void mdlSimulatorConnector::RelayParameter(Type type) {
    OnVentilatorParameterChangeEvent->raise(type);
    // Comes after the event, so listeners have handled the change before bindings read again. The
    // settings and maneuver relays keep the same order.
    Changed();
}

void mdlSimulatorConnector::RelaySettings() {
    OnSettingsChangeEvent->raise();
    Changed();
}

void mdlSimulatorConnector::RelayLog(const mdlLogEventData& entry) {
    // Stored before the event is raised, so a listener that asks for the last log text gets this
    // entry.
    _lastLogText = entry.LogText;
    OnNewLogEvent->raise(entry);
}

void mdlSimulatorConnector::RelayAlarm(AlarmID alarm, mdlAlarmEventType change) {
    OnAlarmStatusChangeEvent->raise(alarm, change);
}

void mdlSimulatorConnector::RelayManeuver(mdlVentilatorManeuver maneuver, bool value) {
    OnVentilatorManeuverEvent->raise(maneuver, value);
    Changed();
}

void mdlSimulatorConnector::RelaySpirex(mdlSpirexParameter parameter) {
    OnSpirexParameterChangeEvent->raise(parameter);
}

// A speed change is routine: it is logged as information, not as a warning.
void mdlSimulatorConnector::StoreTimeScale(int timeScale) {
    qInfo().noquote() << QStringLiteral("UI time scale changed: %1").arg(timeScale);
    TimeScale = timeScale;
}

void mdlSimulatorConnector::SetSimulatorStatus(mdlSimulatorEventType event) {
    switch (event) {
    case mdlSimulatorEventType::StartSimulation:
    case mdlSimulatorEventType::ResumeSimulation:
        SimulatorStatus = mdlSimulatorStatus::Running;
        break;
    case mdlSimulatorEventType::StandbySimulation:
        SimulatorStatus = mdlSimulatorStatus::Standby;
        break;
    case mdlSimulatorEventType::PauseSimulation:
        SimulatorStatus = mdlSimulatorStatus::Paused;
        break;
    // Other events, NewSample among them, leave the status as it was.
    default:
        break;
    }
}

void mdlSimulatorConnector::OnReceiveSimulatorEvent(mdlSimulatorEventType event) {
    Init();
    // The status is updated first, so listeners of the event see the state it leads to.
    SetSimulatorStatus(event);
    OnSimulatorEvent->raise(event);
    // A new waveform sample changes no state held here, so bindings are not made to read
    // everything again for each one.
    if (event != mdlSimulatorEventType::NewSample) {
        Changed();
    }
}

// --- Modes -----------------------------------------------------------------------------------------

void mdlSimulatorConnector::ChangeVentilatorMode(VentModeID mode, VentModeID backup) {
    ISimulator* simulator = FindSimulator();
    // Must be read before ActiveVentMode is overwritten. Going from mode A to B leaves A as the
    // previous mode, and asking for B again makes B the previous one too. A change that starts in
    // the facade arrives through OnVentilatorModeChange and leaves the previous and backup modes
    // untouched.
    PreviousVentMode = ActiveVentMode;
    SelectedVentMode = mode;
    ActiveVentMode = mode;
    BackupVentMode = backup;
    if (simulator != nullptr) {
        simulator->SetVentilatorMode(mode, backup); // its mode event comes back to OnVentilatorModeChange
    } else {
        OnVentilatorModeChange(mode);
    }
}

void mdlSimulatorConnector::OnVentilatorModeChange(VentModeID mode) {
    Init();
    // Called for its side effect: it remembers the facade, which the const queries using
    // Simulator() cannot look up themselves.
    FindSimulator();
    SelectedVentMode = mode;
    ActiveVentMode = mode;
    OnVentilatorModeChangeEvent->raise(mode);
    // The facade announces the mode at every start as well; the log records only a change.
    if (mode != _loggedMode) {
        _loggedMode = mode;
        LogModeChange(mode);
    }
    Changed();
}

void mdlSimulatorConnector::LogModeChange(VentModeID mode) {
    mdlLogEventData entry;
    entry.AlarmID = AlarmID::NONE;
    entry.LogEventSeverity = mdlLogEventSeverity::Event;
    entry.LogType = mdlLogType::Mode;
    entry.LogTime = Now();
    // The dashes are literal text and do not name the mode that was left.
    entry.LogText = QStringLiteral("Mode --- -> ") + modeName(mode);
    // This entry does not pass through RelayLog, so the last log text is stored here as well.
    _lastLogText = entry.LogText;
    OnNewLogEvent->raise(entry);
}

bool mdlSimulatorConnector::IsModeCurrentApneaBackup(VentModeID mode) const {
    const ISimulator* simulator = Simulator();
    // Without a facade there is no apnea backup, so the answer is false, whereas the enabled and
    // active queries below answer true.
    return simulator != nullptr && simulator->IsModeCurrentApneaBackup(mode);
}

bool mdlSimulatorConnector::IsModeEnabled(VentModeID mode) const {
    const ISimulator* simulator = Simulator();
    // With no facade known, every mode counts as enabled. Simulator() does not search, so this
    // default also applies until FindSimulator has succeeded once.
    return simulator == nullptr || simulator->IsModeEnabled(mode);
}

QString mdlSimulatorConnector::ModeRefusal(VentModeID mode) const {
    const ISimulator* simulator = Simulator();
    return simulator == nullptr ? QString() : simulator->ModeRefusal(mode);
}

bool mdlSimulatorConnector::IsModeActive(VentModeID mode) const {
    const ISimulator* simulator = Simulator();
    return simulator == nullptr || simulator->IsModeActive(mode);
}

bool mdlSimulatorConnector::IsFeatureEnabled(mdlFeature feature) const {
    const ISimulator* simulator = Simulator();
    return simulator == nullptr || simulator->IsFeatureEnabled(feature);
}

void mdlSimulatorConnector::SetAutomaticBackupSettings(bool automatic) {
    // Searches for the facade if none is known yet. With none in the scene the request is dropped
    // and not kept for later.
    if (ISimulator* simulator = FindSimulator()) {
        simulator->SetAutomaticBackupSettings(automatic);
    }
}

void mdlSimulatorConnector::SetVentilatorRestoredFromBackupParameters(std::vector<Type> types) {
    if (ISimulator* simulator = Simulator()) {
        simulator->SetVentilatorRestoredFromBackupParameters(std::move(types));
    }
}

// --- Scene bindings --------------------------------------------------------------------------------

QString mdlSimulatorConnector::parameterText(const QString& setting) const {
    // The setting is given by its enumerator name, as written in the code, not by a displayed
    // label. An unknown name gives a warning and an empty text, so a mistyped binding does not
    // stop the scene.
    const auto type = enumFromName<Type>(setting.toStdString());
    if (!type) {
        qWarning().noquote() << "No setting " + setting;
        return QString();
    }
    return GetVentilatorParameterValueFormatted(*type, -1);
}

QString mdlSimulatorConnector::outputText(const QString& output, int decimals) const {
    const auto type = enumFromName<mdl_outNum_full_set>(output.toStdString());
    if (!type) {
        qWarning().noquote() << "No output " + output;
        return QString();
    }
    return mdlModelOutputFormater::FormatModelOutput(GetModelOutput(*type), *type, decimals);
}

void mdlSimulatorConnector::setParameter(const QString& setting, double value) {
    // An unknown name changes nothing beyond the warning. A known one takes the same route as a
    // change made from code, with the value narrowed to float.
    const auto type = enumFromName<Type>(setting.toStdString());
    if (!type) {
        qWarning().noquote() << "No setting " + setting;
        return;
    }
    SetVentilatorParameterValue(*type, static_cast<float>(value));
}

void mdlSimulatorConnector::selectMode(const QString& mode) {
    const auto selected = enumFromName<VentModeID>(mode.toStdString());
    if (!selected) {
        qWarning().noquote() << "No mode " + mode;
        return;
    }
    // Scenes cannot name a backup mode here, so this call also sets BackupVentMode to VOID.
    ChangeVentilatorMode(*selected, VentModeID::VOID);
}

// Bindings read the name while the scene is still being built, when Instance() cannot find this
// connector yet and would make a second one for the run; so the name is translated here.
QString mdlSimulatorConnector::activeModeName() const {
    const QString deviceModel = VentModeUtiliy::SelectedDeviceModel();
    const int id = VentModeUtiliy::ModeNameTextId(ActiveVentMode, deviceModel);
    // A negative id means the mode has no entry in the translation table, so its untranslated
    // string is used.
    if (id < 0) {
        return VentModeUtiliy::GetVentModeIDString(ActiveVentMode, deviceModel);
    }
    const ISimulator* simulator = Simulator();
    return simulator != nullptr ? simulator->GetTranslatedText(id)
                                : mdlDefaultTranslation::GetTranslatedText(id);
}

QString mdlSimulatorConnector::statusName() const {
    const auto name = enumName(SimulatorStatus);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// --- Editing state ---------------------------------------------------------------------------------

std::size_t mdlSimulatorConnector::TemporaryIndex(Type type) {
    const auto index = static_cast<int>(type);
    // Valid numbers run from 0 to TemporaryValueCount - 1. The test is made on the signed value,
    // since a negative number converted to size_t would become a huge index.
    if (index < 0 || index >= TemporaryValueCount) {
        throw std::out_of_range("no edit value for setting " + std::to_string(index));
    }
    return static_cast<std::size_t>(index);
}

void mdlSimulatorConnector::SetVentilatorParameterTemporaryValue(Type type, float value) {
    // Gives the vector its full size. Before that it may be empty and at() would throw.
    Init();
    temporaryVentilatorParameterValues.at(TemporaryIndex(type)) = value;
    // The two limits are edited together: a Pressure_high of 40 puts 30 into Pkrllimit. This
    // overwrites an earlier edit of Pkrllimit, so a different value for it must be set afterwards.
    if (type == Type::Pressure_high) {
        temporaryVentilatorParameterValues.at(TemporaryIndex(Type::Pkrllimit)) = value - 10.0F;
    }
}

float mdlSimulatorConnector::GetVentilatorParameterTemporaryValue(Type type) const {
    const std::size_t index = TemporaryIndex(type);
    // This const getter cannot run Init, so before the vector is filled a valid setting reads as
    // 0. A setting outside the range still throws in TemporaryIndex.
    return index < temporaryVentilatorParameterValues.size() ? temporaryVentilatorParameterValues[index]
                                                             : 0.0F;
}

} // namespace pneumora
