/*
 * Applies a change of ventilation mode: it records the modes, stops both automatic controllers,
 * then sets the breath flags or starts the controller the new mode needs. Controllers not supplied
 * through the setters are looked up in the loaded scenes at each change until found. The list of
 * settings restored after apnea ventilation is converted to and from names for QML.
 */
#include "VentilationModeController.h"

#include "RunScenes.h"
#include "SceneManager.h"
#include "VentilatorLog.h"

namespace pneumora {

mdlVentilationModeController::mdlVentilationModeController(QObject* parent)
    : platform::Component(parent) {}

void mdlVentilationModeController::OnVentilationModeChange(VentModeID newMode, VentModeID newBackupMode,
                                                           VentModeID currentMode) {
    backupMode = newBackupMode;
    latestMode = currentMode;
    selectedMode = newMode;
    findMissingControllers();
    // Both controllers stop before the switch, whatever the old mode was, so a change from KRL to
    // AKRL also puts the closed loop to sleep and starts it afresh.
    if (closedLoop_ != nullptr) {
        closedLoop_->sleep();
    }
    if (adaptive_ != nullptr) {
        adaptive_->setActive(false);
    }
    // Cleared first because the cases only set flags. XJVCMV, XJVSIMV, KRL, AKRL and VOID
    // therefore leave all three false.
    VolumeControlled = PressureControlled = NonInvasive = false;
    switch (newMode) {
    case VentModeID::CMV:
    case VentModeID::SIMV:
        VolumeControlled = true;
        break;
    case VentModeID::PCMV:
    case VentModeID::PSIMV:
    case VentModeID::SPONT:
    case VentModeID::TWINLO:
    case VentModeID::APRV:
        PressureControlled = true;
        break;
    case VentModeID::XJVCMV:
    case VentModeID::XJVSIMV:
        if (adaptive_ != nullptr) {
            adaptive_->start();
        }
        break;
    case VentModeID::KRL:
    case VentModeID::AKRL:
        if (closedLoop_ != nullptr) {
            closedLoop_->start();
        }
        break;
    case VentModeID::NIV:
    case VentModeID::NIV_ST:
        PressureControlled = true;
        NonInvasive = true;
        break;
    case VentModeID::NCPAP_PS:
    case VentModeID::Cannora:
        NonInvasive = true;
        break;
    default:
        break;
    }
}

// A pointer already set is kept, so a controller given through a setter takes precedence over one
// in the scenes. With no scenes loaded, missing controllers stay null and the mode change skips
// them.
void mdlVentilationModeController::findMissingControllers() {
    auto* scenes = RunScenes::Current();
    if (scenes == nullptr) {
        return;
    }
    if (closedLoop_ == nullptr) {
        closedLoop_ = scenes->find<IClosedLoopController>();
    }
    if (adaptive_ == nullptr) {
        adaptive_ = scenes->find<IAdaptivePressureController>();
    }
}

QStringList mdlVentilationModeController::restoredNames() const {
    QStringList names;
    for (const auto type : ParametersRestoredAfterApneaVentilation) {
        names.append(QString::fromUtf8(enumName(type).data()));
    }
    return names;
}

// Replaces the whole list, keeping the order of the names. An unknown name is logged and left out
// without stopping the rest.
void mdlVentilationModeController::setRestoredNames(const QStringList& names) {
    ParametersRestoredAfterApneaVentilation.clear();
    for (const auto& name : names) {
        const auto type = enumFromName<mdlVentilatorParameterType>(name.toStdString());
        if (type) {
            ParametersRestoredAfterApneaVentilation.push_back(*type);
        } else {
            qCWarning(ventilatorLog) << "Unknown setting restored after apnea ventilation:" << name;
        }
    }
}

} // namespace pneumora
