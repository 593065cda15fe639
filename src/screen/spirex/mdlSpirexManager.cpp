/*
 * Runs the logic of the maneuver screen: it asks the connector for a maneuver, records the live
 * samples, stores finished runs and feeds the graph, the cursors, the readouts and the button
 * looks. Connector events drive it; a start becomes real only when the connector reports it, and a
 * finished maneuver becomes a saved run that is then selected. The curve type, the selected run
 * and the two cursor indexes are the shared state from which the graph and the texts are derived,
 * so code that changes one of them must also refresh what depends on it. Per frame, input moves
 * the cursors in the update and the display refreshes in the late update. Texts and flags are
 * announced through the single signal changed().
 */
#include "mdlSpirexManager.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "Input.h"
#include "KeyCode.h"
#include "LanguageID.h"
#include "LoopClock.h"
#include "NavigationChannel.h"
#include "NavigationView.h"
#include "NotAvailableMessage.h"
#include "NumberText.h"
#include "ScreenCoordinates.h"
#include "SimulatorStatus.h"
#include "SpirexCursors.h"
#include "mdlSimulatorConnector.h"
#include "mdlSpirexCurveDisplay.h"

#include <QDateTime>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <limits>

namespace pneumora {

namespace {

using Type = mdlVentilatorParameterType;

// The position in this array is also the position in live_: the constructor, sampleLiveCurves and
// liveIndex rely on the same order.
constexpr std::array<VentCurveID, 6> LiveChannels{VentCurveID::Paw,  VentCurveID::Volume, VentCurveID::Flow,
                                                  VentCurveID::Peso, VentCurveID::Ptp,    VentCurveID::DV};
// Indexes into looks_. They are plain integers so that UpdateButtonState can loop over groups of
// buttons.
enum LookIndex { Last, Next, Reference, Cursor1, Cursor2, Maneuver, Settings };

// Finds the slot of a channel in live_. A channel that is not in LiveChannels yields 0, which is
// the Paw curve, so a new channel must be added to the array before it is asked for here.
std::size_t liveIndex(VentCurveID channel) {
    for (std::size_t i = 0; i < LiveChannels.size(); ++i) {
        if (LiveChannels[i] == channel) {
            return i;
        }
    }
    return 0;
}

// The settings that shape the pressure sweep, and therefore the ones that change the maneuver
// time. PEEP is left out because the sweep runs to End_PEEP.
bool isManeuverSetting(Type type) {
    return type == Type::Ptop || type == Type::End_PEEP || type == Type::Pstart || type == Type::Ramp_speed ||
           type == Type::Tpause;
}

// Decides both whether the result fields are shown and whether GetSavedCurves hands the real LIP,
// UIP and PDR to the graph, so the two agree for a given curve type.
bool showsInflectionPoints(mdlSpirexCurveType type) {
    return type == mdlSpirexCurveType::PAW_VOL || type == mdlSpirexCurveType::PAW_VOL_DV;
}

QStringList dashes(int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        texts << QStringLiteral("---");
    }
    return texts;
}

} // namespace

// The list sizes are fixed by their users: RefreshLimbValues fills ten readouts, and the results
// hold LIP, UIP, PDR and Vpeep at 0 to 3. The buttons stay disabled until UpdateButtonState first
// runs.
mdlSpirexManager::mdlSpirexManager(QObject* parent)
    : Component(parent)
    , readouts_(dashes(10))
    , results_(dashes(4)) {
    for (std::size_t i = 0; i < LiveChannels.size(); ++i) {
        live_[i] = makeSpirexCurve(LiveChannels[i]);
    }
    looks_.fill(SpirexButtonLook::Disabled);
}

mdlSpirexManager::~mdlSpirexManager() = default;

// Links both directions: the manager keeps the display, and the display gets the manager as its
// data source. Setting the same display again does nothing, so no signal is repeated. With a null
// display the manager goes on without a graph.
void mdlSpirexManager::setCurveDisplay(mdlSpirexCurveDisplay* display) {
    if (SpirexCurveDisplay == display) {
        return;
    }
    SpirexCurveDisplay = display;
    if (display != nullptr) {
        display->setManager(this);
    }
    Q_EMIT referencesChanged();
}

// The services are optional. Without input handleInput returns at once, and without a navigation
// channel sendNavigation falls back to the current one. The frame loop is kept for the clock in
// GetEpochInt.
void mdlSpirexManager::inject(platform::Injector& injector) {
    navigation_ = injector.canProvide<platform::NavigationChannel>()
                      ? &injector.get<platform::NavigationChannel>()
                      : nullptr;
    input_ = injector.canProvide<platform::Input>() ? &injector.get<platform::Input>() : nullptr;
    loop_ = injector.find<platform::FrameLoop>();
}

// --- Lifecycle -----------------------------------------------------------------------------------------

void mdlSpirexManager::onEnabled() {
    // A connector placed in the scene takes precedence over the shared instance. If neither
    // exists, the manager still works, with settings read as 0 and the maneuver button disabled.
    connector_ = qobject_cast<mdlSimulatorConnector*>(sceneConnector_);
    if (connector_ == nullptr) {
        connector_ = mdlSimulatorConnector::Instance();
    }
    if (connector_ != nullptr) {
        connector_->Init();
        // These five subscriptions have their counterparts in onDisabled. A handler added here
        // must be removed there too, or the next enable would subscribe it a second time.
        connector_->OnVentilatorManeuverEvent->subscribe(this, &mdlSpirexManager::OnVentilatorManeuver);
        connector_->OnSpirexParameterChangeEvent->subscribe(this, &mdlSpirexManager::OnSpirexParameterChange);
        connector_->OnVentilatorParameterChangeEvent->subscribe(
            this, &mdlSpirexManager::OnVentilatorParameterChange);
        connector_->OnSimulatorEvent->subscribe(this, &mdlSpirexManager::OnSimulatorEvent);
        connector_->OnVentilatorModeChangeEvent->subscribe(this, &mdlSpirexManager::OnVentilatorModeChange);
    }
    // The flags are cleared before the refreshes below, because UpdateButtonState derives the
    // looks from the current state.
    _maneuverStarted = false;
    _requestedStart = false;
    _updatePeepAtEndManeuver = false;
    _referenceToggled = false;
    UpdateRefNumberText();
    UpdateButtonState();
    UpdateManeuverTime();
    if (selectedRun() == nullptr) {
        // Captions and units of the empty readouts, in the screen's language.
        RefreshLimbValues(-1, -1, -1, -1, -1, -1, true);
    }
    if (navigation_ != nullptr) {
        viewListener_ = navigation_->viewChanged.subscribe(
            [this](platform::NavigationView* view, bool shown) { OnUIViewMessage(view, shown); }, this);
    }
}

