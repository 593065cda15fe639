/*
 * Connects the simulator to a remote session and applies the commands and parameter changes that
 * arrive from it. inject supplies the event bus, the address and the key; after that, button
 * events drive the work. Joining starts RunClientAsync, a coroutine that connects, fetches the
 * stored parameters and then polls, with ReadParameterUpdate applying what was received. Leaving
 * and disabling set flags that the coroutine checks between its steps. A join that goes ahead also
 * takes a new run number, and a routine whose number is no longer _run gives up.
 */
#include "mdlRemoteClient.h"

#include "ApplicationArguments.h"
#include "CredentialStore.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "ModelPropertyType.h"
#include "PopupRequest.h"
#include "ScenarioManager.h"
#include "SettingsStore.h"
#include "SimulationModel.h"
#include "SimulatorManager.h"
#include "WebRequest.h"

#include <QLoggingCategory>

namespace pneumora {

namespace {

Q_LOGGING_CATEGORY(remoteClientLog, "pneumora.remote", QtInfoMsg)

constexpr double kPollSeconds = 2.5;
const QString kRemoteSessionUrlKey = QStringLiteral("RemoteSessionUrl");
const QString kRemoteSessionKeyCredential = QStringLiteral("remoteSessionKey");
constexpr const char* kRemoteSessionKeyEnvironment = "PNEUMORA_REMOTE_SESSION_KEY";

// Takes the value from the next argument or from behind an equals sign. A name that stands last
// without a value gives an empty string, so ReadSettings goes on to the stored setting.
QString optionValue(const QStringList& arguments, const QString& name) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == name && i + 1 < arguments.size()) {
            return arguments[i + 1];
        }
        if (arguments[i].startsWith(name + QLatin1Char('='))) {
            return arguments[i].mid(name.size() + 1);
        }
    }
    return {};
}

} // namespace

mdlRemoteClient::mdlRemoteClient(QObject* parent)
    : platform::Component(parent) {}

mdlRemoteClient::~mdlRemoteClient() = default;

void mdlRemoteClient::inject(platform::Injector& injector) {
    _UIEventManager = &injector.get<EventManager<UIEventType>>();
    // The popup helper needs the event bus, which is not known before injection, so it cannot be
    // made in the constructor.
    _popup = std::make_unique<PopupRequest>(*_UIEventManager);
    ReadSettings(injector);
}

// The command line comes before the stored setting. When no usable address is left, the client is
// not configured, no key is read, and onEnabled hides the button.
void mdlRemoteClient::ReadSettings(platform::Injector& injector) {
    const auto* arguments = injector.find<ApplicationArguments>();
    QString address =
        arguments != nullptr ? optionValue(arguments->values, QStringLiteral("--remote-session")) : QString();
    if (const auto* store = injector.find<platform::SettingsStore>(); address.isEmpty() && store != nullptr) {
        address = store->getString(kRemoteSessionUrlKey);
    }
    _address = QUrl(address);
    if (!address.isEmpty() && !web::isWebAddress(_address)) {
        qCWarning(remoteClientLog)
            << "The remote-session address is not an http or https address; remote sessions are off";
        _address.clear();
    }
    if (_address.isEmpty()) {
        return;
    }
    // The key: the credential store's, else the environment's for this run. None is built in.
    const auto configure = [this](const QString& key) {
        // The environment variable is read only when the given key is empty. _keyPending is
        // cleared after Configure, so a RunClientAsync that waits for it goes on with a configured
        // client.
        _remoteCLient.Configure(_address,
                                key.isEmpty() ? qEnvironmentVariable(kRemoteSessionKeyEnvironment) : key);
        _keyPending = false;
    };
    if (!KeychainCredentialStore::SecretServiceAvailable()) {
        configure({});
        return;
    }
    // Set before Read, so that an answer given during the call is not undone by this line.
    _keyPending = true;
    // configure uses this object, and the answer may come after the object is gone. The guarded
    // pointer is null by then, and the answer is dropped.
    QPointer<mdlRemoteClient> self(this);
    KeychainCredentialStore().Read(kRemoteSessionKeyCredential,
                                   [self, configure](std::optional<QString> secret, bool) {
                                       if (self) {
                                           configure(secret.value_or(QString()));
                                       }
                                   });
}

