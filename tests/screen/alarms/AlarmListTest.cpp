/*
 * Drives an alarm list through starts, stops and simulator events and observes it through its
 * callbacks and queries. A change reaches the records at once, while tones are asked for in the
 * next Update, so most tests raise alarms, run a frame and then look at the recorded tones. Time
 * has two sources: the clock callback dates the records, and the seconds passed to Update drive
 * the turns on the bar. The last test checks the table of alarm entries by itself.
 */
#include "AlarmList.h"

#include "AlarmTable.h"

#include <gtest/gtest.h>
#include <vector>

// The alarm list on its own: which alarm the bar shows and which one sounds, when the tone is asked for,
// and what the buffer lists, with a clock the test moves.

namespace {

using pneumora::AlarmID;
using pneumora::AlarmList;
using pneumora::mdlAlarmEventType;
using pneumora::mdlAlarmSeverity;
using pneumora::mdlSimulatorEventType;

constexpr auto Start = mdlAlarmEventType::Start;
constexpr auto Stop = mdlAlarmEventType::Stop;

class AlarmListTest : public ::testing::Test {
protected:
    // The callbacks are, in order, the text for an id, a request for a tone, a request to stop it
    // and the clock. Silence is lifted and one frame run here, and whatever that asked for is
    // cleared, so each test begins with an audible list and no recorded tones.
    AlarmListTest()
        : list({[](int id) { return QStringLiteral("text %1").arg(id); },
                [this](mdlAlarmSeverity severity) { tones.push_back(static_cast<int>(severity)); },
                [this] { tones.push_back(-1); }, [this] { return now; }}) {
        list.Enable();
        list.OnSimulatorEvent(mdlSimulatorEventType::DisableSilentAlarms);
        frame();
        tones.clear();
    }

    // One frame; the clock moves by the frame too.
    void frame(double seconds = 0.02) {
        now = now.addMSecs(static_cast<qint64>(seconds * 1000));
        list.Update(seconds);
    }
    // Also used for stops, despite its name. It moves the clock by a minute, which gives each
    // change its own time, but runs no frame, so no tone is asked for yet.
    void raise(AlarmID alarm, mdlAlarmEventType change) {
        now = now.addSecs(60);
        list.OnAlarmStatusChanged(alarm, change);
    }
    // The list gives null when the bar is empty, which is mapped to NONE for comparing.
    AlarmID visible() const {
        const auto* info = list.GetVisibleAlarmInfo();
        return info != nullptr ? info->AlarmID : AlarmID::NONE;
    }
    std::vector<AlarmID> buffer() const {
        std::vector<AlarmID> ids;
        for (const auto& info : list.BufferAlarms()) {
            ids.push_back(info.AlarmID);
        }
        return ids;
    }

