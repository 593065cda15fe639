#pragma once

#include "mdlSingleton.h"
#include "mdlVentilatorId.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The run-wide device selection: which device model and software version the simulator loads. It
// lives from its first use to the end of the run, so the choice made before a scene load survives it.
class mdlPneumoraManager : public mdlSingleton<mdlPneumoraManager> {
    Q_OBJECT
    QML_NAMED_ELEMENT(PneumoraManager)
    Q_PROPERTY(bool showPatientActiveSwitchDialog MEMBER ShowPatientActiveSwitchDialog)

public:
    using mdlSingleton<mdlPneumoraManager>::mdlSingleton;

    bool ShowPatientActiveSwitchDialog = true;
    mdlVentilatorId SelectedVentilatorId = mdlVentilatorId::Z9;
    mdlVentilatorSoftwareVersion SelectedSoftwareVersion = mdlVentilatorSoftwareVersion::None;

protected:
    void onCreated() override;
};

} // namespace pneumora