void mdlRemoteClient::onEnabled() {
    // A panel assigned beforehand is kept, otherwise one is looked up. It can still be missing
    // afterwards, so it is tested before use.
    if (patientPanelManager.isNull()) {
        patientPanelManager = PatientPanelManager::Find();
    }
    _remoteClientEnabled = false;
    if (patientPanelManager) {
        patientPanelManager->SetRemoteClientButtonVisibility(!_address.isEmpty());
    }
    _UIEventManager->Subscribe(UIEventType::CLICK_REMOTE_CLIENT_BUTTON, this,
                               &mdlRemoteClient::OnClickRemoteClientButton);
    _UIEventManager->Subscribe(UIEventType::CLICK_JOIN_REMOTE_SESSION_BUTTON, this,
                               &mdlRemoteClient::OnClickJoinSessionButton);
    _UIEventManager->Subscribe(UIEventType::CLICK_LEAVE_REMOTE_SESSION_BUTTON, this,
                               &mdlRemoteClient::OnClickLeaveSessionButton);
}

void mdlRemoteClient::onDisabled() {
    // A running poll ends on this flag without a log entry, whereas _shouldAbortPoll makes it log
    // that it was aborted.
    _shouldImmediatelyExitPoll = true;
    _UIEventManager->Unsubscribe(UIEventType::CLICK_REMOTE_CLIENT_BUTTON, this,
                                 &mdlRemoteClient::OnClickRemoteClientButton);
    _UIEventManager->Unsubscribe(UIEventType::CLICK_JOIN_REMOTE_SESSION_BUTTON, this,
                                 &mdlRemoteClient::OnClickJoinSessionButton);
    _UIEventManager->Unsubscribe(UIEventType::CLICK_LEAVE_REMOTE_SESSION_BUTTON, this,
                                 &mdlRemoteClient::OnClickLeaveSessionButton);
    _popup->Cancel();
}

void mdlRemoteClient::OnClickRemoteClientButton() {
    // With a session connected the button does not toggle. It asks whether to leave, and the
    // remote client is switched off only once that is confirmed.
    if (_sessionConnected) {
        OpenLeavePopup(true);
        return;
    }
    _remoteClientEnabled = !_remoteClientEnabled;
    if (patientPanelManager) {
        patientPanelManager->SetRemoteClientState(_remoteClientEnabled);
    }
    if (_remoteClientEnabled) {
        ShowButtons(false);
    }
    Q_EMIT stateChanged();
}

void mdlRemoteClient::OnClickJoinSessionButton() {
    // One attempt at a time: the flag is set when the routine starts and cleared when the
    // connection request has been answered.
    if (_isConnecting) {
        qCWarning(remoteClientLog) << "The remote client is already trying to connect...";
        return;
    }
    const QString name =
        patientPanelManager ? patientPanelManager->GetRemoteSessionNameTextFieldValue().trimmed() : QString();
    // A missing panel gives an empty name too, so the panel can be used below without another
    // test.
    if (name.isEmpty()) {
        return;
    }
    patientPanelManager->ClearRemoteSessionLogs();
    // A new run: flags left by an earlier one (a leave with no loop running, a disable) start afresh.
    _shouldAbortPoll = false;
    _shouldImmediatelyExitPoll = false;
    startRoutine(RunClientAsync(name, ++_run));
}

void mdlRemoteClient::OnClickLeaveSessionButton() {
    OpenLeavePopup(false);
}

// andExit tells the two callers apart: the remote-client button passes true, which also switches
// the client off, and the leave button passes false, which only brings the join button back.
// Nothing changes unless the answer is Ok.
void mdlRemoteClient::OpenLeavePopup(bool andExit) {
    _popup->Open(PopupType::LEAVE_REMOTE_SESSION_WARNING, [this, andExit](PopupRequest::Answer answer) {
        if (answer != PopupRequest::Answer::Ok) {
            return;
        }
        // This does not stop the routine at once. The poll loop picks the flag up on its next
        // frame, or after the request it is waiting for has been answered.
        _shouldAbortPoll = true;
        _sessionConnected = false;
        if (andExit) {
            _remoteClientEnabled = false;
            if (patientPanelManager) {
                patientPanelManager->SetRemoteClientState(false);
            }
        } else {
            ShowButtons(false);
        }
        Q_EMIT stateChanged();
    });
}

