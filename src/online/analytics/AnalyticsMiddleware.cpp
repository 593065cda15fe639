/*
 * Watches the actions passing through the store and turns chosen ones into usage events. An action
 * first runs through the rest of the chain; Report then reads the updated state and hands at most
 * one event to the dispatcher, stamped with the session id and the current time. A timer has the
 * dispatcher flush at intervals. After Dispose, actions are still passed on but no longer
 * reported.
 */
#include "AnalyticsMiddleware.h"

#include "AnalyticsInfo.h"
#include "AnalyticsLog.h"
#include "MainStore.h"
#include "mdlPneumoraManager.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace pneumora {

namespace {

QString osFamily() {
#if defined(Q_OS_MACOS)
    return QStringLiteral("MacOSX");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QStringLiteral("Other");
#endif
}

// The device and version chosen for the run, as they are when the action finishes.
QString selectedVentilatorName() {
    // Without a manager the event still gets a device name, that of a fixed default, so the field
    // is not left empty.
    const mdlPneumoraManager* manager = mdlPneumoraManager::Instance();
    return manager != nullptr ? manager->selectedVentilatorName()
                              : QString::fromLatin1(enumName(mdlVentilatorId::Z9));
}

QString selectedSoftwareVersionName() {
    const mdlPneumoraManager* manager = mdlPneumoraManager::Instance();
    return manager != nullptr ? manager->selectedSoftwareVersionName()
                              : QString::fromLatin1(enumName(mdlVentilatorSoftwareVersion::None));
}

// The four preference events, named by the action's offset from the first.
const std::array<const char*, 4> kPreferenceEvents = {
    "preferences_application_initialized", "preferences_ventilator_initialized",
    "preferences_application_changed", "preferences_ventilator_changed"};

} // namespace

AnalyticsMiddleware::AnalyticsMiddleware(QString sessionId, const AnalyticsInfo& analyticsInfo,
                                         std::shared_ptr<IAsyncTimer> timer,
                                         std::shared_ptr<IAnalyticsDispatcher> dispatcher,
                                         QString buildVersion)
    : _analyticsInfo(analyticsInfo)
    , _sessionId(std::move(sessionId))
    , _dispatcher(std::move(dispatcher))
    , _timer(std::move(timer))
    , _buildVersion(std::move(buildVersion)) {
    // Sent before the timer starts, so the session's first event is already with the dispatcher
    // when the first flush comes.
    SendSessionStartedEventAsync();
    // Both signals are subscribed before Start, so a Started raised inside that call is not
    // missed. They share one handler, which makes the start of the timer a flush as well.
    _timer->Started.subscribe(this, &AnalyticsMiddleware::OnTimerElapsed);
    _timer->Elapsed.subscribe(this, &AnalyticsMiddleware::OnTimerElapsed);
    _timer->Start();
}

AnalyticsMiddleware::~AnalyticsMiddleware() {
    Dispose();
}

void AnalyticsMiddleware::Dispose() {
    // The destructor calls this again after an explicit Dispose; the flag makes the second call do
    // nothing.
    if (_disposed) {
        return;
    }
    _disposed = true;
    // The timer is shared and may outlive this object, so it must hold no handler that points
    // here. The dispatcher is disposed last, when no tick can ask it to flush any more.
    _timer->Stop();
    _timer->Started.unsubscribe(this, &AnalyticsMiddleware::OnTimerElapsed);
    _timer->Elapsed.unsubscribe(this, &AnalyticsMiddleware::OnTimerElapsed);
    _dispatcher->Dispose();
}

void AnalyticsMiddleware::OnTimerElapsed() {
    _dispatcher->Flush();
}

void AnalyticsMiddleware::SendSessionStartedEventAsync() {
    SessionStartedPayload payload;
    payload.installation_id = _analyticsInfo.InstallationId();
    payload.build_version = _buildVersion;
    payload.app_version = QCoreApplication::applicationVersion();
    // The device model is filled with the processor architecture, for example arm64.
    payload.device.model = QSysInfo::currentCpuArchitecture();
    payload.os = {QSysInfo::prettyProductName(), osFamily()};
    EnqueueAnalyticsEvent(QStringLiteral("session_started"), payload);
}

void AnalyticsMiddleware::Enqueue(const QString& eventType, OrderedJson payload) {
    // The time is taken here, after the reducer has run, so a stamp tells when the event was
    // reported and not when the action was dispatched.
    _dispatcher->Dispatch({eventType, _sessionId, analyticsTimestampNow(), std::move(payload)});
    qCInfo(analyticsLog).noquote() << QStringLiteral("AnalyticsMiddleware: ENQUEUED <b>") + eventType +
                                          QStringLiteral("</b>");
}

