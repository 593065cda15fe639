#pragma once

#include "VentModeID.h"
#include "VentilatorParameterType.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace pneumora {

// A control of a mode's layout: a setting with the variant of its button.
struct ParameterTypeWithUIVariant {
    mdlVentilatorParameterType ParameterType = mdlVentilatorParameterType::Invalid;
    int UIVariant = 0;
    friend bool operator==(const ParameterTypeWithUIVariant&, const ParameterTypeWithUIVariant&) = default;
};

// What the Modes and Controls windows show for one mode: its tabs, toggles and notes, its controls in
// display order, its apnea backup and the settings it restores after one.
struct mdlModeInfo {
    pneumora::VentModeID VentModeID = pneumora::VentModeID::VOID;
    bool Basic = false;
    bool More = false;
    bool Apnea = false;
    bool TRC = false;
    bool Patient = false;
    bool UsePSync = false;
    bool UseSigh = false;
    bool HasCannoraWarning = false;
    bool HasAdditionalControlsInfo = false;
    bool HasAdditionalPatientInfo = false;
    pneumora::VentModeID BackupVentModeID = pneumora::VentModeID::VOID;
    std::vector<mdlVentilatorParameterType> VentilatorParameterTypeList;
    std::vector<int> UIVariantList; // one per entry of VentilatorParameterTypeList
    std::vector<mdlVentilatorParameterType> BackupParameterTypeList;
    std::vector<mdlVentilatorParameterType> RestoredFromBackupParameterTypeList;
    std::vector<ParameterTypeWithUIVariant> PSyncOnParameterTypeList;
    std::vector<ParameterTypeWithUIVariant> PSyncOffParameterTypeList;

    bool HasVentilatorParameterType(mdlVentilatorParameterType type) const;
    // The (setting, variant) pairs in display order; a missing variant is 0.
    std::vector<ParameterTypeWithUIVariant> Controls() const;

    // One description as the content holds it; unknown names are reported with the asset's address.
    static mdlModeInfo Read(const nlohmann::ordered_json& value, const QString& address);
};

} // namespace pneumora
