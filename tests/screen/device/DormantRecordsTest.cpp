/*
 * Checks fixed mappings and an ordering rule on plain values, with no scene or events: text layout
 * codes, the alarm table and the comparison of device events.
 */
#include "DeviceEventRecords.h"
#include "mdlRichTextUtility.h"

#include <gtest/gtest.h>

using namespace pneumora;

TEST(RichTextConverter, AnchorsAndStylesMapToTheirCodes) {
    // Listed by anchor index in three groups of three. Each group adds 1, 2 and 4 to its own base
    // of 256, 512 or 1024, so anchor 4 gives 512 + 2 = 514.
    const int codes[] = {257, 258, 260, 513, 514, 516, 1025, 1026, 1028};
    for (int anchor = 0; anchor < 9; ++anchor) {
        EXPECT_EQ(mdlRichTextUtility::TextAnchorToAlignment(anchor), codes[anchor]) << anchor;
    }
    EXPECT_EQ(mdlRichTextUtility::FontStyleToFontStyles(3), 3);
    EXPECT_EQ(mdlRichTextUtility::VerticalWrapModeToOverflowMode(0), 3);
    EXPECT_EQ(mdlRichTextUtility::VerticalWrapModeToOverflowMode(1), 0);
    EXPECT_TRUE(mdlRichTextUtility::HorizontalWrapModeToBool(0));
}

TEST(DeviceAlarmData, EntriesFollowTheirIds) {
    // The position in the table has to equal the alarm's ID, so entries cannot be reordered or
    // left out.
    const auto& items = DeviceAlarmData::Items();
    EXPECT_TRUE(items[0].ids_Label.isEmpty());
    EXPECT_EQ(items[9].ids_Label, QStringLiteral("LM_LanguageID_Alarm_highpressure"));
    EXPECT_EQ(items[9].PriorityOnSilence, DeviceAlarmData::alarmPriorityLow);
    EXPECT_TRUE(items[15].SilenceReset);
    EXPECT_EQ(items[21].ids_Help, QStringLiteral("LM_LanguageID_Label_HelpAlarm_pressurelimitation"));
    EXPECT_EQ(static_cast<int>(items[21].ID), 21);
}

TEST(DeviceEvent, PriorityThenTimeOrdersEvents) {
    const QDateTime early(QDate(2026, 1, 1), QTime(10, 0, 0));
    // Priority decides first and the lower one gives -1. With equal priorities the earlier
    // timestamp does, so the event five seconds later compares as greater.
    const DeviceEvent low{.ID = 1, .Timestamp = early, .Priority = 1};
    DeviceEvent high{.ID = 2, .Timestamp = early, .Priority = 3};
    EXPECT_EQ(low.comparePriorities(high), -1);
    EXPECT_EQ(high.comparePriorities(low), 1);
    DeviceEvent later = low;
    later.Timestamp = early.addSecs(5);
    EXPECT_EQ(low.comparePriorities(later), -1);
    EXPECT_EQ(low.comparePriorities(low), 0);
    EXPECT_EQ(later.formatTimestamp(), QStringLiteral("10:00:05"));
}