void AnalyticsMiddleware::Process(MainStore& store, const StateAction& action,
                                  const std::function<void()>& next) {
    // The rest of the chain and the reducer first: nested actions are reported before this one.
    next();
    // Checked after next() because something run inside it may dispose this object, and the
    // dispatcher with it. The state is also fetched only now, so Report sees what the action
    // changed.
    if (!_disposed) {
        Report(*store.State(), action);
    }
}

void AnalyticsMiddleware::Report(const MainState& state, const StateAction& action) {
    using T = StateActionType;
    const auto name = [](const char* text) { return QString::fromLatin1(text); };
    // The payload type asked for in each case must be the one the action was created with; a new
    // case has to match the code that dispatches it.
    switch (action.Type) {
    case T::VentilatorSimulatorStarted:
        EnqueueAnalyticsEvent(name("ventilator_simulator_started"),
                              VentilatorSimulatorStartedPayload{selectedVentilatorName(),
                                                                selectedSoftwareVersionName(),
                                                                state.ActiveVentMode});
        return;
    case T::ConfirmAutoviaMode:
    case T::VirtualViewConfirmButtonPressed:
        // Confirming reports the mode held in the state, whereas the selection below takes it from
        // the action's own payload.
        EnqueueAnalyticsEvent(name("ventilation_mode_changed"),
                              VentilationModePayload{state.SelectedVentMode});
        return;
    case T::UpdateSelectedVentMode:
        EnqueueAnalyticsEvent(name("ventilation_mode_selected"),
                              VentilationModePayload{action.payloadAs<VentModeID>()});
        return;
    case T::UpdateVentilationState:
        // The state already holds the new status. A status other than Running counts as a stop
        // only after ventilation has run once, so an update to standby before the first start
        // reports nothing.
        if (state.VentilationState == VentStatus::Running) {
            EnqueueAnalyticsEvent(name("ventilation_started"), EmptyPayload::Instance);
        } else if (state.HasVentilationOnceStarted) {
            EnqueueAnalyticsEvent(name("ventilation_stopped"), EmptyPayload::Instance);
        }
        return;
    case T::UserTriggeredCircleButtonOnApply: {
        const auto& payload = action.payloadAs<ParameterUpdatedPayload>();
        // One action serves two kinds of parameter edit; the button's mode decides the event name,
        // and the payload has the same form for both.
        EnqueueAnalyticsEvent(name(payload.ButtonEventMode == CircleButtonEventMode::VentilatorParameter
                                       ? "ventilator_parameter_changed"
                                       : "temp_ventilator_parameter_changed"),
                              VentilatorParameterChangedPayload{payload.ParameterType, payload.Value});
        return;
    }
    case T::ShowroomEntered:
        EnqueueAnalyticsEvent(name("showroom_entered"), EmptyPayload::Instance);
        return;
    case T::ShowroomExplorerEntered:
        EnqueueAnalyticsEvent(name("showroom_explorer_entered"),
                              ShowroomExplorerEnteredPayload{selectedVentilatorName()});
        return;
    case T::ShowroomExplorerTooltipTriggered:
        EnqueueAnalyticsEvent(
            name("showroom_explorer_tooltip_triggered"),
            ShowroomExplorerTooltipTriggeredPayload{selectedVentilatorName(), action.payloadAs<QString>()});
        return;
    case T::UserOptedOut:
        EnqueueAnalyticsEvent(name("user_opted_out"), EmptyPayload::Instance);
        // Flushed at once, so that the opt-out does not wait for the next timer tick.
        _dispatcher->Flush();
        return;
    case T::UserOptedIn:
        EnqueueAnalyticsEvent(name("user_opted_in"), EmptyPayload::Instance);
        return;
    case T::ExternalWeblinkTriggered:
        EnqueueAnalyticsEvent(name("external_weblink_triggered"),
                              ExternalWeblinkTriggeredPayload{action.payloadAs<QString>()});
        return;
    case T::PreferencesApplicationInitialized:
    case T::PreferencesVentilatorInitialized:
    case T::PreferencesApplicationChanged:
    case T::PreferencesVentilatorChanged:
        EnqueueAnalyticsEvent(
            name(kPreferenceEvents[static_cast<std::size_t>(
                static_cast<int>(action.Type) - static_cast<int>(T::PreferencesApplicationInitialized))]),
            action.payloadAs<PreferencesPayload>());
        return;
    case T::PatientConditionChanged:
        EnqueueAnalyticsEvent(name("patient_condition_changed"),
                              action.payloadAs<PatientConditionChangedPayload>());
        return;
    // An action without a case of its own is not reported, so a new action type stays out of the
    // analytics until it is added here.
    default:
        return;
    }
}

} // namespace pneumora
