/*
 * Checks which ventilation modes and tools a user may use, as mdlUserManager answers from a set of
 * rights. The rights come from three sources: the JSON that ships with the application, the
 * defaults of a new manager, and a hand-made list with a repeated mode. IsModeEnabled says whether
 * a mode is offered, and IsModeActive whether it is allowed for an active (true) or a passive
 * (false) patient.
 */
#include "ContentFolder.h"
#include "ContentLoader.h"
#include "mdlUserManager.h"

#include <gtest/gtest.h>

namespace pneumora {
namespace {

mdlVentilatorUserRights AuthoredRights() {
    const platform::ContentLoader content{platform::ContentFolder(QStringLiteral(PNEUMORA_CONTENT_DIR))};
    const QString address = QStringLiteral("users/VentilatorUserRights.json");
    const auto json = content.readJsonNow(address);
    // An ASSERT cannot be used in a function that returns a value. If the file is missing, this
    // records the failure and the default rights are returned, so the caller still gets a valid
    // object.
    EXPECT_TRUE(json.has_value());
    return json ? mdlVentilatorUserRights::FromJson(*json, address) : mdlVentilatorUserRights();
}

// One expected row: forActive is the answer of IsModeActive for true, forPassive the one for
// false.
struct ModeRights {
    VentModeID mode;
    bool enabled;
    bool forActive;
    bool forPassive;
};

// The rights the application ships: NIV and high-flow need a breathing patient, SPONT lets a trainee
// make the patient apneic, the synchronised and bilevel modes need a passive one, the closed loop takes both.
TEST(RightsTest, TheAuthoredAssetGivesEachModeItsPatients) {
    mdlUserManager manager;
    manager.SetVentilatorUserRights(AuthoredRights());
    const ModeRights table[] = {
        {VentModeID::NIV, true, true, false},     {VentModeID::Cannora, true, true, false},
        {VentModeID::SPONT, true, true, true},    {VentModeID::SIMV, true, false, true},
        {VentModeID::XJVSIMV, true, false, true}, {VentModeID::TWINLO, true, false, true},
        {VentModeID::APRV, true, false, true},    {VentModeID::CMV, true, true, true},
        {VentModeID::PCMV, true, true, true},     {VentModeID::PSIMV, true, true, true},
        {VentModeID::XJVCMV, true, true, true},   {VentModeID::KRL, true, true, true},
        {VentModeID::NIV_ST, true, true, true},   {VentModeID::NCPAP_PS, true, true, true},
        {VentModeID::AKRL, true, true, true},
    };
    for (const ModeRights& row : table) {
        // Adds the mode's name to each failure in the loop, as the row could not be told from the
        // line alone.
        SCOPED_TRACE(std::string(enumName(row.mode)));
        EXPECT_EQ(manager.IsModeEnabled(row.mode), row.enabled);
        EXPECT_EQ(manager.IsModeActive(row.mode, true), row.forActive);
        EXPECT_EQ(manager.IsModeActive(row.mode, false), row.forPassive);
    }
    EXPECT_TRUE(manager.IsFeatureEnabled(mdlFeature::Maneuver));
    EXPECT_TRUE(manager.IsFeatureEnabled(mdlFeature::Spirex));
}

TEST(RightsTest, ANewAssetRefusesActivePatientsTheClosedLoopNonInvasiveModesAndTheTools) {
    // No rights are set here, so the answers come from what the manager starts with.
    mdlUserManager manager;
    EXPECT_TRUE(manager.IsModeEnabled(VentModeID::CMV));
    EXPECT_FALSE(manager.IsModeActive(VentModeID::CMV, true));
    EXPECT_TRUE(manager.IsModeActive(VentModeID::CMV, false));
    for (VentModeID mode : {VentModeID::AKRL, VentModeID::NIV, VentModeID::Cannora}) {
        EXPECT_FALSE(manager.IsModeEnabled(mode));
    }
    EXPECT_FALSE(manager.IsFeatureEnabled(mdlFeature::Maneuver));
    EXPECT_FALSE(manager.IsFeatureEnabled(mdlFeature::Spirex));
}

TEST(RightsTest, TheFirstEnabledEntryEnablesButTheFirstEntryGivesThePatients) {
    mdlVentilatorUserRights rights;
    // The same mode is listed twice with opposite values: the first entry is off and for active
    // patients, the second is on and for passive ones. The mode counts as enabled through the
    // second, yet the patients come from the first, so active gives true and passive false. Taking
    // both from the enabled entry would swap the last two answers.
    rights.VentilationModeInfoList = {
        {QStringLiteral("off"), VentModeID::APRV, false, true, false},
        {QStringLiteral("on"), VentModeID::APRV, true, false, true},
    };
    mdlUserManager manager;
    manager.SetVentilatorUserRights(rights);
    EXPECT_TRUE(manager.IsModeEnabled(VentModeID::APRV));
    EXPECT_TRUE(manager.IsModeActive(VentModeID::APRV, true));
    EXPECT_FALSE(manager.IsModeActive(VentModeID::APRV, false));
    // Not listed: neither offered nor allowed.
    EXPECT_FALSE(manager.IsModeEnabled(VentModeID::CMV));
    EXPECT_FALSE(manager.IsModeActive(VentModeID::CMV, false));
    EXPECT_FALSE(manager.IsFeatureEnabled(static_cast<mdlFeature>(7)));
}

} // namespace
} // namespace pneumora