void mdlRemoteClient::ShowButtons(bool joined) {
    if (patientPanelManager) {
        patientPanelManager->SetRemoteSessionJoinButtonVisibility(!joined);
        patientPanelManager->SetRemoteSessionLeaveButtonVisibility(joined);
    }
}

// Every awaited routine and wait is a named local: the compiler destroys the temporaries of a suspended
// co_await expression a second time when the routine is stopped meanwhile (the scene unloads, say).
platform::Routine mdlRemoteClient::Await(std::function<void(CrvRemoteAPI::Result)> call, int run,
                                         std::shared_ptr<bool> ok) {
    // Turns a callback into something a coroutine can wait for. The optional tells "no answer yet"
    // from an answer of false, and shared ownership keeps it valid if the callback runs after the
    // routine has been stopped.
    auto answer = std::make_shared<std::optional<bool>>();
    call([answer](bool result) { *answer = result; });
    auto answered = platform::waitUntil([answer] { return answer->has_value(); });
    // Success counts only for the current run: a true that arrives for run 1 after run 2 has begun
    // still sets ok to false.
    co_await answered;
    *ok = answer->value_or(false) && run == _run;
}

platform::Routine mdlRemoteClient::RunClientAsync(QString sessionName, int run) {
    _isConnecting = true;
    // The key may still be on its way from the credential store, and connecting now would go ahead
    // before the client has been given its address and key.
    auto keyRead = platform::waitUntil([this] { return !_keyPending; });
    co_await keyRead;
    auto ok = std::make_shared<bool>(false);
    platform::Routine connect = ConnectToSessionAsync(sessionName, run, ok);
    co_await connect;
    if (run != _run) {
        co_return;
    }
    // From here on another join is accepted. It raises _run, and this routine then ends at its
    // next check.
    _isConnecting = false;
    if (!*ok || _shouldImmediatelyExitPoll) {
        co_return;
    }
    platform::Routine initial = GetInitialParametersAsync(run, ok);
    co_await initial;
    // Polling begins only after the stored parameters have been fetched and applied; if that
    // fails, the run ends here.
    if (!*ok || _shouldImmediatelyExitPoll || run != _run) {
        co_return;
    }
    AppendLogText(QStringLiteral("Now entering loop to poll for additional parameter changes..."));
    while (true) {
        // 2.5 s of frame time, paused simulation or not.
        for (double waited = 0.0; waited < kPollSeconds;) {
            // Tested on each frame, so a disable or a newer join ends the wait within a frame
            // instead of after the full interval.
            if (_shouldImmediatelyExitPoll || run != _run) {
                co_return;
            }
            const platform::FrameLoop* loop = platform::FrameLoop::current();
            // At 60 frames a second the wait takes about 150 passes. Without a current frame loop
            // nothing is added, and the wait goes on.
            waited += loop != nullptr ? loop->frameSeconds() : 0.0;
            // A leave confirmed while a request was under way is caught here, on the first pass of
            // the next wait.
            if (_shouldAbortPoll) {
                AppendLogText(QStringLiteral("Poll aborted..."));
                _shouldAbortPoll = false;
                co_return;
            }
            co_await platform::nextFrame();
        }
        platform::Routine update = GetParameterUpdateAsync(run, ok);
        co_await update;
        if (run != _run) {
            co_return;
        }
        // A failed update does not end the run by itself. If the session check succeeds, polling
        // goes on after the next wait; if it fails too, the routine returns.
        if (!*ok) {
            platform::Routine check = CheckSessionAsync(run, ok);
            co_await check;
            if (!*ok || run != _run) {
                co_return;
            }
        }
    }
}

