// Apnea backup: when the apnea time runs out and backup is on, switch to the selected mode's backup mode,
// cache the settings to restore later, and load the backup rate, times, I:E, pressure and volume.

#include "SimulatorManager.h"
#include "VentilationModeController.h"
#include "VentilatorLog.h"
#include "VentilatorModel.h"
#include "mdlServiceHelper.h"

namespace pneumora {

namespace {

using Type = mdlVentilatorParameterType;

// Ties a setting the breath runs on to the setting that replaces it during backup ventilation.
struct BackupPair {
    Type working;
    Type backup;
};

// SwitchApneaVentilation walks this table and writes each backup value into its working setting. A
// backup setting without a pair here is not loaded on the switch.
constexpr std::array kBackupSettings = {
    BackupPair{Type::Rate, Type::Backup_Rate},   BackupPair{Type::TI, Type::Backup_TI},
    BackupPair{Type::I_2_E, Type::Backup_I_2_E}, BackupPair{Type::Pcontrol, Type::Backup_Pcontrol},
    BackupPair{Type::VT, Type::Backup_VT},
};

} // namespace

// Does nothing when backup is already running, so a second expiry cannot switch again and
// overwrite the cached settings with backup values.
void mdlVentilatorModel::OnApneaTimeElapsed() {
    if (!VentilationModeController || VentilationModeController->ApneaVentilation) {
        return;
    }
    // A mode without a backup mode cannot switch: treat it as backup off.
    const bool hasBackup = VentilationModeController->backupMode != VentModeID::VOID;
    if (hasBackup && GetVentilatorParameterCurrentValueFromQueue(Type::Apnea_backup) > 0.0F) {
        SwitchApneaVentilation(true);
    } else if (breathEngine_ != nullptr) {
        breathEngine_->markApneaOutputsInvalid();
    }
}

// Passing false returns to latestMode through SetVentilationMode, which also clears
// ApneaVentilation. That branch switches and announces the mode but writes no settings.
void mdlVentilatorModel::SwitchApneaVentilation(bool backupModeEnabled) {
    auto* controller = VentilationModeController.data();
    if (controller == nullptr) {
        return;
    }
    if (!backupModeEnabled) {
        const VentModeID restored = controller->latestMode;
        SetVentilationMode(restored, controller->selectedMode);
        if (facade_) {
            facade_->OnVentilatorModeChangeEvent()->raise(restored);
        }
        if (breathEngine_ != nullptr) {
            breathEngine_->resetModeTimer();
        }
        return;
    }
    // Both modes are read before OnVentilationModeChange runs, because the controller is told
    // about the change before the old mode is needed again for previousMode and the value lookup.
    const VentModeID left = controller->selectedMode;
    const VentModeID backup = controller->backupMode;
    mdlServiceHelper::Logger::Log(
        QStringLiteral("Change Mode to backup %1").arg(QString::fromUtf8(enumName(backup).data())));
    if (namedEvents_ != nullptr) {
        namedEvents_->sendModeEvent(QStringLiteral("CHANGEMODE"), backup);
    }
    // The controller gets the old previousMode here; the member moves on to the mode just left
    // only afterwards.
    controller->OnVentilationModeChange(backup, backup, previousMode);
    controller->ApneaVentilation = true;
    previousMode = left;
    if (facade_) {
        facade_->OnVentilatorModeChangeEvent()->raise(backup);
    }
    if (breathEngine_ != nullptr) {
        breathEngine_->resetModeTimer();
    }
    if (facade_) {
        facade_->OnSimulatorEvent()->raise(mdlSimulatorEventType::AutomaticModeChange);
    }
    // Must come before the loop, which overwrites the working settings.
    CacheParametersToRestoreAfterApneaVentilation();
    for (const auto& pair : kBackupSettings) {
        // Automatic settings use the two-argument lookup, which applies the carry-over rule for
        // the mode left unless that mode is still the selected one. Otherwise the backup setting
        // is taken as it stands.
        const float value = controller->AutomaticBackupSettings
                                ? GetVentilatorParameterCurrentValue(pair.backup, left)
                                : GetVentilatorParameterCurrentValueFromQueue(pair.backup);
        SetCurrentVentilatorParameter(pair.working, value);
    }
}

void mdlVentilatorModel::CacheParametersToRestoreAfterApneaVentilation() {
    // Cleared before the controller check, so entries of an earlier backup never survive.
    VentilatorParameterRestoredFromBackup.clear();
    if (!VentilationModeController) {
        return;
    }
    const bool ratioTiming = timingPhilosophy() == TimingPhilosophy::IEPause;
    for (const auto type : VentilationModeController->ParametersRestoredAfterApneaVentilation) {
        // Under IEPause the entry is stored as TI but holds the I:E setting, so whoever reads it
        // back must interpret it by the same timing philosophy.
        const Type read = ratioTiming && type == Type::TI ? Type::I_2_E : type;
        const float value = GetVentilatorParameterCurrentValueFromQueue(read);
        VentilatorParameterRestoredFromBackup.push_back(Message{false, type, value});
        qCInfo(ventilatorLog).noquote()
            << QStringLiteral("Cached parameter to restore after apnea ventilation mode - %1: %2")
                   .arg(QString::fromUtf8(enumName(read).data()))
                   .arg(value);
    }
}

// The first entry of the type wins; a type that was not cached falls back to its current value.
float mdlVentilatorModel::GetParameterToRestoreAfterApneaVentilation(Type type) const {
    for (const auto& entry : VentilatorParameterRestoredFromBackup) {
        if (entry.VentilatorParameterType == type) {
            return entry.FloatValue;
        }
    }
    return GetVentilatorParameterCurrentValue(type);
}

} // namespace pneumora