void mdlSpirexManager::onDisabled() {
    if (connector_ != nullptr) {
        connector_->OnVentilatorManeuverEvent->unsubscribe(this, &mdlSpirexManager::OnVentilatorManeuver);
        connector_->OnSpirexParameterChangeEvent->unsubscribe(this,
                                                              &mdlSpirexManager::OnSpirexParameterChange);
        connector_->OnVentilatorParameterChangeEvent->unsubscribe(
            this, &mdlSpirexManager::OnVentilatorParameterChange);
        connector_->OnSimulatorEvent->unsubscribe(this, &mdlSpirexManager::OnSimulatorEvent);
        connector_->OnVentilatorModeChangeEvent->unsubscribe(this, &mdlSpirexManager::OnVentilatorModeChange);
    }
    // A running maneuver goes on; the screen forgets that it asked for it.
    _maneuverStarted = false;
    // With the request forgotten, a start reported later is ignored by OnVentilatorManeuver until
    // the user asks for a maneuver again.
    _requestedStart = false;
    _referenceToggled = false;
    recording_ = false;
    if (navigation_ != nullptr && viewListener_ != 0) {
        navigation_->viewChanged.unsubscribe(viewListener_);
        // Zero stands for no listener, so disabling twice does not unsubscribe twice.
        viewListener_ = 0;
    }
}

void mdlSpirexManager::onUpdate(double seconds) {
    Q_UNUSED(seconds)
    handleInput();
}

// The graph refreshes in the late step, so that cursor moves made by handleInput in onUpdate are
// already in place for the same frame.
void mdlSpirexManager::onLateUpdate(double seconds) {
    Q_UNUSED(seconds)
    if (SpirexCurveDisplay != nullptr) {
        SpirexCurveDisplay->frameUpdate();
    }
}

// --- Start, stop and the PEEP confirmation --------------------------------------------------------------

void mdlSpirexManager::OnManeuverButtonClick() {
    if (connector_ != nullptr && !connector_->IsFeatureEnabled(mdlFeature::Spirex)) {
        showNotAvailableMessage(UserMessageManager);
        return;
    }
    if (isBusy()) {
        AbortManeuver();
    } else {
        StartManeuver();
    }
}

// Sends the request together with the PEEP choice and then waits: _requestedStart holds until the
// connector reports SpirexManeuverStarted, and only that event turns it into _maneuverStarted.
void mdlSpirexManager::StartManeuver() {
    if (isBusy()) {
        return;
    }
    if (connector_ != nullptr) {
        connector_->SetVentilatorManeuver(mdlVentilatorManeuver::SpirexBegin, _updatePeepAtEndManeuver);
    }
    _maneuverStarted = false;
    _requestedStart = true;
    UpdateButtonState();
}

// The abort command goes out only while a maneuver is requested or running. The rest runs in any
// case, so calling this on an idle screen just deselects the cursor and refreshes the results and
// buttons.
void mdlSpirexManager::AbortManeuver() {
    if (isBusy()) {
        if (connector_ != nullptr) {
            connector_->SetVentilatorManeuver(mdlVentilatorManeuver::SpirexAbort, false);
        }
        _requestedStart = false;
        _maneuverStarted = false;
    }
    _selectedCursor = 0;
    RefreshLIP_UIP_PDR(false);
    RefreshVPeep(false);
    UpdateButtonState();
}

void mdlSpirexManager::OnSpirexConfirmButtonClick() {
    if (connector_ != nullptr) {
        connector_->SetVentilatorManeuver(mdlVentilatorManeuver::SpirexConfirm, _updatePeepAtEndManeuver);
    }
}

// Asks about PEEP only if the maneuver would end at another value. With PEEP 5 and End_PEEP 8 the
// question opens, while with 5 and 5 nothing is asked and the flag stays false. The answer arrives
// through UpdatePeep or KeepPeep, and StartManeuver passes it on.
void mdlSpirexManager::CheckPeep() {
    _updatePeepAtEndManeuver = false;
    const float endPeep = setting(Type::End_PEEP);
    const float peep = setting(Type::PEEP);
    if (std::abs(endPeep - peep) > std::numeric_limits<float>::denorm_min()) {
        UpdateConfirmPeepPanel(peep, endPeep);
        setPeepBlocker_ = true;
        // The maneuver and settings buttons are locked while the question is open; both answers
        // unlock them again.
        Set_Interactable_Settings_Manuever_Button_Status(false);
        sendNavigation(QStringLiteral("ConfirmPeep"));
    }
    Q_EMIT changed();
}

void mdlSpirexManager::UpdateConfirmPeepPanel(float currentPeep, float newPeep) {
    currentPeep_ = QStringLiteral("Current PEEP/CPAP: ") +
                   fixedPointText(currentPeep, 1, NumberCulture::Current) + QStringLiteral(" cmH2O");
    newPeep_ = QStringLiteral("new PEEP/CPAP: ") + fixedPointText(newPeep, 1, NumberCulture::Current) +
               QStringLiteral(" cmH2O");
    // Zero and anything below it count as no PEEP, which lets the panel treat that case
    // separately.
    newPeepIsZero_ = newPeep <= 0.0F;
    Q_EMIT changed();
}

// Accepts the new PEEP. The flag only records the choice here; it takes effect when SpirexBegin or
// SpirexConfirm carries it to the connector, and it is cleared once the maneuver has been
// executed.
void mdlSpirexManager::UpdatePeep() {
    setPeepBlocker_ = false;
    Set_Interactable_Settings_Manuever_Button_Status(true);
    _updatePeepAtEndManeuver = true;
    Q_EMIT changed();
}