platform::Routine mdlRemoteClient::ConnectToSessionAsync(QString sessionName, int run,
                                                         std::shared_ptr<bool> ok) {
    AppendLogText(QStringLiteral("Attempting to connect session ") + sessionName + QStringLiteral("..."));
    // The timer is shared by the requests of a run, which follow one another, so it is restarted
    // right before each timed one.
    _requestTime.start();
    platform::Routine answer = Await(
        [this, sessionName](auto done) { _remoteCLient.ConnectToSessionAsync(sessionName, done); }, run, ok);
    co_await answer;
    // Tested before ok, because Await sets ok to false for an outdated run, and that would
    // otherwise be logged as a failed connection.
    if (run != _run) {
        co_return;
    }
    if (!*ok) {
        LogFailure();
        co_return;
    }
    AppendLogText(QStringLiteral("Session exists - can be assumed to be connected"));
    AppendLogText(QStringLiteral("Checking needed %1 ms").arg(ElapsedMs()));
    // Set only after the connection is confirmed. Until then the remote-client button toggles
    // instead of asking whether to leave.
    _sessionConnected = true;
    _sessionName = sessionName;
    ShowButtons(true);
    Q_EMIT stateChanged();
}

platform::Routine mdlRemoteClient::GetInitialParametersAsync(int run, std::shared_ptr<bool> ok) {
    AppendLogText(QStringLiteral("Now getting all stored parameters..."));
    _requestTime.start();
    platform::Routine answer =
        Await([this](auto done) { _remoteCLient.GetInitialParameterListAsync(done); }, run, ok);
    co_await answer;
    if (run != _run) {
        co_return;
    }
    if (!*ok) {
        LogFailure();
        co_return;
    }
    // An answer without any output counts as 0 commands, and ReadParameterUpdate returns early for
    // it.
    const auto count = _remoteCLient.LastOutput ? _remoteCLient.LastOutput->fullPayload.size() : 0;
    AppendLogText(QStringLiteral("Got initial parameter list with %1 separate update commands.").arg(count));
    AppendLogText(QStringLiteral("Checking needed %1 ms").arg(ElapsedMs()));
    ReadParameterUpdate();
}

platform::Routine mdlRemoteClient::GetParameterUpdateAsync(int run, std::shared_ptr<bool> ok) {
    _requestTime.start();
    platform::Routine answer =
        Await([this](auto done) { _remoteCLient.GetParameterUpdateAsync(done); }, run, ok);
    co_await answer;
    if (run != _run) {
        co_return;
    }
    if (!*ok) {
        AppendLogText(QStringLiteral("Update checking failed..."));
        LogFailure();
        co_return;
    }
    const auto count = _remoteCLient.LastOutput ? _remoteCLient.LastOutput->fullPayload.size() : 0;
    // Finding nothing new is a success: ok stays true, so the loop goes on without a session
    // check.
    if (count == 0) {
        AppendLogText(QStringLiteral("No new updates - checking time %1 ms").arg(ElapsedMs()));
        co_return;
    }
    AppendLogText(
        QStringLiteral("Found %1 additional update(s) - checking time %2 ms").arg(count).arg(ElapsedMs()));
    ReadParameterUpdate();
}

platform::Routine mdlRemoteClient::CheckSessionAsync(int run, std::shared_ptr<bool> ok) {
    platform::Routine answer = Await([this](auto done) { _remoteCLient.CheckSessionAsync(done); }, run, ok);
    co_await answer;
    if (run != _run) {
        co_return;
    }
    if (*ok) {
        AppendLogText(QStringLiteral("Session seems fine though..."));
        co_return;
    }
    // ok is still false here, which makes RunClientAsync return after this.
    AppendLogText(QStringLiteral("Session gone - exiting."));
    ShowButtons(false);
}

// Both texts belong to the client and not to one call, so this has to run right after the failed
// request, before the next one is sent.
void mdlRemoteClient::LogFailure() {
    AppendLogText(_remoteCLient.LastError);
    AppendLogText(_remoteCLient.LastHTTPcode);
}

