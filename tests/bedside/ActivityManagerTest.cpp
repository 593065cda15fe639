#include "BedsideFixture.h"
#include "PatientActivityManager.h"
#include "PatientEventType.h"
#include "PopupEventMessage.h"
#include "UIEventType.h"

#include <gtest/gtest.h>

namespace pneumora::test {
namespace {

// The activity switch without a panel, on the fake library, counting ACTIVITY_SWITCHED and the popups.
class ActivityManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(fixture.load(R"(
            Item {
                PatientActivityManager {
                    objectName: "activity"
                    passiveToActive: [
                        ActivityActions { executionTime: 0; elements: [ParamSetting { param: "pt_motiv"; value: 1 }] },
                        ActivityActions { executionTime: 0; elements: [ParamSetting { param: "pt_motiv"; value: 2 }] },
                        ActivityActions {
                            executionTime: 10
                            elements: [ParamSetting { param: "pt_motiv"; value: 5 }, ParamSetting { param: "otis_mod"; value: 1 }]
                        }
                    ]
                    activeToPassive: [
                        ActivityActions { executionTime: 0; elements: [ParamSetting { param: "pt_motiv"; value: 2 }] },
                        ActivityActions { executionTime: 10; elements: [ParamSetting { param: "pt_motiv"; value: 0 }] }
                    ]
                }
            })"),
                  nullptr);
        activity = fixture.find<mdlUIPatientActivyManager>("activity");
        ASSERT_NE(activity, nullptr);
        activity->Environment().SetParameters(&library);
        activity->Environment().SetRunningProbe([this] { return running; });
        activity->SetRightsProbe([this](bool active) { return active ? allowsActive : true; });
        fixture.bus<PatientEventType>().Subscribe(PatientEventType::ACTIVITY_SWITCHED, &heard,
                                                  &Heard::OnSwitched);
        fixture.bus<UIEventType>().Subscribe(UIEventType::OPEN_POPUP_PANEL, &heard, &Heard::OnPopup);
    }

    struct Heard {
        int announced = 0;
        QList<PopupType> popups;
        void OnSwitched() { ++announced; }
        void OnPopup(PopupEventMessage& message) { popups.append(message.PopupType); }
    };

    BedsideFixture fixture;
    FakePatientParameters library;
    mdlUIPatientActivyManager* activity = nullptr;
    bool running = true;
    bool allowsActive = true;
    Heard heard;
    const int& announced = heard.announced;
    const QList<PopupType>& popups = heard.popups;
};

// Two actions due in the same tick are applied in list order, so the later one has the last word; the
// switch is announced once, when it ends.
TEST_F(ActivityManagerTest, ActionsDueTogetherApplyInListOrder) {
    activity->SwitchTo(QStringLiteral("active"));
    fixture.run(500);
    ASSERT_GE(library.writes.size(), 2);
    EXPECT_FLOAT_EQ(library.writes[0].second, 1.0F);
    EXPECT_FLOAT_EQ(library.writes[1].second, 2.0F);
    EXPECT_TRUE(activity->isSwitching());
    EXPECT_EQ(announced, 0);
    fixture.run(11000);
    EXPECT_FALSE(activity->isSwitching());
    EXPECT_FLOAT_EQ(library.values["pt_motiv"], 5.0F);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(activity->CurrentStatus(), mdlPatientActivityState::active);
}

// An interrupt settles in the state the drive shows and announces it when it differs from the last one
// announced, so the patient model's activity never stays inverted; a switch back announces again.
TEST_F(ActivityManagerTest, AnInterruptedSwitchStillAnnouncesTheStateItSettlesIn) {
    activity->SwitchTo(QStringLiteral("active"));
    fixture.run(500);
    activity->Interrupt();
    EXPECT_EQ(activity->CurrentStatus(), mdlPatientActivityState::active); // pt_motiv 2 is above 0.002
    EXPECT_EQ(announced, 1);
    activity->SwitchTo(QStringLiteral("passive"));
    fixture.run(500);
    activity->Interrupt(); // pt_motiv is still 2: the patient stays active
    EXPECT_EQ(activity->CurrentStatus(), mdlPatientActivityState::active);
    EXPECT_EQ(announced, 1);
    activity->SwitchTo(QStringLiteral("passive"));
    fixture.run(11000);
    EXPECT_EQ(activity->CurrentStatus(), mdlPatientActivityState::passive);
    EXPECT_EQ(announced, 2);
}

// In standby every action is written at once and the switch is announced at once; a mode that does
// not allow an active patient only explains so.
TEST_F(ActivityManagerTest, StandbySwitchesAtOnceAndRightsCanRefuse) {
    allowsActive = false;
    activity->SwitchTo(QStringLiteral("active"));
    EXPECT_EQ(popups, QList<PopupType>({PopupType::ACTIVE_ONLY_AVAILABLE_FOR_MODE}));
    EXPECT_EQ(activity->CurrentStatus(), mdlPatientActivityState::passive);
    EXPECT_TRUE(library.writes.isEmpty());

    allowsActive = true;
    running = false;
    activity->SwitchTo(QStringLiteral("active"));
    EXPECT_EQ(library.writes.size(), 4);
    EXPECT_EQ(announced, 1);
    EXPECT_FLOAT_EQ(library.values["otis_mod"], 1.0F);
}

// A scenario change keeps the scenario's own drive for a later switch to active (5 when it has none)
// and re-applies the current state without announcing it again.
TEST_F(ActivityManagerTest, AScenarioChangeKeepsItsDriveForTheNextSwitch) {
    running = false;
    library.values["pt_motiv"] = 0.0F;
    library.values["otis_mod"] = 2.0F;
    activity->OnScenarioChanged();
    EXPECT_EQ(announced, 0);
    EXPECT_FLOAT_EQ(library.values["pt_motiv"], 0.0F);
    activity->SwitchTo(QStringLiteral("active"));
    EXPECT_FLOAT_EQ(library.values["pt_motiv"], 5.0F);
    EXPECT_FLOAT_EQ(library.values["otis_mod"], 2.0F);
}

} // namespace
} // namespace pneumora::test