void mdlSpirexManager::KeepPeep() {
    setPeepBlocker_ = false;
    Set_Interactable_Settings_Manuever_Button_Status(true);
    _updatePeepAtEndManeuver = false;
    Q_EMIT changed();
}

// Sets the two looks directly, without looking at the simulator status. The next UpdateButtonState
// overwrites them.
void mdlSpirexManager::Set_Interactable_Settings_Manuever_Button_Status(bool active) {
    const SpirexButtonLook look = active ? SpirexButtonLook::Enabled : SpirexButtonLook::Disabled;
    setLook(Maneuver, look);
    setLook(Settings, look);
    Q_EMIT changed();
}

// --- Curve type ------------------------------------------------------------------------------------------

void mdlSpirexManager::SelectCurveType() {
    // The type can be chosen only for a stored run and with no cursor selected, so the curve does
    // not change under a cursor that is being moved.
    if (SpirexCurveDisplay == nullptr || SpirexCurveDisplay->state() != mdlDisplayState::STORED ||
        _selectedCursor != 0) {
        return;
    }
    curveTypeBlocker_ = true;
    Q_EMIT changed();
    sendNavigation(QStringLiteral("CurveType"));
}

// Takes the answer of the type chooser. A negative index closes the chooser and keeps the current
// type. Otherwise the graph is updated first and then the results, which are shown or hidden by
// type.
void mdlSpirexManager::SetCurveType(int index) {
    curveTypeBlocker_ = false;
    if (index >= 0) {
        CurveType = static_cast<mdlSpirexCurveType>(index);
        if (SpirexCurveDisplay != nullptr) {
            SpirexCurveDisplay->UpdateCurves();
        }
        RefreshLIP_UIP_PDR(false);
        RefreshVPeep(false);
    }
    Q_EMIT changed();
}

void mdlSpirexManager::SetCurveType(mdlSpirexCurveType type) {
    CurveType = type;
    if (SpirexCurveDisplay != nullptr) {
        SpirexCurveDisplay->UpdateCurves();
    }
    Q_EMIT changed();
}

// Changes the type and signals it without touching the graph, unlike the two SetCurveType methods.
// An unchanged value emits nothing, so a two-way binding cannot go round in circles.
void mdlSpirexManager::setCurveTypeValue(int value) {
    if (value == static_cast<int>(CurveType)) {
        return;
    }
    CurveType = static_cast<mdlSpirexCurveType>(value);
    Q_EMIT changed();
}

// --- Button looks and the maneuver time ------------------------------------------------------------------

void mdlSpirexManager::setLook(int index, SpirexButtonLook look) {
    looks_[static_cast<std::size_t>(index)] = look;
}

// Derives the button looks from the state, so call it after the flags, the run list or the
// selected cursor have changed. A busy maneuver overrides everything: the maneuver button turns
// active, as it now stops the run, and the others are disabled.
void mdlSpirexManager::UpdateButtonState() {
    if (isBusy()) {
        for (int index : {Last, Next, Cursor1, Cursor2, Reference, Settings}) {
            setLook(index, SpirexButtonLook::Disabled);
        }
        setLook(Maneuver, SpirexButtonLook::Active);
        Q_EMIT changed();
        return;
    }
    if (SavedSpirexRunList.empty()) {
        for (int index : {Last, Next, Cursor1, Cursor2}) {
            setLook(index, SpirexButtonLook::Disabled);
        }
    } else {
        setLook(Last, SpirexButtonLook::Enabled);
        setLook(Next, SpirexButtonLook::Enabled);
        if (_selectedCursor == 0) {
            setLook(Cursor1, SpirexButtonLook::Enabled);
            setLook(Cursor2, SpirexButtonLook::Enabled);
        } else if (_selectedCursor == 1) {
            setLook(Cursor1, SpirexButtonLook::Active);
            setLook(Cursor2, SpirexButtonLook::Enabled);
        } else if (_selectedCursor == 2) {
            setLook(Cursor1, SpirexButtonLook::Enabled);
            setLook(Cursor2, SpirexButtonLook::Active);
        }
        // The blocker follows the selection: it is up as long as one of the cursors is being
        // moved.
        cursorBlocker_ = _selectedCursor != 0;
    }
    setLook(Reference, _referenceToggled ? SpirexButtonLook::Active : SpirexButtonLook::Enabled);
    setLook(Settings, SpirexButtonLook::Enabled);
    // A missing connector counts as standby, since no maneuver could be started without one.
    const bool standby = connector_ == nullptr || connector_->SimulatorStatus == mdlSimulatorStatus::Standby;
    setLook(Maneuver, standby ? SpirexButtonLook::Disabled : SpirexButtonLook::Enabled);
    Q_EMIT changed();
}

// The whole run as the trainee waits for it: the sweep and the waits around it, which follow the
// patient's time constant.
void mdlSpirexManager::UpdateManeuverTime() {
    const float ramp = setting(Type::Ramp_speed);
    const float top = setting(Type::Ptop);
    // The way up, the pause and the way down to End_PEEP. With Pstart 0, Ptop 40, End_PEEP 5, a
    // ramp of 5 and a pause of 2 this gives 40/5 + 2 + 35/5 = 17 seconds, before the wait time is
    // added. The test for a positive ramp prevents a division by zero; without a ramp only the
    // pause counts.
    const float sweep = ramp > 0.0F ? (top - setting(Type::Pstart)) / ramp + setting(Type::Tpause) +
                                          (top - setting(Type::End_PEEP)) / ramp
                                    : setting(Type::Tpause);
    const float seconds = sweep + (connector_ != nullptr ? connector_->GetSpirexWaitTime() : 0.0F);
    maneuverTime_ = fixedPointText(seconds, 0, NumberCulture::Current);
    Q_EMIT changed();
}