void mdlRemoteClient::ReadParameterUpdate() {
    if (!_remoteCLient.LastOutput) {
        return;
    }
    // Updates are handled in the order received. Within one, the command goes first, so parameters
    // sent along with a SCENARIO_RESET are applied after the reload has been called for, not
    // before it.
    for (const FullPayload& update : _remoteCLient.LastOutput->fullPayload) {
        AppendLogText(QStringLiteral("Command: ") + update.command + QStringLiteral(" Display Text: ") +
                      update.displaytext);
        if (!update.command.isEmpty()) {
            ApplyCommand(update.command);
        }
        for (const PatientModelParameter& parameter : update.modelparams) {
            // A missing value is not taken as zero, which the model would accept as a real
            // setting. The entry is logged and the rest of the list goes on.
            if (!parameter.value) {
                AppendLogText(
                    QStringLiteral("Model paramameter: %1 has no value and was skipped").arg(parameter.id));
                qCWarning(remoteClientLog).noquote()
                    << QStringLiteral("Model parameter %1 arrived without a value").arg(parameter.id);
                continue;
            }
            AppendLogText(
                QStringLiteral("Model paramameter: %1 value: %2").arg(parameter.id).arg(*parameter.value));
            ApplyModelParameter(parameter.id, *parameter.value);
        }
        for (const VentilatorParameters& parameter : update.ventparams) {
            // Both strings go into one arg call, so a "%2" inside the name is not taken for a
            // placeholder. A missing value is shown as "none".
            AppendLogText(QStringLiteral("Ventilator paramameter: %1 value: %2")
                              .arg(parameter.name, parameter.value ? QString::number(*parameter.value)
                                                                   : QStringLiteral("none")));
        }
        for (const MetaData& item : update.metadata) {
            AppendLogText(QStringLiteral("Metadata type: ") + item.type + QStringLiteral(" data: ") +
                          item.data);
        }
    }
}

void mdlRemoteClient::ApplyCommand(const QString& command) {
    qCInfo(remoteClientLog).noquote() << QStringLiteral("Applying command ") + command;
    // The comparison is case-sensitive: "scenario_reset" would end in the warning below.
    if (command == QLatin1String("SCENARIO_RESET")) {
        if (mdlScenarioManager* scenarios = mdlScenarioManager::Instance()) {
            scenarios->OnScenarioReload();
        }
        return;
    }
    qCWarning(remoteClientLog).noquote()
        << QStringLiteral("Unknown command ") + command + QStringLiteral(" was not applied...");
}

void mdlRemoteClient::ApplyModelParameter(const QString& paramName, float value) {
    // Null entries in the table are skipped, and if a name occurs twice, the first entry counts.
    const auto found = std::find_if(modelParameters.cbegin(), modelParameters.cend(),
                                    [&paramName](const mdlRemoteClientModelParameter* entry) {
                                        return entry != nullptr && entry->name == paramName;
                                    });
    // A name that is not in the table goes to the model unscaled and without a property update.
    if (found == modelParameters.cend()) {
        qCWarning(remoteClientLog).noquote()
            << QStringLiteral("Applying model parameter as-is %1: %2").arg(paramName).arg(value);
        mdlSimulationModel::Instance().SetFloatParameter(paramName, value);
        return;
    }
    // For example, a received 0.5 with a multiplier of 10 is set as 5.
    const float scaled = (*found)->multiplier * value;
    qCInfo(remoteClientLog).noquote()
        << QStringLiteral("Applying model parameter %1: %2").arg(paramName).arg(scaled);
    mdlSimulationModel::Instance().SetFloatParameter(paramName, scaled);
    // The model already holds the new value at this point, so code that reacts to the property
    // update can read it. If the entry's property name matches no enum value, the value stays set
    // and no update is sent.
    const auto property = enumFromName<mdlModelPropertyType>((*found)->modelProperty.toStdString());
    if (mdlSimulatorManager* facade = mdlSimulatorManager::Instance(); facade != nullptr && property) {
        facade->OnModelPropertyUpdate(*property);
    }
}

// Without a panel the text is dropped, so callers can log without testing for one.
void mdlRemoteClient::AppendLogText(const QString& text) {
    if (patientPanelManager) {
        patientPanelManager->AppendRemoteSessionLogs(text);
    }
}

} // namespace pneumora
