#pragma once

#include "Component.h"
#include "CrvRemoteAPI.h"
#include "EventManager.h"
#include "PatientPanelManager.h"
#include "Routine.h"
#include "UIEventType.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

class PopupRequest;

// One mapping of a remote parameter name to the patient-model property that is published after it.
class mdlRemoteClientModelParameter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(RemoteModelParameter)
    Q_PROPERTY(QString modelProperty MEMBER modelProperty)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(float multiplier MEMBER multiplier)

public:
    using QObject::QObject;
    QString modelProperty; // an mdlModelPropertyType name
    QString name;
    float multiplier = 1.0F;
};

// The trainee's side of a remote session, beside the patient panel: joins a session by name, applies
// everything stored so far, then polls for new updates every 2.5 s of frame time and applies their
// commands and patient-model parameters. Ventilator parameters and metadata are only logged. The
// backend's address and access key are settings (RemoteSessionUrl or --remote-session; the key in the
// credential store as "remoteSessionKey", or PNEUMORA_REMOTE_SESSION_KEY for a run); without an address
// the panel offers no remote session. The key is never shown or logged.
class mdlRemoteClient : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(RemoteClient)
    Q_PROPERTY(pneumora::PatientPanelManager* patientPanelManager MEMBER patientPanelManager)
    Q_PROPERTY(
        QQmlListProperty<pneumora::mdlRemoteClientModelParameter> modelParameters READ modelParameterList)
    Q_PROPERTY(bool sessionConnected READ sessionConnected NOTIFY stateChanged)

public:
    explicit mdlRemoteClient(QObject* parent = nullptr);
    ~mdlRemoteClient() override;

    QPointer<PatientPanelManager> patientPanelManager;
    QList<mdlRemoteClientModelParameter*> modelParameters;

    bool sessionConnected() const { return _sessionConnected; }
    bool remoteClientEnabled() const { return _remoteClientEnabled; }
    bool isConnecting() const { return _isConnecting; }
    CrvRemoteAPI& api() { return _remoteCLient; }

    void OnClickRemoteClientButton();
    void OnClickJoinSessionButton();
    void OnClickLeaveSessionButton();

Q_SIGNALS:
    void stateChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    QQmlListProperty<mdlRemoteClientModelParameter> modelParameterList() { return {this, &modelParameters}; }
    void OpenLeavePopup(bool andExit);
    void ReadSettings(platform::Injector& injector);

    platform::Routine RunClientAsync(QString sessionName, int run);
    platform::Routine ConnectToSessionAsync(QString sessionName, int run, std::shared_ptr<bool> ok);
    platform::Routine GetInitialParametersAsync(int run, std::shared_ptr<bool> ok);
    platform::Routine GetParameterUpdateAsync(int run, std::shared_ptr<bool> ok);
    platform::Routine CheckSessionAsync(int run, std::shared_ptr<bool> ok);
    // Awaits one call of the backend client: its answer, or false when a later join took over.
    platform::Routine Await(std::function<void(CrvRemoteAPI::Result)> call, int run,
                            std::shared_ptr<bool> ok);
    void ReadParameterUpdate();
    void ApplyCommand(const QString& command);
    void ApplyModelParameter(const QString& paramName, float value);
    void AppendLogText(const QString& text);
    void LogFailure();
    void ShowButtons(bool joined);
    qint64 ElapsedMs() const { return _requestTime.elapsed(); }

    EventManager<UIEventType>* _UIEventManager = nullptr;
    std::unique_ptr<PopupRequest> _popup;
    CrvRemoteAPI _remoteCLient;
    QUrl _address;
    bool _keyPending = false;
    bool _remoteClientEnabled = false;
    bool _sessionConnected = false;
    QString _sessionName;
    bool _isConnecting = false;
    bool _shouldAbortPoll = false;
    bool _shouldImmediatelyExitPoll = false;
    int _run = 0; // the join whose replies count; an earlier run's replies are ignored
    QElapsedTimer _requestTime;
};

} // namespace pneumora
