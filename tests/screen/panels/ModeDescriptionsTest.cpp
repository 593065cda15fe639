#include "mdlModeData.h"

#include <QFile>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

using namespace pneumora;
using Type = mdlVentilatorParameterType;

namespace {

nlohmann::ordered_json readContent(const char* address) {
    QFile file(QStringLiteral(PNEUMORA_CONTENT_DIR "/") + QString::fromLatin1(address));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << address;
    return nlohmann::ordered_json::parse(file.readAll().toStdString());
}

std::set<std::string> definedSettings() {
    std::set<std::string> settings;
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
        SCOPED_TRACE(std::string(enumName(info.VentModeID)));
        modes.insert(info.VentModeID);
        ASSERT_EQ(info.UIVariantList.size(), info.VentilatorParameterTypeList.size());
        EXPECT_TRUE(info.Basic);
        for (const ParameterTypeWithUIVariant& control : info.Controls()) {
            EXPECT_TRUE(defined.contains(std::string(enumName(control.ParameterType))))
                << enumName(control.ParameterType);
            const bool tabShown = (control.UIVariant == 0 && info.Basic) ||
                                  (control.UIVariant == 1 && info.More) ||
                                  (control.UIVariant == 2 && info.Apnea);
            EXPECT_TRUE(tabShown) << enumName(control.ParameterType) << " on tab " << control.UIVariant;
        }
        EXPECT_EQ(info.HasVentilatorParameterType(Type::Flow_trigger),
                  info.HasVentilatorParameterType(Type::P_trigger));
        EXPECT_EQ(info.BackupVentModeID != VentModeID::VOID,
                  info.HasVentilatorParameterType(Type::Apnea_backup));
    }
    EXPECT_EQ(modes.size(), 14U);
    EXPECT_FALSE(modes.contains(VentModeID::AKRL));
}

// The closed-loop description lists what its set-up stages, and none of what the alarm limits and the
// patient's data edit directly (a confirmation would write stale staged values over them).
TEST(ModeDescriptionsTest, TheClosedLoopDescriptionListsTheStagedSettingsOnly) {
    const auto infos =
        mdlModeData::ReadAsset(readContent("assets/AutoviaModeInfo.json"), QStringLiteral("akrl"));
    ASSERT_EQ(infos.size(), 1U);
    const mdlModeInfo& info = infos.front();
    EXPECT_EQ(info.VentModeID, VentModeID::AKRL);
    for (const Type staged :
         {Type::Percent_MinVol, Type::PEEP, Type::Oxygen, Type::Pkrllimit, Type::Pressure_high,
          Type::Flow_trigger, Type::P_trigger, Type::ETS, Type::Insp_Trigger_type, Type::Exp_Trigger_type,
          Type::Pramp, Type::Psupport_min, Type::Rate_max, Type::Target_shift_SpO2, Type::Lobrel,
          Type::Psupport_max}) {
        EXPECT_TRUE(info.HasVentilatorParameterType(staged)) << enumName(staged);
    }
    for (const Type direct :
         {Type::Height_cm, Type::Height_inch, Type::Gender, Type::Pressure_low, Type::Vt_high}) {
        EXPECT_FALSE(info.HasVentilatorParameterType(direct)) << enumName(direct);
    }
}
