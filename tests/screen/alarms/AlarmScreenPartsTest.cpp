#include "ScreenClock.h"
#include "mdlAlertButton.h"
#include "mdlUIEventManager.h"

#include <gtest/gtest.h>
#include <vector>

// The event log's completion of alarm records, the bar of an alarm-limit control and the clock's texts.

namespace {

using pneumora::AlarmID;
using pneumora::mdlLogEventData;
using pneumora::mdlLogEventSeverity;
using pneumora::mdlLogType;

// Returns the text id itself, so 894 becomes "T894". The expected strings then prove which id was
// looked up and don't depend on the wording of a language.
QString translate(int id) {
    return QStringLiteral("T%1").arg(id);
}

TEST(EventLogTest, AlarmRecordsTakeTheAlarmsTextAndTheLogsPriority) {
    struct Case {
        AlarmID alarm;
        mdlLogType type;
        const char* text;
        mdlLogEventSeverity severity;
    };
    const auto own = mdlLogEventSeverity::Event;
    const std::vector<Case> cases{
        {AlarmID::NONE, mdlLogType::Mode, "T175 --- -> CMV",
         own}, // an event says "Mode" in the screen's words
        {AlarmID::PAW_HIGH, mdlLogType::Alarm, "T894", mdlLogEventSeverity::ErrorLowPriority},
        {AlarmID::MINVOL_LOW, mdlLogType::Alarm, "T910", mdlLogEventSeverity::ErrorHighPriority},
        {AlarmID::RATE_HIGH, mdlLogType::Alarm, "T889", mdlLogEventSeverity::ErrorMediumPriority},
        {AlarmID::P_LIMITED, mdlLogType::Alarm, "T936", mdlLogEventSeverity::ErrorMediumPriority},
        {AlarmID::O2_CONTROL_LIMIT_EXCEEDED, mdlLogType::Alarm, "Mode --- -> CMV", own}, // 22..30 keep theirs
    };
    for (const Case& c : cases) {
        mdlLogEventData record;
        // Each record goes in as a Mode entry with the same text, so a result of type Alarm must
        // come from the completion. The severity is left at its default, which the rows with own
        // expect to come back as Event.
        record.AlarmID = c.alarm;
        record.LogType = mdlLogType::Mode;
        record.LogText = QStringLiteral("Mode --- -> CMV");
        const mdlLogEventData shown = pneumora::mdlUIEventManager::UpdateLogEventData(record, translate);
        EXPECT_EQ(shown.LogType, c.type) << static_cast<int>(c.alarm);
        EXPECT_EQ(shown.LogText, QString::fromLatin1(c.text)) << static_cast<int>(c.alarm);
        EXPECT_EQ(shown.LogEventSeverity, c.severity) << static_cast<int>(c.alarm);
    }
}

TEST(EventLogTest, ListsNewestFirstWithTimeTextAndType) {
    pneumora::EventLogModel log;
    mdlLogEventData first;
    first.LogTime = QDateTime(QDate(2026, 1, 2), QTime(9, 5, 7));
    first.LogText = QStringLiteral("first");
    first.LogType = mdlLogType::Mode;
    // The copy shares the first record's time and type. The expected order therefore rests on the
    // order of the Prepend calls, not on a sort by time.
    mdlLogEventData second = first;
    second.LogText = QStringLiteral("second");
    log.Prepend(first);
    log.Prepend(second);
    ASSERT_EQ(log.rowCount(), 2);
    EXPECT_EQ(log.data(log.index(0), pneumora::EventLogModel::TextRole).toString(), QStringLiteral("second"));
    EXPECT_EQ(log.data(log.index(1), pneumora::EventLogModel::TimeTextRole).toString(),
              QStringLiteral("09:05:07"));
    EXPECT_EQ(log.data(log.index(1), pneumora::EventLogModel::TypeRole).toString(), QStringLiteral("Mode"));
}

TEST(AlarmLimitBarTest, GreysOutsideTheLimitsAndMarksTheLiveValue) {
    pneumora::mdlSimulatorAlertLimits limits;
    limits.MinValue = 0.0F;
    limits.MaxValue = 100.0F;
    limits.MinLimit = 0.0F;
    limits.MaxLimit = 75.0F;
    struct Case {
        float value;
        double lineOffset;
    };
    // The offset counts down from the top of a 160 high bar and leaves room for the line's own
    // height of 4, which gives a travel of 156. For 50 in the range 0 to 100 that is half of 156,
    // or 78. The values 140 and -20 are held at the ends, 0 and 156.
    for (const Case& c : std::vector<Case>{{50.0F, 78.0}, {100.0F, 0.0}, {140.0F, 0.0}, {-20.0F, 156.0}}) {
        const auto bar = pneumora::AlarmBar(limits, 160.0, 4.0, &c.value);
        EXPECT_DOUBLE_EQ(bar.grayBottom, 0.0); // a lower limit at the range's bottom greys nothing
        // The upper limit 75 leaves a quarter of the range above it, and a quarter of 160 is 40.
        EXPECT_DOUBLE_EQ(bar.grayTop, 40.0);
        EXPECT_DOUBLE_EQ(bar.blueTop, 16.0);
        EXPECT_TRUE(bar.lineShown);
        EXPECT_DOUBLE_EQ(bar.lineOffset, c.lineOffset) << c.value;
    }
    // A null value pointer means there is no live reading, so the line is hidden.
    EXPECT_FALSE(pneumora::AlarmBar(limits, 160.0, 4.0, nullptr).lineShown);
}

TEST(ScreenClockTest, VentilationTimeAsHoursMinutesSeconds) {
    EXPECT_EQ(pneumora::ScreenClock::DurationText(0.0), QStringLiteral("00:00:00"));
    // 760.9 s is 12 minutes and 40.9 seconds; the fraction is cut off, not rounded up to 41.
    EXPECT_EQ(pneumora::ScreenClock::DurationText(760.9), QStringLiteral("00:12:40"));
    // Hours run on past 24 and past two digits, so long runs don't wrap round.
    EXPECT_EQ(pneumora::ScreenClock::DurationText(3600.0 * 101 + 61), QStringLiteral("101:01:01"));
}

} // namespace
