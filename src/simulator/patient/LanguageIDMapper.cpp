/*
 * Answers two kinds of lookup from fixed tables. A setting is searched for in `rows`, which gives
 * the text ids of its name and its unit, while a system language number is used directly as a
 * position in a list of codes. Neither lookup fails on unknown input: the first gives no id and
 * the second gives "ENGB".
 */
#include "LanguageIDMapper.h"

#include <QStringList>

namespace pneumora {

namespace {

using T = mdlVentilatorParameterType;
using L = LanguageID;

// One setting with its two text ids. Either id may be empty when the setting has no such text, and
// callers cannot tell that from a setting without a row.
struct Row {
    T setting;
    std::optional<L> name;
    std::optional<L> unit;
};

// clang-format off
const Row rows[] = {
    {T::ETS, L::ID_PtCapETS, L::ID_PtUnitPercentage},
    {T::Oxygen, L::ID_PtCapOxygen, L::ID_PtUnitPercentage},
    {T::Pkrllimit, L::ID_PtCapPlimit, L::ID_CurveUnitPressure},
    {T::PEEP, L::ID_PtCapPEEP, L::ID_PtUnitPressurecmH20},
    {T::Pramp, L::ID_PtCapPramp, L::ID_PtUnitms},
    {T::Percent_MinVol, L::ID_PtCapPrentageMinVol, L::ID_PtUnitPercentage},
    {T::Flow_trigger, L::ID_Flowtrigger, L::ID_PtUnitslpermin},
    {T::P_trigger, L::ID_Ptrigger, L::ID_PtUnitPressurecmH20},
    {T::Target_shift_SpO2, L::ID_TargetShift, L::ID_PtUnitPercentage},
    {T::Target_shift_etCO2, L::ID_TargetShift, L::ID_PtUnitmmHg},
    {T::SBT_Time_after, L::ID_After, std::nullopt},
    {T::SBT_Time_before, L::ID_Before, std::nullopt},
    {T::Time_before_starting_SBT, L::ID_TimeBeforeStartingSBT, L::ID_PtUnitMinutes},
    {T::Time_between_2_SBTs, L::ID_TimeBetween2SBTs, L::ID_PtUnitMinutes},
    {T::Psupport_max, L::ID_PsupportMax, L::ID_PtUnitPressurecmH20},
    {T::Psupport_min, std::nullopt, L::ID_PtUnitPressurecmH20},
    {T::Rate_max, L::ID_PtCapRate, L::ID_PtUnitbpermin},
};
// clang-format on

const Row* rowOf(T type) {
    // The first match wins, so each setting may have one row only; a second one would never be
    // reached. The order of the rows does not matter.
    for (const Row& row : rows) {
        if (row.setting == type) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

std::optional<LanguageID>
LanguageIDMapper::MapVentilatorParameterToValueLanguageID(mdlVentilatorParameterType type) {
    // `Psupport_min` has a row but no name, so it gives nothing here although its unit is found.
    const Row* row = rowOf(type);
    return row == nullptr ? std::nullopt : row->name;
}

std::optional<LanguageID>
LanguageIDMapper::MapVentilatorParameterToUnitLanguageID(mdlVentilatorParameterType type) {
    // The two settings `SBT_Time_after` and `SBT_Time_before` have names but no unit, so they give
    // nothing here.
    const Row* row = rowOf(type);
    return row == nullptr ? std::nullopt : row->unit;
}

QString mdlLanguageHelper::Get2LetterIsoCodeFromSystemLanguage(int systemLanguage) {
    // The position is the language number, so an entry must not be removed, inserted or moved:
    // number 10 gives "ENGB", 15 gives "DE" and 43, the last, gives "EN". The repeated "ENGB"
    // entries hold their places for the numbers after them. The list is built once, on the first
    // call.
    static const QStringList codes = {
        QStringLiteral("AF"),   QStringLiteral("AR"),   QStringLiteral("EU"),   QStringLiteral("BY"),
        QStringLiteral("BG"),   QStringLiteral("CA"),   QStringLiteral("ZH"),   QStringLiteral("CS"),
        QStringLiteral("DA"),   QStringLiteral("NL"),   QStringLiteral("ENGB"), QStringLiteral("ET"),
        QStringLiteral("FO"),   QStringLiteral("FI"),   QStringLiteral("FR"),   QStringLiteral("DE"),
        QStringLiteral("EL"),   QStringLiteral("IW"),   QStringLiteral("HU"),   QStringLiteral("IS"),
        QStringLiteral("IN"),   QStringLiteral("IT"),   QStringLiteral("JA"),   QStringLiteral("KO"),
        QStringLiteral("LV"),   QStringLiteral("LT"),   QStringLiteral("NO"),   QStringLiteral("PL"),
        QStringLiteral("PT"),   QStringLiteral("RO"),   QStringLiteral("RU"),   QStringLiteral("SH"),
        QStringLiteral("SK"),   QStringLiteral("SL"),   QStringLiteral("ES"),   QStringLiteral("SV"),
        QStringLiteral("TH"),   QStringLiteral("TR"),   QStringLiteral("UK"),   QStringLiteral("VI"),
        QStringLiteral("ENGB"), QStringLiteral("ENGB"), QStringLiteral("ENGB"), QStringLiteral("EN"),
    };
    // The range is tested before `at`, which must not be given an index outside the list; -1 and
    // 44 both give "ENGB".
    return systemLanguage >= 0 && systemLanguage < codes.size() ? codes.at(systemLanguage)
                                                                : QStringLiteral("ENGB");
}

} // namespace pneumora