// Takes down all blockers at once, for when the screen is hidden or the simulator goes to standby
// and an open question can no longer be answered.
void mdlSpirexManager::hideClickBlockers() {
    cursorBlocker_ = false;
    curveTypeBlocker_ = false;
    setPeepBlocker_ = false;
    settingsBlocker_ = false;
    startStopBlocker_ = false;
    Q_EMIT changed();
}

void mdlSpirexManager::ShowSettingsClickBlocker(bool shown) {
    settingsBlocker_ = shown;
    Q_EMIT changed();
}

void mdlSpirexManager::ShowStartStopClickBlocker(bool shown) {
    startStopBlocker_ = shown;
    Q_EMIT changed();
}

// --- Connector handlers ----------------------------------------------------------------------------------

void mdlSpirexManager::OnVentilatorManeuver(mdlVentilatorManeuver maneuver, bool data) {
    Q_UNUSED(data)
    if (maneuver == mdlVentilatorManeuver::SpirexMidPoint) {
        SetMidPoint();
    } else if (maneuver == mdlVentilatorManeuver::SpirexManeuverExecuted) {
        // Recording ends before the finished run is handled, so that later samples no longer reach
        // the live curves.
        recording_ = false;
        if (connector_ != nullptr) {
            connector_->SelectedVentilatorManeuver = mdlVentilatorManeuver::None;
        }
        if (SpirexCurveDisplay != nullptr) {
            SpirexCurveDisplay->SpirexStopManeuver();
        } else {
            // Without a display the manager stores the run itself, so results are kept even when
            // no graph exists.
            TakeSpirexSnapshot();
        }
        // The PEEP choice is valid for one maneuver; the next one has to ask again.
        _updatePeepAtEndManeuver = false;
        _maneuverStarted = false;
        _requestedStart = false;
        RefreshLIP_UIP_PDR(false);
        RefreshVPeep(false);
    } else if (maneuver == mdlVentilatorManeuver::SpirexManeuverStarted && _requestedStart) {
        // Reached only for a start that this screen requested; other starts leave its curves
        // alone. The old samples go before recording begins, otherwise the new run would be
        // appended to the last one.
        clearLiveCurves();
        recording_ = true;
        if (SpirexCurveDisplay != nullptr) {
            SpirexCurveDisplay->SpirexStartManeuver();
        }
        RefreshLimbValues(-1, -1, -1, -1, -1, -1, true);
        _maneuverStarted = true;
        _requestedStart = false;
        RefreshLIP_UIP_PDR(true);
        RefreshVPeep(true);
    }
    RefreshCurveDates();
    // Runs for every maneuver event and last, because the looks depend on the flags set above.
    UpdateButtonState();
}

void mdlSpirexManager::OnSimulatorEvent(mdlSimulatorEventType event) {
    if (event == mdlSimulatorEventType::NewSample) {
        // Samples arrive during normal ventilation too; recording_ limits the live curves to the
        // span between start and end of a maneuver.
        if (recording_) {
            sampleLiveCurves();
        }
    } else if (event == mdlSimulatorEventType::StartSimulation) {
        UpdateButtonState();
    } else if (event == mdlSimulatorEventType::StandbySimulation) {
        UpdateButtonState();
        hideClickBlockers();
    }
}

void mdlSpirexManager::OnVentilatorParameterChange(mdlVentilatorParameterType type) {
    // PEEP raises the revision, as its displayed value changes, but does not lead to a new
    // maneuver time below.
    if (isManeuverSetting(type) || type == Type::PEEP) {
        ++settingsRevision_;
        Q_EMIT changed();
    }
    // The displayed time stays as it was while a maneuver is running, even if one of its settings
    // changes.
    if (!isBusy() && isManeuverSetting(type)) {
        UpdateManeuverTime();
    }
}

void mdlSpirexManager::OnSpirexParameterChange(mdlSpirexParameter parameter) {
    if (parameter == mdlSpirexParameter::Maneuvertime) {
        UpdateManeuverTime();
    }
}

void mdlSpirexManager::OnVentilatorModeChange(VentModeID mode) {
    if (SpirexMenuButton.isNull() || connector_ == nullptr) {
        return;
    }
    const bool backup = connector_->IsModeCurrentApneaBackup(mode);
    SpirexMenuButton->setProperty("interactable", !backup);
    if (backup) {
        AbortManeuver();
        // This must follow AbortManeuver, which calls UpdateButtonState and could enable the
        // button again.
        setLook(Maneuver, SpirexButtonLook::Disabled);
    } else {
        setLook(Maneuver, SpirexButtonLook::Enabled);
    }
    Q_EMIT changed();
}

bool mdlSpirexManager::isDisplayView(platform::NavigationView* view) const {
    for (const QVariant& entry : SpirexDisplayViews) {
        if (platform::NavigationView::of(entry.value<QObject*>()) == view) {
            return true;
        }
    }
    return false;
}

void mdlSpirexManager::OnUIViewMessage(platform::NavigationView* view, bool shown) {
    // Hiding one of the screen's own views ends a running maneuver, so it does not go on unseen.
    // Messages about other views, and about views being shown, are ignored.
    if (!shown && isDisplayView(view)) {
        AbortManeuver();
        hideClickBlockers();
    }
}

// --- Live curves -----------------------------------------------------------------------------------------

void mdlSpirexManager::clearLiveCurves() {
    for (SpirexCurve& curve : live_) {
        curve.Values.clear();
    }
}

void mdlSpirexManager::sampleLiveCurves() {
    // Frozen waveforms block the maneuver's live curve too: the run then has no mid point of its own.
    if (connector_ == nullptr || (!CurveManager.isNull() && CurveManager->property("frozen").toBool())) {
        return;
    }
    for (std::size_t i = 0; i < LiveChannels.size(); ++i) {
        // One value per channel goes in for each sample, which keeps the six curves equally long;
        // the same index means the same moment in all of them.
        live_[i].Values.push_back(connector_->GetSpirexValue(LiveChannels[i]));
    }
}

const SpirexCurve& mdlSpirexManager::liveCurve(VentCurveID channel) const {
    return live_[liveIndex(channel)];
}

void mdlSpirexManager::SetMidPoint() {
    if (SpirexCurveDisplay != nullptr) {
        SpirexCurveDisplay->SetMidPoint();
    }
}

