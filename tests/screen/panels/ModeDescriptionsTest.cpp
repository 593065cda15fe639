/*
 * Checks the JSON content that ships with the program against the code that reads it. Mode
 * descriptions are parsed by mdlModeData::ReadAsset and their settings compared with the names in
 * a ventilator definition; a further test compares start values with the ranges of every listed
 * device. A misspelt setting or a control on a hidden tab therefore fails here instead of on the
 * screen. No store or presenter takes part.
 */
#include "mdlModeData.h"

#include <QFile>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

using namespace pneumora;
using Type = mdlVentilatorParameterType;

namespace {

// The address is relative to the content directory, which is fixed at compile time. A file that
// cannot be opened is reported by name, and parsing its empty text then throws, which ends the
// test as failed.
nlohmann::ordered_json readContent(const char* address) {
    QFile file(QStringLiteral(PNEUMORA_CONTENT_DIR "/") + QString::fromLatin1(address));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << address;
    return nlohmann::ordered_json::parse(file.readAll().toStdString());
}

std::set<std::string> definedSettings() {
    std::set<std::string> settings;
    // Kept in a local because the loop walks a reference into the document. The names found are
    // compared with enumName() later, so the JSON must spell a setting exactly like its
    // enumerator.
    const auto definition = readContent("ventilators/z9.json");
    for (const auto& parameter : definition["Parameters"]) {
        settings.insert(parameter["Setting"].get<std::string>());
    }
    return settings;
}

} // namespace

// Every mode but the closed loop has a description; each lists only settings the device defines, on a tab
// its flags show, and the trigger choice needs both trigger settings.
TEST(ModeDescriptionsTest, TheShippedDescriptionsFitTheDefinitionDataAndTheirTabs) {
    const auto infos =
        mdlModeData::ReadAsset(readContent("screen/modes/ModeInfos.json"), QStringLiteral("modes"));
    const auto defined = definedSettings();
    std::set<VentModeID> modes;
    for (const mdlModeInfo& info : infos) {
        // Adds the mode's name to each failure inside the loop, since the assertions themselves do
        // not say which description they look at.
        SCOPED_TRACE(std::string(enumName(info.VentModeID)));
        modes.insert(info.VentModeID);
        // The two lists run in parallel, one UI variant for each parameter type. On a difference
        // the test ends here, as the pairs checked below would no longer belong together.
        ASSERT_EQ(info.UIVariantList.size(), info.VentilatorParameterTypeList.size());
        EXPECT_TRUE(info.Basic);
        for (const ParameterTypeWithUIVariant& control : info.Controls()) {
            EXPECT_TRUE(defined.contains(std::string(enumName(control.ParameterType))))
                << enumName(control.ParameterType);
            // Variant 0 needs the Basic flag, 1 needs More and 2 needs Apnea; another number
            // matches none and fails. A control with variant 2 in a mode without the Apnea flag
            // would sit on a tab nobody can open.
            const bool tabShown = (control.UIVariant == 0 && info.Basic) ||
                                  (control.UIVariant == 1 && info.More) ||
                                  (control.UIVariant == 2 && info.Apnea);
            EXPECT_TRUE(tabShown) << enumName(control.ParameterType) << " on tab " << control.UIVariant;
        }
        // Comparing the two answers accepts both triggers or neither, and fails when just one is
        // listed.
        EXPECT_EQ(info.HasVentilatorParameterType(Type::Flow_trigger),
                  info.HasVentilatorParameterType(Type::P_trigger));
        // Same pattern: a backup mode is named exactly when the setting that switches the backup
        // is listed.
        EXPECT_EQ(info.BackupVentModeID != VentModeID::VOID,
                  info.HasVentilatorParameterType(Type::Apnea_backup));
    }
    // modes is a set, so a mode described twice counts once and cannot make up for a missing one.
    EXPECT_EQ(modes.size(), 14U);
    EXPECT_FALSE(modes.contains(VentModeID::AKRL));
}

// The closed-loop description lists what its set-up stages, and none of what the alarm limits and the
// patient's data edit directly (a confirmation would write stale staged values over them).
TEST(ModeDescriptionsTest, TheClosedLoopDescriptionListsTheStagedSettingsOnly) {
    const auto infos =
        mdlModeData::ReadAsset(readContent("assets/AutoviaModeInfo.json"), QStringLiteral("akrl"));
    // Must stop the test on a mismatch, because front() on an empty list is undefined.
    ASSERT_EQ(infos.size(), 1U);
    const mdlModeInfo& info = infos.front();
    EXPECT_EQ(info.VentModeID, VentModeID::AKRL);
    // This loop finds missing settings only. One that is added to the description and stands in
    // neither list here goes unnoticed.
    for (const Type staged : {Type::Percent_MinVol,
                              Type::PEEP,
                              Type::Oxygen,
                              Type::Pkrllimit,
                              Type::Pressure_high,
                              Type::Flow_trigger,
                              Type::P_trigger,
                              Type::ETS,
                              Type::Insp_Trigger_type,
                              Type::Exp_Trigger_type,
                              Type::Pramp,
                              Type::Psupport_min,
                              Type::Rate_max,
                              Type::Target_shift_SpO2,
                              Type::Lobrel,
                              Type::Psupport_max,
                              Type::Target_shift_etCO2,
                              Type::PercentMinVol_Mode,
                              Type::PEEP_Mode,
                              Type::Oxygen_Mode,
                              Type::Patient_Condition,
                              Type::High_PEEP_limit,
                              Type::Low_PEEP_limit,
                              Type::Min_Oxygen,
                              Type::Automatic_SBT}) {
        EXPECT_TRUE(info.HasVentilatorParameterType(staged)) << enumName(staged);
    }
    // Both height units are listed, so that neither can slip into the staged settings.
    for (const Type direct :
         {Type::Height_cm, Type::Height_inch, Type::Gender, Type::Pressure_low, Type::Vt_high}) {
        EXPECT_FALSE(info.HasVentilatorParameterType(direct)) << enumName(direct);
    }
}

// The set-up's start values and its largest SpO2 shift lie inside every device's ranges.
TEST(ModeDescriptionsTest, EveryDeviceAllowsTheClosedLoopStartValues) {
    const std::pair<const char*, double> values[] = {
        {"Target_shift_SpO2", 5}, {"Pkrllimit", 35}, {"Pressure_high", 45}, {"Percent_MinVol", 120}};
    for (const char* device :
         {"n7-v2", "n7-v3", "n7k-v2", "n7k-v3", "qk7-v2", "qk7-v3", "w8", "y6", "y7-v2", "y7-v3", "z9"}) {
        // readContent takes a plain character pointer; the temporary string behind it lives until
        // the whole statement has ended, so the pointer stays valid during the call.
        const auto definition = readContent((std::string("ventilators/") + device + ".json").c_str());
        for (const auto& [setting, value] : values) {
            // Without this flag a device that lacks the setting would pass, because the loop would
            // have nothing to compare.
            bool found = false;
            for (const auto& parameter : definition["Parameters"]) {
                if (parameter["Setting"] == setting) {
                    found = true;
                    // Both bounds are inclusive: for a start value of 35 a maximum of 35 passes
                    // and 34 fails.
                    EXPECT_LE(parameter["Min"].get<double>(), value) << device << " " << setting;
                    EXPECT_GE(parameter["Max"].get<double>(), value) << device << " " << setting;
                }
            }
            EXPECT_TRUE(found) << device << " " << setting;
        }
    }
}
