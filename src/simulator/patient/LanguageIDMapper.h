#pragma once

#include "LanguageID.h"
#include "VentilatorParameterType.h"

#include <QString>
#include <optional>

namespace pneumora {

// The text ids of a setting's name and unit, for the settings that label their buttons with them.
struct LanguageIDMapper {
    static std::optional<LanguageID> MapVentilatorParameterToValueLanguageID(mdlVentilatorParameterType type);
    static std::optional<LanguageID> MapVentilatorParameterToUnitLanguageID(mdlVentilatorParameterType type);
};

// The language code of the device's system language, by the engine's language number. The codes are kept
// as the device reports them, odd ones included ("BY", "IW", "IN", "SH", "ENGB").
struct mdlLanguageHelper {
    static QString Get2LetterIsoCodeFromSystemLanguage(int systemLanguage);
};

} // namespace pneumora