// --- Runs ------------------------------------------------------------------------------------------------

const mdlSavedSpirexRun* mdlSpirexManager::selectedRun() const {
    if (_selectedCurveIndex < 0 || _selectedCurveIndex >= runCount()) {
        return nullptr;
    }
    return &SavedSpirexRunList[static_cast<std::size_t>(_selectedCurveIndex)];
}

int mdlSpirexManager::GetEpochInt() const {
    const QDateTime now = platform::loopNow(loop_, "The pressure-volume tool");
    // Seconds to the local clock time, counted as if it were UTC.
    const QDateTime local = now.toLocalTime();
    // The local date and time are relabelled as UTC. A run at 14:30 in a zone two hours ahead is
    // stored as 14:30 UTC, not 12:30, and GetDateFromEpochInt, which reads the number as UTC,
    // gives 14:30 back without knowing the zone.
    const QDateTime asUtc(local.date(), local.time(), Qt::UTC);
    return static_cast<int>(asUtc.toSecsSinceEpoch());
}

QDateTime mdlSpirexManager::GetDateFromEpochInt(int epoch) {
    return QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC);
}

// Builds a complete run from the connector's recorded channels, the display's stats and the
// calculated results, appends it and selects it. The cursors, dates and result texts are refreshed
// afterwards because they read the selected run.
void mdlSpirexManager::TakeSpirexSnapshot() {
    mdlSavedSpirexRun run;
    run.EpochTime = GetEpochInt();
    // Copies the live curve for its description and then replaces its values with the connector's
    // recording. The stored samples therefore do not depend on what the screen sampled, for
    // instance while the waveforms were frozen.
    const auto recorded = [this](VentCurveID channel) {
        SpirexCurve curve = liveCurve(channel);
        curve.Values = connector_ != nullptr ? connector_->GetSpirexSnapshot(channel) : std::vector<float>{};
        return curve;
    };
    run.Buffer_PAW = recorded(VentCurveID::Paw);
    run.Buffer_VOL = recorded(VentCurveID::Volume);
    run.CurveStats = SpirexCurveDisplay != nullptr ? SpirexCurveDisplay->stats() : mdlSavedCurveStats{};
    // A run aborted in the wait before its ramp has no samples: its mid point cannot lie beyond them.
    run.CurveStats.MidPoint = std::clamp(run.CurveStats.MidPoint, 0, run.sampleCount());
    const std::array<float, 4> results =
        connector_ != nullptr ? connector_->CalculateSpirexParameters() : std::array<float, 4>{};
    // The results are kept whatever curve type is shown; the curves handed to the graph mask them.
    run.CurveStats.LIP = results[0];
    run.CurveStats.UIP = results[1];
    run.CurveStats.PDR = results[2];
    run.CurveStats.Vpeep = results[3];
    run.CurveStats.Ptop = static_cast<int>(setting(Type::Ptop));
    run.Buffer_FLO = recorded(VentCurveID::Flow);
    run.Buffer_PES = recorded(VentCurveID::Peso);
    run.Buffer_PTR = recorded(VentCurveID::Ptp);
    run.Buffer_DV = recorded(VentCurveID::DV);
    SavedSpirexRunList.push_back(std::move(run));
    // The new run sits at the end of the list. It must be selected before ResetCursors, which
    // places the cursors by the selected run's own results.
    _selectedCurveIndex = runCount() - 1;
    ResetCursors();
    RefreshCurveDates();
    UpdateRefNumberText();
    RefreshLIP_UIP_PDR(false);
    RefreshVPeep(false);
}

void mdlSpirexManager::GetSavedCurves(SpirexCurve& horizontal, SpirexCurve& vertical, SpirexCurve& dv,
                                      mdlSavedCurveStats& stats) const {
    const mdlSavedSpirexRun* run = selectedRun();
    if (run == nullptr) {
        // Without a selected run the caller's curves and stats stay as they were.
        return;
    }
    const auto [h, v] = run->GetBufferBySelectedCurveType(CurveType);
    if (h != nullptr && v != nullptr) {
        horizontal = *h;
        vertical = *v;
    }
    dv = run->Buffer_DV;
    stats = run->CurveStats;
    // The stats are a copy, so the current type and the masking below do not touch the stored run.
    // After a change back to a pressure-volume type the real results are handed out again.
    stats.CurveType = CurveType;
    if (!showsInflectionPoints(CurveType)) {
        stats.LIP = -1.0F;
        stats.UIP = -1.0F;
        stats.PDR = -1.0F;
    }
}

// Moves the selection and stops at both ends. With three runs and index 2, a step of 1 gives 3 and
// is set back to 2. An empty list ends at index 0, for which selectedRun still returns null.
void mdlSpirexManager::ChangeCurveIndex(int value) {
    int index = _selectedCurveIndex + value;
    if (SavedSpirexRunList.empty() || index < 0) {
        index = 0;
    } else if (index > runCount() - 1) {
        index = runCount() - 1;
    }
    _selectedCurveIndex = index;
    UpdateRefNumberText();
}

// The order matters: the new index first, then the graph, then the cursors, whose positions are
// reported to the display and belong to the new run.
void mdlSpirexManager::OnNextArrowButtonClick() {
    ChangeCurveIndex(1);
    if (SpirexCurveDisplay != nullptr) {
        SpirexCurveDisplay->UpdateCurves();
    }
    RefreshCurveDates();
    ResetCursors();
    RefreshLIP_UIP_PDR(false);
    RefreshVPeep(false);
}

void mdlSpirexManager::OnLastArrowButtonClick() {
    ChangeCurveIndex(-1);
    if (SpirexCurveDisplay != nullptr) {
        SpirexCurveDisplay->UpdateCurves();
    }
    RefreshCurveDates();
    ResetCursors();
    RefreshLIP_UIP_PDR(false);
    RefreshVPeep(false);
}

