#pragma once

#include "SimulatorSeams.h"
#include "mdlRunner.h"
#include "mdlSceneAlarmHost.h"
#include "mdlSceneBreathMachine.h"

#include <QPointer>
#include <map>
#include <memory>

namespace platform {
class ContentLoader;
}

namespace pneumora {

class mdlBreathEngineLink;
class mdlSimulatorConnector;
class mdlVentilatorAlarmsManager;

// The breath state machine of a simulator scene: the runner with the delivered breath graphs, joined to the
// scene's breath controller, facade, settings model and patient, and the alarm monitor's view of them. It
// carries the facade's and the settings model's named events: "StartFSM" and "StopFSM" start and stop the
// machine (the other names go to the navigation channel), "CHANGEMODE" moves it into the mode's graph. Set
// the references in the scene; the machine is made when the component is created.
class mdlBreathStateMachine : public mdlRunner, private INamedEventSender {
    Q_OBJECT
    QML_NAMED_ELEMENT(BreathStateMachine)
    Q_PROPERTY(QObject* breathEngineLink MEMBER m_link)
    Q_PROPERTY(QObject* simulatorManager MEMBER m_facade)
    Q_PROPERTY(QObject* ventilatorModel MEMBER m_model)
    Q_PROPERTY(QObject* patientModel MEMBER m_patient)
    Q_PROPERTY(QObject* connector MEMBER m_connector)
    Q_PROPERTY(QObject* alarmsManager MEMBER m_alarms)
    Q_PROPERTY(QString graphs MEMBER m_graphs)

public:
    explicit mdlBreathStateMachine(QObject* parent = nullptr);
    ~mdlBreathStateMachine() override;

    // Loads the graphs and joins everything; done when the component is created.
    void Build(const platform::ContentLoader& content);
    // Refused graphs, one line each.
    const QStringList& errors() const { return m_errors; }

    // For the debug menu: the nodes' debug output, and the breath phase that runs (empty when none).
    bool stateMachineDebug() const;
    void setStateMachineDebug(bool on);
    QString activeNodeName() const;

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onDestroyed() override;

private:
    void sendNamedEvent(const QString& name) override;
    void sendModeEvent(const QString& name, VentModeID mode) override;
    void unlink();
    std::map<VentModeID, QString> refusedModes() const;

    QPointer<QObject> m_link;
    QPointer<QObject> m_facade;
    QPointer<QObject> m_model;
    QPointer<QObject> m_patient;
    QPointer<QObject> m_connector;
    QPointer<QObject> m_alarms;
    QString m_graphs = QStringLiteral("graphs/breath-modes.json");
    const platform::ContentLoader* m_content = nullptr;
    QStringList m_errors;
    std::unique_ptr<mdlSceneBreathMachine> m_neighbours;
    std::unique_ptr<mdlSceneAlarmHost> m_alarmHost;
    mdlBreathMachineContext m_context;
};

} // namespace pneumora
