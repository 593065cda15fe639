/*
 * Runs one sequence of alarm starts and stops through a light that counts distinct active alarms
 * and stays lit while the count is above zero.
 */
#include "AlarmLight.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace pneumora {
namespace {

TEST(AlarmLightTest, StaysLitUntilTheLastActiveAlarmStops) {
    AlarmLight light;
    QSignalSpy changes(&light, &AlarmLight::litChanged);
    EXPECT_FALSE(light.isLit());

    light.OnAlarmStatusChange(AlarmID::SPO2_LOW, mdlAlarmEventType::Start);
    light.OnAlarmStatusChange(AlarmID::PAW_HIGH, mdlAlarmEventType::Start);
    light.OnAlarmStatusChange(AlarmID::SPO2_LOW, mdlAlarmEventType::Start); // raised again: still one
    EXPECT_EQ(light.activeAlarms(), 2);
    light.OnAlarmStatusChange(AlarmID::SPO2_LOW, mdlAlarmEventType::Stop);
    EXPECT_TRUE(light.isLit());
    light.OnAlarmStatusChange(AlarmID::PAW_HIGH, mdlAlarmEventType::Stop);
    EXPECT_FALSE(light.isLit());
    light.OnAlarmStatusChange(AlarmID::PAW_HIGH, mdlAlarmEventType::Stop); // a stop never started
    EXPECT_FALSE(light.isLit());
    // The signal follows the count, not just lit and unlit: 0, 1, 2, 1, 0 makes four changes,
    // while the repeated start and the stray stop add none.
    EXPECT_EQ(changes.count(), 4);
}

} // namespace
} // namespace pneumora