// Shows the position counted from 1, so index 1 of three runs reads "2/3".
void mdlSpirexManager::UpdateRefNumberText() {
    refNumber_ = SavedSpirexRunList.empty() ? QStringLiteral("---")
                                            : QString::number(_selectedCurveIndex + 1) + QLatin1Char('/') +
                                                  QString::number(runCount());
    Q_EMIT changed();
}

void mdlSpirexManager::OnReferenceButtonClick() {
    _referenceToggled = !_referenceToggled;
    // Remembers the run selected at this moment. New runs are appended at the end, so the index
    // still means the same run later; -1 makes the reference date empty.
    _referenceCurveIndex = _referenceToggled ? _selectedCurveIndex : -1;
    RefreshCurveDates();
    UpdateButtonState();
}

void mdlSpirexManager::RefreshCurveDates() {
    const auto texts = [this](int index) {
        if (index < 0 || index >= runCount()) {
            return QStringList{};
        }
        const QDateTime time =
            GetDateFromEpochInt(SavedSpirexRunList[static_cast<std::size_t>(index)].EpochTime);
        // Date, time and the run's number counted from 1. An index outside the list gives an empty
        // list instead of three texts.
        return QStringList{time.toString(QStringLiteral("yyyy-MM-dd")),
                           time.toString(QStringLiteral("HH:mm:ss")), QString::number(index + 1)};
    };
    curveDate_ = texts(_selectedCurveIndex);
    refCurveDate_ = texts(_referenceCurveIndex);
    Q_EMIT changed();
}

// --- Cursors ---------------------------------------------------------------------------------------------

void mdlSpirexManager::OnCursor1ButtonClick() {
    // A second click on the same button releases the cursor, and a click on the other button
    // switches over directly, so at most one cursor is selected.
    _selectedCursor = _selectedCursor == 1 ? 0 : 1;
    UpdateButtonState();
}

void mdlSpirexManager::OnCursor2ButtonClick() {
    _selectedCursor = _selectedCursor == 2 ? 0 : 2;
    UpdateButtonState();
}

mdlSpirexCurveType mdlSpirexManager::GetCurrentCurveType() const {
    if (CurveType == mdlSpirexCurveType::PES_VOL) {
        return mdlSpirexCurveType::PTR_VOL;
    }
    if (CurveType == mdlSpirexCurveType::PTR_VOL) {
        return mdlSpirexCurveType::PES_VOL;
    }
    return CurveType;
}

// Moves a cursor by samples while keeping cursor 1 at or below cursor 2. Any cursor number other
// than 1 is taken as cursor 2.
void mdlSpirexManager::MoveCursor(int cursor, int increment) {
    const mdlSavedSpirexRun* run = selectedRun();
    if (run == nullptr) {
        return;
    }
    const SpirexCurve* h = run->GetBufferBySelectedCurveType(GetCurrentCurveType()).first;
    const std::vector<float>& values = h != nullptr ? h->Values : run->Buffer_PAW.Values;
    const int n = static_cast<int>(values.size());
    const int mid = run->CurveStats.MidPoint;
    const int upper = spirexcursor::upperLimit(n, mid, spirexcursor::isReversed(values, mid));
    if (cursor == 1) {
        // With cursor 1 at 10 and cursor 2 at 12, a step of 3 gives 13 and is held at 12. The
        // inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
        _cursor1Index = std::clamp(_cursor1Index + increment, 0, std::max(_cursor2Index, 0));
        if (SpirexCurveDisplay != nullptr) {
            SpirexCurveDisplay->OnSpirexCursorMoved(1, _cursor1Index);
        }
    } else {
        // Cursor 1 is applied last and so wins over the upper limit. With cursor 1 at 100 and
        // cursor 2 at 101, a step of -3 gives 98 and is lifted to 100.
        _cursor2Index = std::max(std::min(_cursor2Index + increment, upper), _cursor1Index);
        if (SpirexCurveDisplay != nullptr) {
            SpirexCurveDisplay->OnSpirexCursorMoved(2, _cursor2Index);
        }
    }
    Q_EMIT changed();
}

// Places a cursor at an absolute sample index under the same ordering rule: cursor 1 stays between
// 0 and cursor 2, and cursor 2 does not go below cursor 1.
void mdlSpirexManager::MoveCursorTo(int cursor, int newIndex) {
    const mdlSavedSpirexRun* run = selectedRun();
    if (run == nullptr) {
        return;
    }
    if (cursor == 1) {
        _cursor1Index = newIndex < 0 ? 0 : std::min(newIndex, _cursor2Index);
        if (SpirexCurveDisplay != nullptr) {
            SpirexCurveDisplay->OnSpirexCursorMoved(1, _cursor1Index);
        }
    } else {
        const SpirexCurve* h = run->GetBufferBySelectedCurveType(GetCurrentCurveType()).first;
        const std::vector<float>& values = h != nullptr ? h->Values : run->Buffer_PAW.Values;
        const int mid = run->CurveStats.MidPoint;
        const int upper = mid < 0 ? run->sampleCount()
                                  : spirexcursor::upperLimit(static_cast<int>(values.size()), mid,
                                                             spirexcursor::isReversed(values, mid));
        _cursor2Index = newIndex < _cursor1Index ? _cursor1Index : std::min(newIndex, upper);
        if (SpirexCurveDisplay != nullptr) {
            SpirexCurveDisplay->OnSpirexCursorMoved(2, _cursor2Index);
        }
    }
    Q_EMIT changed();
}

void mdlSpirexManager::MoveCursorToValue(float xValue) {
    const mdlSavedSpirexRun* run = selectedRun();
    if (run == nullptr || _selectedCursor <= 0) {
        return;
    }
    // Oesophageal and transpulmonary curves take no pointer placement; the keys still move the cursors.
    if (CurveType == mdlSpirexCurveType::PES_VOL || CurveType == mdlSpirexCurveType::PTR_VOL) {
        return;
    }
    // Looks up the sample index in the airway pressure curve for the given value. If none is
    // found, the cursor stays where it is.
    const std::optional<int> index =
        spirexcursor::indexForValue(run->Buffer_PAW.Values, run->CurveStats.MidPoint, xValue);
    if (index.has_value()) {
        MoveCursorTo(_selectedCursor, *index);
    }
}

