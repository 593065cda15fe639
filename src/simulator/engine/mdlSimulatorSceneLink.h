#pragma once

#include "Component.h"
#include "NavigationChannel.h"
#include "SimulatorSeams.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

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

// Joins what a simulator scene's parts leave open between them: the facade and the settings model read the
// data bus, the facade asks the scene's user manager about rights, and the named "SetStandBy" puts the
// settings model into standby, so that a standby in apnea backup returns to the selected mode. The breath
// state machine carries the other named events.
class mdlSimulatorSceneLink : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SimulatorSceneLink)
    Q_PROPERTY(QObject* simulatorManager MEMBER m_facadeObject)
    Q_PROPERTY(QObject* ventilatorModel MEMBER m_modelObject)
    Q_PROPERTY(QObject* userManager MEMBER m_userManagerObject)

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
    QPointer<QObject> m_facadeObject;
    QPointer<QObject> m_modelObject;
    QPointer<QObject> m_userManagerObject;

    QPointer<mdlSimulatorManager> m_facade;
    QPointer<mdlVentilatorModel> m_model;
    mdlSceneUserRights m_rights;
    platform::NavigationChannel* m_navigation = nullptr;
    platform::NavigationChannel::ListenerId m_standbyListening{};
};

} // namespace pneumora
