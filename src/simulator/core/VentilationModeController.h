#pragma once

#include "Component.h"
#include "SimulatorSeams.h"

#include <QPointer>
#include <vector>

namespace pneumora {

// Holds the mode in effect, its apnea backup mode and the mode before the last change, and derives the
// breath kind of the new mode (volume or pressure controlled, non-invasive). At every change it puts the
// closed-loop and the adaptive pressure controllers to sleep and starts the one the new mode needs.
class mdlVentilationModeController : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilationModeController)
    Q_PROPERTY(bool automaticBackupSettings MEMBER AutomaticBackupSettings)
    Q_PROPERTY(QStringList parametersRestoredAfterApneaVentilation READ restoredNames WRITE setRestoredNames)

public:
    explicit mdlVentilationModeController(QObject* parent = nullptr);

    VentModeID selectedMode = VentModeID::KRL;
    VentModeID backupMode = VentModeID::VOID;
    VentModeID latestMode = VentModeID::VOID;
    bool VolumeControlled = false;
    bool PressureControlled = false;
    bool NonInvasive = false;
    bool ApneaVentilation = false;
    bool AutomaticBackupSettings = true;
    std::vector<mdlVentilatorParameterType> ParametersRestoredAfterApneaVentilation;

    void OnVentilationModeChange(VentModeID newMode, VentModeID newBackupMode, VentModeID currentMode);

    // The controllers it starts and stops; none means that mode has no controller here.
    void setClosedLoopController(IClosedLoopController* controller) { closedLoop_ = controller; }
    void setAdaptivePressureController(IAdaptivePressureController* controller) { adaptive_ = controller; }

private:
    // A missing controller is the first one in the loaded scenes.
    void findMissingControllers();
    QStringList restoredNames() const;
    void setRestoredNames(const QStringList& names);

    IClosedLoopController* closedLoop_ = nullptr;
    IAdaptivePressureController* adaptive_ = nullptr;
};

} // namespace pneumora
