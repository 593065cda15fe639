#pragma once

#include "mdlSingleton.h"
#include "mdlVentilatorId.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The device model and software version chosen for the whole run. The showroom's camera selects the
// device, the version selector (or the command line) the version; the simulator scene's content loader
// reads both. The first instance keeps itself across scene loads, so the choice made in the showroom
// survives the load of the simulator scene.
class mdlPneumoraManager : public mdlSingleton<mdlPneumoraManager> {
    Q_OBJECT
    QML_NAMED_ELEMENT(PneumoraManager)
    Q_PROPERTY(
        bool showPatientActiveSwitchDialog MEMBER ShowPatientActiveSwitchDialog NOTIFY selectionChanged)
    Q_PROPERTY(int selectedVentilatorId READ selectedVentilatorId WRITE setSelectedVentilatorId NOTIFY
                   selectionChanged)
    Q_PROPERTY(QString selectedVentilatorName READ selectedVentilatorName NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedSoftwareVersionName READ selectedSoftwareVersionName NOTIFY selectionChanged)

public:
    using mdlSingleton<mdlPneumoraManager>::mdlSingleton;

    // While true, making the patient active first shows the information popup; the patient panel then
    // clears it, so the popup shows once per run.
    bool ShowPatientActiveSwitchDialog = true;
    // An mdlVentilatorId value; Z9 unless something selected another.
    int SelectedVentilatorId = static_cast<int>(mdlVentilatorId::Z9);
    mdlVentilatorSoftwareVersion SelectedSoftwareVersion = mdlVentilatorSoftwareVersion::None;

    int selectedVentilatorId() const { return SelectedVentilatorId; }
    void setSelectedVentilatorId(int id);
    void SetSelectedSoftwareVersion(mdlVentilatorSoftwareVersion version);
    QString selectedVentilatorName() const;
    QString selectedSoftwareVersionName() const;

Q_SIGNALS:
    void selectionChanged();

protected:
    void onCreated() override;
};

} // namespace pneumora
