/*
 * Wires the data bus, the user rights and the standby event between scene objects, and takes the
 * wiring apart again. Creation resolves the plain QObject properties to their real types, so these
 * must be set by then; a property of another type casts to null and its wiring is skipped.
 * Enabling and disabling add and remove only the standby listener.
 */
#include "mdlSimulatorSceneLink.h"

#include "Injector.h"
#include "SimulatorManager.h"
#include "VentilatorModel.h"
#include "mdlDataBusReader.h"
#include "mdlUserManager.h"

namespace pneumora {

void mdlSceneUserRights::setUserManager(mdlUserManager* manager) {
    manager_ = manager;
}

// Without a user manager, or once it has been destroyed and the QPointer has become null, every
// right is refused.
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

// The channel is optional: when the injector cannot provide one, the pointer stays null and no
// listener is registered.
void mdlSimulatorSceneLink::inject(platform::Injector& injector) {
    platform::Component::inject(injector);
    m_navigation = injector.canProvide<platform::NavigationChannel>()
                       ? &injector.get<platform::NavigationChannel>()
                       : nullptr;
}

void mdlSimulatorSceneLink::onCreated() {
    m_facade = qobject_cast<mdlSimulatorManager*>(m_facadeObject);
    m_model = qobject_cast<mdlVentilatorModel*>(m_modelObject);
    IDataBusReader& bus = mdlDataBusReader::Shared();
    if (m_facade) {
        m_facade->setDataBus(&bus);
        if (auto* manager = qobject_cast<mdlUserManager*>(m_userManagerObject)) {
            m_rights.setUserManager(manager);
            // The facade is given a pointer to a member of this component, which is why
            // onDestroyed takes it back. Without a user manager the facade's rights are left as
            // they were.
            m_facade->setUserRights(&m_rights);
        }
    }
    if (m_model) {
        m_model->setDataBus(&bus);
    }
}

void mdlSimulatorSceneLink::onEnabled() {
    if (m_navigation != nullptr) {
        m_standbyListening = m_navigation->listen(
            QStringLiteral("SetStandBy"),
            [this] {
                // The model is tested when the event arrives, because it may have been destroyed
                // since the listener was registered.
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

void mdlSimulatorSceneLink::onDestroyed() {
    if (m_facade) {
        m_facade->setDataBus(nullptr);
        m_facade->setUserRights(nullptr);
    }
    if (m_model) {
        m_model->setDataBus(nullptr);
    }
}

} // namespace pneumora
