/*
 * Builds the mode rights either from fixed defaults or from JSON. FromJson starts with a default
 * object and overwrites what the JSON provides, so the constructor also defines the fallback
 * values. The mode list is replaced as a whole, not merged entry by entry.
 */
#include "mdlVentilatorUserRights.h"

#include "JsonReader.h"

namespace pneumora {

namespace {

// The values follow the field order of mdlVentModeInfo; swapping two flags there would still
// compile but change the rights.
mdlVentModeInfo passiveOnly(VentModeID mode) {
    return {QString::fromLatin1(enumName(mode)), mode, true, false, true};
}

mdlVentModeInfo refused(VentModeID mode) {
    return {QString::fromLatin1(enumName(mode)), mode, false, false, false};
}

} // namespace

mdlVentilatorUserRights::mdlVentilatorUserRights() {
    using Mode = VentModeID;
    for (Mode mode : {Mode::XJVCMV, Mode::XJVSIMV, Mode::CMV, Mode::SIMV, Mode::PCMV, Mode::PSIMV,
                      Mode::SPONT, Mode::TWINLO, Mode::APRV, Mode::KRL}) {
        VentilationModeInfoList.push_back(passiveOnly(mode));
    }
    for (Mode mode : {Mode::AKRL, Mode::NIV, Mode::NIV_ST, Mode::Cannora, Mode::NCPAP_PS}) {
        VentilationModeInfoList.push_back(refused(mode));
    }
}

mdlVentilatorUserRights mdlVentilatorUserRights::FromJson(const nlohmann::ordered_json& json,
                                                          const QString& address) {
    mdlVentilatorUserRights rights;
    const platform::JsonReader reader(json, address);
    rights.maneuver = reader.boolean("maneuver", rights.maneuver);
    rights.spirex = reader.boolean("spirex", rights.spirex);
    const std::vector<platform::JsonReader> entries = reader.array("VentilationModeInfoList");
    // Without a list the fifteen default modes stay. An empty list goes on to the clear below and
    // leaves no mode at all.
    if (!reader.has("VentilationModeInfoList")) {
        return rights;
    }
    rights.VentilationModeInfoList.clear();
    for (const platform::JsonReader& entry : entries) {
        mdlVentModeInfo info;
        const QString modeName = entry.text("VentMode");
        const auto mode = enumFromName<VentModeID>(modeName.toStdString());
        if (!mode) {
            entry.reportInvalid("VentMode", QStringLiteral("names no ventilation mode: '%1'").arg(modeName));
            // Drops this entry alone and reads on. The dropped mode gets no refused entry either;
            // it is simply not in the list.
            continue;
        }
        info.Name = entry.optionalText("Name", modeName);
        info.VentMode = *mode;
        info.Enabled = entry.boolean("Enabled");
        info.PatientActive = entry.boolean("PatientActive");
        info.PatientPassive = entry.boolean("PatientPassive");
        rights.VentilationModeInfoList.push_back(info);
    }
    return rights;
}

} // namespace pneumora
