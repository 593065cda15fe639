#pragma once

#include "Component.h"
#include "Feature.h"
#include "mdlVentilatorUserRights.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Answers which modes the simulated ventilator offers, for which patient, and which tools may be used,
// from the scene's rights asset (given by its content address). The simulator facade of a scene forwards
// the screens' questions to the user manager of that scene. Without an asset it answers as a new asset
// would.
class mdlUserManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(UserManager)
    Q_PROPERTY(QString ventilatorUserRights READ ventilatorUserRightsAddress WRITE
                   setVentilatorUserRightsAddress NOTIFY ventilatorUserRightsChanged)

public:
    using platform::Component::Component;

    QString ventilatorUserRightsAddress() const { return m_RightsAddress; }
    void setVentilatorUserRightsAddress(const QString& address);

    const mdlVentilatorUserRights& VentilatorUserRights() const { return m_Rights; }
    void SetVentilatorUserRights(mdlVentilatorUserRights rights) { m_Rights = std::move(rights); }

    // The first entry of the mode that is enabled decides; false without one.
    bool IsModeEnabled(VentModeID ventModeId) const;
    // The first entry of the mode, enabled or not, answers for the kind of patient; false without one.
    bool IsModeActive(VentModeID ventModeId, bool patientActive) const;
    bool IsFeatureEnabled(mdlFeature feature) const;
    // Every mode is open to every access level.
    bool HasUserAccessToMode(VentModeID) const { return true; }

Q_SIGNALS:
    void ventilatorUserRightsChanged();

protected:
    void inject(platform::Injector& injector) override;

private:
    QString m_RightsAddress;
    mdlVentilatorUserRights m_Rights;
};

} // namespace pneumora
