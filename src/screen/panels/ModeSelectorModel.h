#pragma once

#include "ControlsTab.h"
#include "mdlModeInfo.h"

#include <map>
#include <optional>

namespace pneumora {

class MainStore;

// Which controls tabs a mode has, from the scene's mode descriptions.
class ModeSelectorModel {
public:
    ModeSelectorModel(mdlModeInfo autoviaModeInfo, MainStore& store);

    // A later description of a mode replaces an earlier one.
    void InitializeModeInfos(const std::vector<mdlModeInfo>& modeInfos);

    VentModeID SelectedVentMode() const;

    bool HasBasicTabForMode(VentModeID mode) const;
    bool HasMoreTabForMode(VentModeID mode) const;
    bool HasApneaTabForMode(VentModeID mode) const;
    bool HasTRCTabForMode(VentModeID mode) const;
    bool HasPatientTabForMode(VentModeID mode) const;

    // Basic, More, Apnea and Patient as the selected mode's description says; TRC and any other index
    // are always refused.
    bool HasTabEnabledForCurrentMode(int tabIndex) const;
    bool HasTabEnabledForCurrentMode(ControlsTab tab) const {
        return HasTabEnabledForCurrentMode(static_cast<int>(tab));
    }
    // The same rule for any mode.
    bool HasTabEnabledForMode(VentModeID mode, int tabIndex) const;

    // The closed-loop description for AKRL, else the table's, or none.
    const mdlModeInfo* GetModeInfo(VentModeID mode) const;

private:
    const mdlModeInfo* TableInfo(VentModeID mode) const;

    std::map<VentModeID, mdlModeInfo> _modeInfos;
    mdlModeInfo _autoviaModeInfo;
    MainStore& _store;
};

} // namespace pneumora