    // The clock and the tones are declared before the list because its callbacks use them: members
    // are built in this order and destroyed in reverse.
    QDateTime now{QDate(2026, 3, 1), QTime(8, 0)};
    std::vector<int> tones; // severities asked for, -1 for a stop
    AlarmList list;
};

TEST_F(AlarmListTest, TwoHighAlarmsSoundTheOldestAndTakeTurnsOnTheBar) {
    raise(AlarmID::PAW_HIGH, Start);
    frame();
    raise(AlarmID::MINVOL_LOW, Start);
    // The second is shown as soon as it arrives; the first stays the audible one.
    frame();
    EXPECT_EQ(visible(), AlarmID::MINVOL_LOW);
    EXPECT_EQ(list.GetAudibleAlarmInfo()->AlarmID, AlarmID::PAW_HIGH);
    // The second high alarm asks for the tone again although its severity is the same and the
    // first one stays audible.
    EXPECT_EQ(tones, (std::vector<int>{2, 2}));
    // Then they take turns every 5 s of frame time.
    for (int i = 0; i < 4; ++i) {
        // After 4.9 s nothing changes, and at 5.1 s the bar turns. The surplus must not be carried
        // over, or a later round would already turn within its 4.9 s.
        frame(4.9);
        EXPECT_EQ(visible(), i % 2 == 0 ? AlarmID::MINVOL_LOW : AlarmID::PAW_HIGH) << i;
        frame(0.2);
        EXPECT_EQ(visible(), i % 2 == 0 ? AlarmID::PAW_HIGH : AlarmID::MINVOL_LOW) << i;
    }
    // The text callback receives the table's text id, here 910 for MINVOL_LOW, which leads the
    // buffer as the newest.
    EXPECT_EQ(list.BufferAlarms().front().AlarmText, QStringLiteral("text 910"));
    EXPECT_EQ(buffer(), (std::vector<AlarmID>{AlarmID::MINVOL_LOW, AlarmID::PAW_HIGH}));
}

// Whether a change asks for the tone again, as a table of alarms raised in order.
TEST_F(AlarmListTest, AsksForTheToneOnlyWhenTheHighestPriorityMayHaveChanged) {
    struct Case {
        const char* what;
        std::vector<std::pair<AlarmID, mdlAlarmEventType>> changes;
        std::vector<int> tonesAfterLast; // asked for in the frame after the last change
    };
    const std::vector<Case> cases{
        {"medium while high sounds", {{AlarmID::PAW_HIGH, Start}, {AlarmID::VT_HIGH, Start}}, {}},
        {"high while medium sounds", {{AlarmID::VT_HIGH, Start}, {AlarmID::PAW_HIGH, Start}}, {2}},
        {"audible high stops, high remains",
         {{AlarmID::PAW_HIGH, Start}, {AlarmID::APNEA, Start}, {AlarmID::PAW_HIGH, Stop}},
         {}},
        {"high stops, medium remains",
         {{AlarmID::VT_HIGH, Start}, {AlarmID::PAW_HIGH, Start}, {AlarmID::PAW_HIGH, Stop}},
         {1}},
        {"last alarm stops", {{AlarmID::RATE_LOW, Start}, {AlarmID::RATE_LOW, Stop}}, {-1}},
        {"stop of an alarm that is not active", {{AlarmID::RATE_LOW, Start}, {AlarmID::VT_LOW, Stop}}, {}},
    };
    for (const Case& c : cases) {
        // The text callback is left empty, so raising and stopping alarms must work without it.
        // The tone callbacks write to the fixture's vector, whose own list is not updated
        // meanwhile.
        AlarmList fresh({{},
                         [&](mdlAlarmSeverity s) { tones.push_back(static_cast<int>(s)); },
                         [&] { tones.push_back(-1); },
                         [&] { return now; }});
        fresh.Enable();
        fresh.OnSimulatorEvent(mdlSimulatorEventType::DisableSilentAlarms);
        for (const auto& [alarm, change] : c.changes) {
            tones.clear();
            // Lets the previous change ask for its tone, which is then thrown away. For "high
            // stops, medium remains" the requests 1 and 2 are dropped in this way, and only the 1
            // after the stop is left to compare.
            fresh.Update(0.02);
            tones.clear();
            now = now.addSecs(1);
            fresh.OnAlarmStatusChanged(alarm, change);
        }
        fresh.Update(0.02);
        EXPECT_EQ(tones, c.tonesAfterLast) << c.what;
    }
}

// Three starts without a frame between them are settled in one Update, which asks once, for the
// highest severity.
TEST_F(AlarmListTest, SeveralChangesInOneStepAskForOneTone) {
    raise(AlarmID::VT_HIGH, Start);
    raise(AlarmID::PAW_HIGH, Start);
    raise(AlarmID::APNEA, Start);
    frame();
    EXPECT_EQ(tones, (std::vector<int>{2}));
}

TEST_F(AlarmListTest, NoToneWhileTheStartUpSilenceHolds) {
    list.OnSimulatorEvent(mdlSimulatorEventType::EnableSilentAlarms);
    raise(AlarmID::PAW_HIGH, Start);
    frame();
    // During silence the frame asks for a stop instead of a tone, but the alarm is still recorded.
    EXPECT_EQ(tones, (std::vector<int>{-1}));
    list.OnSimulatorEvent(mdlSimulatorEventType::DisableSilentAlarms);
    frame();
    // The tones were not cleared in between, so the 2 is the one new request: lifting the silence
    // makes the waiting alarm sound without a new start.
    EXPECT_EQ(tones, (std::vector<int>{-1, 2}));
}

TEST_F(AlarmListTest, EndedAlarmsAreListedNewestFirstUntilReset) {
    EXPECT_FALSE(list.InactiveIconShown());
    EXPECT_FALSE(list.ResetInteractable());
    raise(AlarmID::RATE_HIGH, Start);
    raise(AlarmID::VT_LOW, Start);
    raise(AlarmID::RATE_HIGH, Stop);
    // The icon tells that an ended alarm exists, even while the buffer still shows the active one
    // alone.
    EXPECT_TRUE(list.InactiveIconShown());
    EXPECT_FALSE(list.ResetInteractable()); // the buffer still lists the active alarm
    EXPECT_EQ(buffer(), (std::vector<AlarmID>{AlarmID::VT_LOW}));
    raise(AlarmID::VT_LOW, Stop);
    EXPECT_TRUE(list.ResetInteractable());
    // With nothing active left, the buffer changes over to the ended alarms.
    EXPECT_EQ(buffer(), (std::vector<AlarmID>{AlarmID::VT_LOW, AlarmID::RATE_HIGH}));
    frame();
    EXPECT_EQ(visible(), AlarmID::NONE);
    EXPECT_EQ(tones.back(), -1);

    // The same alarm again is a new record; the ended list then holds both.
    raise(AlarmID::RATE_HIGH, Start);
    raise(AlarmID::RATE_HIGH, Stop);
    EXPECT_EQ(buffer(), (std::vector<AlarmID>{AlarmID::RATE_HIGH, AlarmID::VT_LOW, AlarmID::RATE_HIGH}));
    // The date is that of the start. Each raise adds a minute to 08:00, and this start is the
    // fifth, so it reads 08:05, while its stop came at 08:06.
    EXPECT_EQ(list.BufferAlarms().front().AlarmDate.toString(QStringLiteral("HH:mm")),
              QStringLiteral("08:05"));

    list.ResetInactiveAlarms();
    EXPECT_TRUE(buffer().empty());
    EXPECT_FALSE(list.InactiveIconShown());
    EXPECT_FALSE(list.ResetInteractable());
}

TEST_F(AlarmListTest, StandbyEndsEveryAlarmAndStopsTheTone) {
    raise(AlarmID::PAW_HIGH, Start);
    raise(AlarmID::SPO2_LOW, Start);
    frame();
    list.OnSimulatorEvent(mdlSimulatorEventType::StandbySimulation);
    // The alarms are ended within the event itself; the bar and the tone are checked after the
    // next frame.
    EXPECT_TRUE(list.ActiveAlarms().empty());
    EXPECT_EQ(buffer(), (std::vector<AlarmID>{AlarmID::SPO2_LOW, AlarmID::PAW_HIGH}));
    EXPECT_TRUE(list.ResetInteractable());
    frame();
    EXPECT_EQ(visible(), AlarmID::NONE);
    EXPECT_EQ(tones.back(), -1);
}

// 3 -> 2 alarms while the third was on the bar: the bar must not keep showing the ended alarm.
TEST_F(AlarmListTest, TheBarNeverPointsPastTheActiveAlarms) {
    raise(AlarmID::RATE_HIGH, Start);
    raise(AlarmID::VT_LOW, Start);
    raise(AlarmID::PULSE_LOW, Start);
    frame();
    frame(5.1);
    // The rest proves something only if the last of the three alarms is on the bar, so the test
    // stops here otherwise.
    ASSERT_EQ(list.VisibleAlarmIndex(), 2);
    raise(AlarmID::PULSE_LOW, Stop);
    // Checked without a frame in between: the index has to be corrected in the stop itself, since
    // 2 would be past the end of the two alarms left.
    EXPECT_EQ(list.VisibleAlarmIndex(), 1);
    EXPECT_EQ(visible(), AlarmID::VT_LOW);
}

TEST(AlarmTableTest, KnowsEveryAlarmAndNothingOutsideIt) {
    EXPECT_EQ(pneumora::AlarmEntry(AlarmID::PAW_HIGH).TextId, 894);
    EXPECT_EQ(pneumora::AlarmEntry(AlarmID::PAW_HIGH).Severity, mdlAlarmSeverity::ErrorHighPriority);
    EXPECT_EQ(pneumora::AlarmEntry(AlarmID::SPO2_LOW_HIGHPRIO).HelpId,
              pneumora::AlarmEntry(AlarmID::SPO2_LOW).HelpId);
    for (int id = 1; id <= 30; ++id) {
        EXPECT_GT(pneumora::AlarmEntry(static_cast<AlarmID>(id)).TextId, 0) << id;
    }
    // Just below, just above and far outside the range of 1 to 30. Such ids get a fallback entry
    // with text id -1 and low priority instead of reading beyond the table.
    for (int id : {0, 31, -4, 99}) {
        const auto& entry = pneumora::AlarmEntry(static_cast<AlarmID>(id));
        EXPECT_EQ(entry.TextId, -1) << id;
        EXPECT_EQ(entry.Severity, mdlAlarmSeverity::ErrorLowPriority) << id;
    }
}

} // namespace
