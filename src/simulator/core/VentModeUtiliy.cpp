/*
 * Finds the display name of a ventilation mode for a device model. A mode maps to a language id,
 * which is then translated through the simulator connector or, without one, through the default
 * translation. Two names on W8 are fixed texts that bypass translation, and a mode with no id
 * reads "Unknown".
 */
#include "VentModeUtiliy.h"

#include "LanguageID.h"
#include "mdlLanguageData.h"
#include "mdlPneumoraManager.h"
#include "mdlSimulatorConnector.h"

#include <QStringList>

namespace pneumora {

namespace {

// The match is exact and case-sensitive; a model not listed here gets the other names for XJVCMV
// and XJVSIMV.
bool isSecondGeneration(const QString& deviceModel) {
    static const QStringList models = {QStringLiteral("Y7"), QStringLiteral("QK7"), QStringLiteral("N7K"),
                                       QStringLiteral("N7")};
    return models.contains(deviceModel);
}

// Only XJVCMV and XJVSIMV look at the device model. VOID, _COUNT and values outside the enum end
// as ID_UNKNOWN, which ModeNameTextId turns into -1.
LanguageID nameId(VentModeID mode, const QString& deviceModel) {
    switch (mode) {
    case VentModeID::CMV:
        return LanguageID::ID_ModeSCMV;
    case VentModeID::PCMV:
        return LanguageID::ID_ModePCV;
    case VentModeID::SIMV:
        return LanguageID::ID_ModeSIMV;
    case VentModeID::PSIMV:
        return LanguageID::ID_ModeFSIMPV;
    case VentModeID::SPONT:
        return LanguageID::ID_ModePSVSpont;
    case VentModeID::XJVCMV:
        return isSecondGeneration(deviceModel) ? LanguageID::ID_ModeSCMVplus : LanguageID::ID_ModeXJVCMV;
    case VentModeID::XJVSIMV:
        return isSecondGeneration(deviceModel) ? LanguageID::ID_ModeSIMVplus : LanguageID::ID_ModeXJVSIMV;
    case VentModeID::KRL:
        return LanguageID::ID_ModeKRL;
    case VentModeID::AKRL:
        return LanguageID::ID_AUTOVIA;
    case VentModeID::TWINLO:
        return LanguageID::ID_ModeTwinlo;
    case VentModeID::APRV:
        return LanguageID::ID_ModeAPRV;
    case VentModeID::NIV:
        return LanguageID::ID_ModeNIV;
    case VentModeID::NIV_ST:
        return LanguageID::ID_ModeNIVST;
    case VentModeID::NCPAP_PS:
        return LanguageID::ID_ModeNeoNIV;
    case VentModeID::Cannora:
        return LanguageID::ID_ModeCannora;
    default:
        return LanguageID::ID_UNKNOWN;
    }
}

} // namespace

// The fallback applies only when there is no manager instance; otherwise the manager's name is
// returned as it is, even if empty.
QString VentModeUtiliy::SelectedDeviceModel() {
    const mdlPneumoraManager* selection = mdlPneumoraManager::Instance();
    return selection != nullptr ? selection->selectedVentilatorName() : QStringLiteral("Z9");
}

int VentModeUtiliy::ModeNameTextId(VentModeID mode, const QString& deviceModel) {
    // These two W8 cases must match the literals in GetVentModeIDString: a pair added only here
    // would be shown as "Unknown".
    const bool literal =
        deviceModel == QLatin1String("W8") && (mode == VentModeID::PCMV || mode == VentModeID::PSIMV);
    const LanguageID id = nameId(mode, deviceModel);
    return literal || id == LanguageID::ID_UNKNOWN ? -1 : static_cast<int>(id);
}

QString VentModeUtiliy::GetVentModeIDString(VentModeID mode, const QString& deviceModel) {
    // The literals come before the id lookup, because ModeNameTextId gives -1 for them and the
    // check below would turn that into "Unknown".
    if (deviceModel == QLatin1String("W8") && mode == VentModeID::PCMV) {
        return QStringLiteral("PCV");
    }
    if (deviceModel == QLatin1String("W8") && mode == VentModeID::PSIMV) {
        return QStringLiteral("PSIMV");
    }
    const int id = ModeNameTextId(mode, deviceModel);
    if (id < 0) {
        return QStringLiteral("Unknown");
    }
    mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
    return connector != nullptr ? connector->GetTranslatedText(id)
                                : mdlDefaultTranslation::GetTranslatedText(id);
}

} // namespace pneumora
