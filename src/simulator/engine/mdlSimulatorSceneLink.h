#pragma once

#include "BreathMachinePorts.h"
#include "Component.h"
#include "NavigationChannel.h"
#include "SimulatorSeams.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace platform {
class ContentLoader;
}

namespace pneumora {

class mdlBreathEngineLink;
class mdlPatientModel;
class mdlRunner;
class mdlSceneBreathMachine;
class mdlSimulatorConnector;
class mdlSimulatorManager;
class mdlUserManager;
class mdlVentilatorModel;

// The scene's user manager answering the facade's rights questions.
class mdlSceneUserRights final : public IUserRights {
public:
    void setUserManager(mdlUserManager* manager);
    bool isModeEnabled(VentModeID mode) const override;
    bool isModeActive(VentModeID mode, bool patientActive) const override;
    bool isFeatureEnabled(mdlFeature feature) const override;

private:
    QPointer<mdlUserManager> manager_;
};

// Puts a simulator scene's parts together once they all exist: the facade and the settings model read the
// data bus and send their named events through the run's navigation channel (and "CHANGEMODE" through the
// mode-event registry), the scene's user manager answers the facade's rights questions, and the runner gets
// the root breath graph from the content, built for this scene's settings model, patient, facade, connector
// and breath controller. "SetStandBy" puts the settings model into standby, so a standby in apnea backup
// returns to the selected mode. Declare it after the parts it joins.
class mdlSimulatorSceneLink : public platform::Component, private INamedEventSender {
    Q_OBJECT
    QML_NAMED_ELEMENT(SimulatorSceneLink)
    Q_PROPERTY(QObject* simulatorManager MEMBER m_facadeObject)
    Q_PROPERTY(QObject* ventilatorModel MEMBER m_modelObject)
    Q_PROPERTY(QObject* patientModel MEMBER m_patientObject)
    Q_PROPERTY(QObject* breathEngine MEMBER m_engineObject)
    Q_PROPERTY(QObject* runner MEMBER m_runnerObject)
    Q_PROPERTY(QObject* connector MEMBER m_connectorObject)
    Q_PROPERTY(QObject* userManager MEMBER m_userManagerObject)
    // The content address of the breath graphs.
    Q_PROPERTY(QString graphs MEMBER m_graphsAddress)

public:
    explicit mdlSimulatorSceneLink(QObject* parent = nullptr);
    ~mdlSimulatorSceneLink() override;

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    void sendNamedEvent(const QString& name) override;
    void sendModeEvent(const QString& name, VentModeID mode) override;

    void resolveParts();
    void joinFacadeAndModel();
    void loadGraphs();

    QPointer<QObject> m_facadeObject;
    QPointer<QObject> m_modelObject;
    QPointer<QObject> m_patientObject;
    QPointer<QObject> m_engineObject;
    QPointer<QObject> m_runnerObject;
    QPointer<QObject> m_connectorObject;
    QPointer<QObject> m_userManagerObject;
    QString m_graphsAddress = QStringLiteral("graphs/breath-modes.json");

    QPointer<mdlSimulatorManager> m_facade;
    QPointer<mdlVentilatorModel> m_model;
    QPointer<mdlPatientModel> m_patient;
    QPointer<mdlBreathEngineLink> m_engine;
    QPointer<mdlRunner> m_runner;
    QPointer<mdlSimulatorConnector> m_connector;

    platform::NavigationChannel* m_navigation = nullptr;
    platform::ContentLoader* m_content = nullptr;
    platform::NavigationChannel::ListenerId m_standbyListening{};
    mdlSceneUserRights m_rights;
    std::unique_ptr<mdlSceneBreathMachine> m_machine;
    mdlBreathMachineContext m_context;
};

} // namespace pneumora