// Gives both cursors a starting position for the selected run: a positive UIP or LIP is looked up
// as a pressure, otherwise an index is derived from the run itself. No cursor remains selected
// afterwards.
void mdlSpirexManager::ResetCursors() {
    const mdlSavedSpirexRun* run = selectedRun();
    if (run == nullptr) {
        return;
    }
    const int n = run->sampleCount();
    const int mid = run->CurveStats.MidPoint;
    if (run->CurveStats.UIP > 0.0F) {
        // MoveCursorToValue acts on the selected cursor and returns early without one, hence the
        // selection for the length of this call. Cursor 2 is handled before cursor 1, because
        // cursor 1 is limited by cursor 2's index.
        _selectedCursor = 2;
        MoveCursorToValue(run->CurveStats.UIP);
        _selectedCursor = 0;
    } else {
        // The larger of the two parts around the mid point. With 500 samples and a mid point of
        // 200 this is max(300, 200) = 300, and with a mid point of 300 it is max(200, 300) = 300.
        // A negative mid point means there is none, and the last sample is taken.
        _cursor2Index = mid < 0 ? n - 1 : std::max(n - mid, mid);
    }
    if (run->CurveStats.LIP > 0.0F) {
        _selectedCursor = 1;
        MoveCursorToValue(run->CurveStats.LIP);
        _selectedCursor = 0;
    } else {
        _cursor1Index = 0;
    }
    _selectedCursor = 0;
    if (SpirexCurveDisplay != nullptr) {
        SpirexCurveDisplay->OnSpirexCursorMoved(1, _cursor1Index);
        SpirexCurveDisplay->OnSpirexCursorMoved(2, _cursor2Index);
    }
    Q_EMIT changed();
}

// Expects input_ to be set, which handleInput has checked. The keys count only while the wheel is
// at rest.
void mdlSpirexManager::moveSelectedCursorByKeys() {
    const double wheel = input_->wheel();
    if (wheel == 0.0) {
        const bool shift = input_->isKeyHeld(platform::KeyCode::Shift);
        const bool control = input_->isKeyHeld(platform::KeyCode::Control);
        // Samples per frame while an arrow key is held: 3 with Shift, 1 with Control for fine
        // placement, otherwise 2. Shift wins if both are held.
        const int step = shift ? 3 : (control ? 1 : 2);
        if (input_->isKeyHeld(platform::KeyCode::Left)) {
            MoveCursor(_selectedCursor, -step);
        }
        if (input_->isKeyHeld(platform::KeyCode::Right)) {
            MoveCursor(_selectedCursor, step);
        }
    } else if (wheel > 0.01) {
        MoveCursor(_selectedCursor, 1);
    } else if (wheel < -0.01) {
        MoveCursor(_selectedCursor, -1);
    }
}

// Does nothing until a cursor is selected and a run exists. The keys come first and the pointer
// second, so a held pointer inside the graph has the last word on the cursor's position.
void mdlSpirexManager::handleInput() {
    if (_selectedCursor <= 0 || input_ == nullptr || selectedRun() == nullptr) {
        return;
    }
    moveSelectedCursorByKeys();
    if (!input_->isButtonHeld(platform::Input::LeftButton) || SpirexCurveDisplay == nullptr ||
        SpirexCurveDisplay->window() == nullptr) {
        return;
    }
    // The pointer (the first touch, or the mouse), mapped into the graph's own coordinates.
    const QPointF screen =
        input_->touchCount() > 0 ? input_->touches().front().position : input_->pointerPosition();
    const QPointF window = platform::screenToWindow(screen, SpirexCurveDisplay->window()->height());
    const QPointF local = SpirexCurveDisplay->mapFromScene(window);
    // A press outside the graph, such as on a button, must not drag the cursor along.
    if (!SpirexCurveDisplay->contains(local)) {
        return;
    }
    MoveCursorToValue(static_cast<float>(SpirexCurveDisplay->GetHorizontalBufferValueByItemX(local.x())));
}

// --- Readouts and results --------------------------------------------------------------------------------

