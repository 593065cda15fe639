#pragma once

#include "VentModeID.h"

#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace pneumora {

// One mode's rights: whether the simulated ventilator offers it, and for which kind of patient.
struct mdlVentModeInfo {
    QString Name; // a label for the author; no query reads it
    VentModeID VentMode = VentModeID::VOID;
    bool Enabled = false;
    bool PatientActive = false;
    bool PatientPassive = false;
};

// The editor-set rights of the simulated device: which modes it offers for which patient, and whether
// the hold maneuvers and the pressure-volume tool may be used. Rights come from this data alone.
class mdlVentilatorUserRights {
public:
    // What a newly created asset holds: both features off, the conventional modes for a passive patient,
    // and the closed-loop, non-invasive and high-flow modes refused.
    mdlVentilatorUserRights();

    // Reads an authored asset; fields that are missing or of the wrong type are reported with the
    // asset's address and keep the values of a new asset.
    static mdlVentilatorUserRights FromJson(const nlohmann::ordered_json& json, const QString& address);

    bool maneuver = false;
    bool spirex = false;
    std::vector<mdlVentModeInfo> VentilationModeInfoList;
};

} // namespace pneumora
