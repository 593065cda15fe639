#include "mdlSimulatorSceneLink.h"

#include "ContentLoader.h"
#include "Injector.h"
#include "NamedModeEvents.h"
#include "PatientModel.h"
#include "SimulatorManager.h"
#include "VentilatorModel.h"
#include "mdlBreathEngineLink.h"
#include "mdlBreathGraphLoader.h"
#include "mdlDataBusReader.h"
#include "mdlRunner.h"
#include "mdlSceneBreathMachine.h"
#include "mdlSimulatorConnector.h"
#include "mdlUserManager.h"

#include <QDebug>

namespace pneumora {

void mdlSceneUserRights::setUserManager(mdlUserManager* manager) {
    manager_ = manager;
}

bool mdlSceneUserRights::isModeEnabled(VentModeID mode) const {
    return manager_ && manager_->IsModeEnabled(mode);
}

bool mdlSceneUserRights::isModeActive(VentModeID mode, bool patientActive) const {
    return manager_ && manager_->IsModeActive(mode, patientActive);
}

bool mdlSceneUserRights::isFeatureEnabled(mdlFeature feature) const {
    return manager_ && manager_->IsFeatureEnabled(feature);
}

mdlSimulatorSceneLink::mdlSimulatorSceneLink(QObject* parent)
    : platform::Component(parent) {}

mdlSimulatorSceneLink::~mdlSimulatorSceneLink() = default;

void mdlSimulatorSceneLink::inject(platform::Injector& injector) {
    platform::Component::inject(injector);
    m_navigation = injector.canProvide<platform::NavigationChannel>()
                       ? &injector.get<platform::NavigationChannel>()
                       : nullptr;
    m_content =
        injector.canProvide<platform::ContentLoader>() ? &injector.get<platform::ContentLoader>() : nullptr;
}

void mdlSimulatorSceneLink::onCreated() {
    resolveParts();
    joinFacadeAndModel();
    loadGraphs();
}

void mdlSimulatorSceneLink::resolveParts() {
    m_facade = qobject_cast<mdlSimulatorManager*>(m_facadeObject);
    m_model = qobject_cast<mdlVentilatorModel*>(m_modelObject);
    m_patient = qobject_cast<mdlPatientModel*>(m_patientObject);
    m_engine = qobject_cast<mdlBreathEngineLink*>(m_engineObject);
    m_runner = qobject_cast<mdlRunner*>(m_runnerObject);
    m_connector = qobject_cast<mdlSimulatorConnector*>(m_connectorObject);
}

void mdlSimulatorSceneLink::joinFacadeAndModel() {
    IDataBusReader& bus = mdlDataBusReader::Shared();
    if (m_facade) {
        m_facade->setDataBus(&bus);
        m_facade->setNamedEvents(this);
        if (auto* manager = qobject_cast<mdlUserManager*>(m_userManagerObject)) {
            m_rights.setUserManager(manager);
            m_facade->setUserRights(&m_rights);
        }
    }
    if (m_model) {
        m_model->setDataBus(&bus);
        m_model->setNamedEvents(this);
    }
}

// The graphs need every neighbour; without one the runner keeps no graph and nothing breathes, which the
// warning says.
void mdlSimulatorSceneLink::loadGraphs() {
    if (!m_runner || !m_engine || !m_model || !m_patient || !m_facade) {
        qWarning().noquote()
            << "The simulator scene lacks a part of the breath engine; nothing will breathe.";
        return;
    }
    const auto data = m_content != nullptr ? m_content->readJsonNow(m_graphsAddress) : std::nullopt;
    if (!data) {
        return; // the content loader has said why
    }
    m_machine = std::make_unique<mdlSceneBreathMachine>(*m_model, *m_patient, *m_facade, m_connector.data(),
                                                        &m_engine->SpirexController());
    m_context = {&m_engine->PhaseController(), m_machine.get(), m_machine.get(), m_machine.get()};
    mdlBreathGraphLoader loader(m_context);
    m_engine->RegisterNodeKinds(loader);
    auto result = loader.load(*data, m_graphsAddress);
    for (const QString& error : result.errors) {
        qWarning().noquote() << error;
    }
    m_runner->SetGraph(std::move(result.root), &m_context);
}

void mdlSimulatorSceneLink::onEnabled() {
    if (m_navigation != nullptr) {
        m_standbyListening = m_navigation->listen(
            QStringLiteral("SetStandBy"),
            [this] {
                if (m_model) {
                    m_model->OnVentilatorStandBy();
                }
            },
            this);
    }
}

void mdlSimulatorSceneLink::onDisabled() {
    if (m_navigation != nullptr) {
        m_navigation->stopListening(m_standbyListening);
    }
}

// The graph's nodes hold this link's neighbours: the runner lets go of them first.
void mdlSimulatorSceneLink::onDestroyed() {
    if (m_runner) {
        m_runner->SetGraph(nullptr, nullptr);
    }
    if (m_facade) {
        m_facade->setNamedEvents(nullptr);
        m_facade->setDataBus(nullptr);
        m_facade->setUserRights(nullptr);
    }
    if (m_model) {
        m_model->setNamedEvents(nullptr);
        m_model->setDataBus(nullptr);
    }
}

void mdlSimulatorSceneLink::sendNamedEvent(const QString& name) {
    if (m_navigation != nullptr) {
        m_navigation->send(name);
    }
}

void mdlSimulatorSceneLink::sendModeEvent(const QString& name, VentModeID mode) {
    mdlEventManager::Instance().TriggerEvent(name, mode);
}

} // namespace pneumora