void mdlSpirexManager::RefreshLimbValues(int inf1, int def1, int inf2, int def2, int dv1, int dv2,
                                         bool reset) {
    using spirexcursor::valueAt;
    const QString pressureCaption = text(static_cast<int>(LanguageID::ID_CurveCaptionPressure));
    if (reset) {
        dvValuesShown_ = false;
        compliancesShown_ = true;
        horizontalCaption_ = pressureCaption;
        limbUnit_ = text(static_cast<int>(LanguageID::ID_CurveUnitVolume));
        readouts_ = dashes(10);
        Q_EMIT changed();
        return;
    }
    const mdlSavedSpirexRun* run = selectedRun();
    if (run == nullptr) {
        readouts_ = dashes(10);
        Q_EMIT changed();
        return;
    }
    const auto [horizontal, vertical] = run->GetBufferBySelectedCurveType(CurveType);
    if (horizontal == nullptr || vertical == nullptr) {
        readouts_ = dashes(10);
        Q_EMIT changed();
        return;
    }
    const std::vector<float>& v = vertical->Values;
    const std::vector<float>& p = horizontal->Values;
    const float vi1 = valueAt(v, inf1);
    const float vi2 = valueAt(v, inf2);
    const float vd1 = valueAt(v, def1);
    const float vd2 = valueAt(v, def2);
    float p1 = valueAt(p, inf1);
    float p2 = valueAt(p, inf2);
    // If the inflation limb has no pressure at the cursor, the deflation limb supplies it, so the
    // pressure is still shown where only one limb reaches.
    if (p1 <= INVALID_VALUE) {
        p1 = valueAt(p, def1);
    }
    if (p2 <= INVALID_VALUE) {
        p2 = valueAt(p, def2);
    }
    float d1 = INVALID_VALUE;
    float d2 = INVALID_VALUE;
    // The previous compliance texts are carried over, since the flow type calculates none and
    // hides them through compliancesShown_.
    QString compliance1 = readouts_.value(8);
    QString compliance2 = readouts_.value(9);
    switch (CurveType) {
    case mdlSpirexCurveType::PAW_VOL_DV:
        d1 = valueAt(run->Buffer_DV.Values, dv1);
        d2 = valueAt(run->Buffer_DV.Values, dv2);
        // The difference type shows everything the plain type shows, and its two differences on
        // top; for the other types d1 and d2 stay invalid.
        [[fallthrough]];
    case mdlSpirexCurveType::PAW_VOL:
        dvValuesShown_ = CurveType == mdlSpirexCurveType::PAW_VOL_DV;
        compliancesShown_ = true;
        // Both compliances use the same pressure pair, first with the inflation volumes and then
        // with the deflation volumes.
        compliance1 = spirexcursor::complianceText(vi1, vi2, p1, p2);
        compliance2 = spirexcursor::complianceText(vd1, vd2, p1, p2);
        horizontalCaption_ = pressureCaption;
        limbUnit_ = text(static_cast<int>(LanguageID::ID_CurveUnitVolume));
        break;
    case mdlSpirexCurveType::PAW_FLO:
        dvValuesShown_ = false;
        compliancesShown_ = false;
        horizontalCaption_ = pressureCaption;
        limbUnit_ = text(static_cast<int>(LanguageID::ID_CurveUnitFlow));
        break;
    case mdlSpirexCurveType::PES_VOL:
    case mdlSpirexCurveType::PTR_VOL:
        dvValuesShown_ = false;
        compliancesShown_ = true;
        compliance1 = spirexcursor::complianceText(vi1, vi2, p1, p2);
        compliance2 = spirexcursor::complianceText(vd1, vd2, p1, p2);
        horizontalCaption_ = QStringLiteral("Missing");
        limbUnit_ = text(static_cast<int>(LanguageID::ID_CurveUnitVolume));
        break;
    default:
        readouts_ = dashes(10);
        Q_EMIT changed();
        return;
    }
    using spirexcursor::readoutText;
    readouts_ = {readoutText(p1),  readoutText(p2), readoutText(vi1), readoutText(vi2), readoutText(vd1),
                 readoutText(vd2), readoutText(d1), readoutText(d2),  compliance1,      compliance2};
    Q_EMIT changed();
}

void mdlSpirexManager::RefreshLIP_UIP_PDR(bool reset) {
    const mdlSavedSpirexRun* run = selectedRun();
    if (reset || run == nullptr) {
        inflectionShown_ = true;
        results_[0] = results_[1] = results_[2] = QStringLiteral("---");
    } else if (!showsInflectionPoints(CurveType)) {
        // The fields are only hidden here and keep their old texts; a return to a type with
        // inflection points rewrites them from the run.
        inflectionShown_ = false;
    } else {
        inflectionShown_ = true;
        results_[0] = spirexcursor::resultText(run->CurveStats.LIP);
        results_[1] = spirexcursor::resultText(run->CurveStats.UIP);
        results_[2] = spirexcursor::resultText(run->CurveStats.PDR);
    }
    Q_EMIT changed();
}

void mdlSpirexManager::RefreshVPeep(bool reset) {
    const mdlSavedSpirexRun* run = selectedRun();
    if (reset || run == nullptr) {
        vpeepShown_ = true;
        // Index 3 belongs to Vpeep alone, and RefreshLIP_UIP_PDR writes 0 to 2, so either can be
        // refreshed without disturbing the other.
        results_[3] = QStringLiteral("---");
    } else {
        vpeepShown_ = CurveType == mdlSpirexCurveType::PAW_VOL ||
                      CurveType == mdlSpirexCurveType::PAW_VOL_DV ||
                      CurveType == mdlSpirexCurveType::PAW_FLO || CurveType == mdlSpirexCurveType::PES_VOL ||
                      CurveType == mdlSpirexCurveType::PTR_VOL;
        results_[3] = spirexcursor::readoutText(run->CurveStats.Vpeep);
    }
    Q_EMIT changed();
}

void mdlSpirexManager::RefreshLabels(bool reset) {
    RefreshLIP_UIP_PDR(reset);
    RefreshVPeep(reset);
}

// --- Helpers ---------------------------------------------------------------------------------------------

float mdlSpirexManager::setting(mdlVentilatorParameterType type) const {
    // Without a connector every setting reads 0: the ramp is then 0 and the maneuver time becomes
    // 0, and CheckPeep sees two equal values and asks nothing.
    return connector_ != nullptr ? connector_->GetVentilatorParameterValue(type) : 0.0F;
}

QString mdlSpirexManager::text(int languageId) const {
    return connector_ != nullptr ? connector_->GetTranslatedText(languageId) : QString{};
}

QString mdlSpirexManager::settingText(const QString& name) const {
    return connector_ != nullptr ? connector_->parameterText(name) : QString{};
}

// Changes a setting, given by its enum name, by direction times its resolution. An unknown name or
// a missing connector changes nothing.
void mdlSpirexManager::stepSetting(const QString& name, int direction) {
    const auto type = enumFromName<Type>(name.toStdString());
    if (!type.has_value() || connector_ == nullptr) {
        return;
    }
    const float value = connector_->GetVentilatorParameterValue(*type);
    // The resolution is queried for the current value, so the step can differ between ranges of
    // the same setting.
    const float step = connector_->GetVentilatorParameterResolutionValue(*type, value);
    // A step past a limit lands on the limit: 9.5 plus 1 with a maximum of 10 gives 10. From there
    // another step up equals the old value, and nothing is sent to the connector.
    const float next = std::clamp(value + static_cast<float>(direction) * step,
                                  connector_->GetVentilatorParameterMinValue(*type),
                                  connector_->GetVentilatorParameterMaxValue(*type));
    if (next != value) {
        connector_->SetVentilatorParameterValue(*type, next);
    }
    Q_EMIT changed();
}

void mdlSpirexManager::sendNavigation(const QString& name) {
    // Prefers the injected channel and falls back to the current one; if neither exists, the
    // message is dropped.
    platform::NavigationChannel* channel =
        navigation_ != nullptr ? navigation_ : platform::NavigationChannel::current();
    if (channel != nullptr) {
        channel->send(name);
    }
}

} // namespace pneumora
