/*
 * Checks two duration formatters and a panel that follows a fake controller. The test writes trial
 * state into the controller, calls Step with elapsed seconds and a simulation speed, and compares
 * the panel's status, timer text and marker colour. The steps build on one another, because timer
 * and pulse carry over from one to the next.
 */
#include "DurationText.h"
#include "FakeAutoviaController.h"
#include "mdlLobrelVentStatus.h"

#include <gtest/gtest.h>

using namespace pneumora;

TEST(LobrelStatus, DurationsAreWrittenByHandAndRoundHalfToEven) {
    EXPECT_EQ(FormatClockDuration(3725.0), "01:02:05");
    // 2.5 lies midway between 2 and 3 and goes to the even 2; 3.5 goes to the even 4.
    EXPECT_EQ(FormatClockDuration(2.5), "00:00:02");
    EXPECT_EQ(FormatClockDuration(3.5), "00:00:04");
    EXPECT_EQ(FormatMinutesDuration(5, " min", " h"), "5 min");
    EXPECT_EQ(FormatMinutesDuration(65, " min", " h"), "1 h 05 min");
}

TEST(LobrelStatus, ThePanelFollowsTheTrialAndItsTimerTheSimulatedTime) {
    FakeAutoviaController controller;
    mdlLobrelVentStatus status;
    status.SetController(&controller);
    status.Step(0.1, 1);
    EXPECT_EQ(status.status(), mdlLobrelVentStatus::VerifyingConditions);
    EXPECT_FALSE(status.mainTimerShown());
    // Without a connector automatic trials read as off: met conditions mean none will start.
    controller.status.conditionsMetSince = 30.0F;
    status.Step(0.1, 1);
    EXPECT_EQ(status.status(), mdlLobrelVentStatus::WillNotStart);
    EXPECT_TRUE(status.markersShown());

    controller.sbt = SBT_State::running;
    controller.status.runningSince = 60.0F;
    // No time passes here, so the timer shows exactly the controller's 60 s.
    status.Step(0.0, 1);
    EXPECT_EQ(status.status(), mdlLobrelVentStatus::Running);
    EXPECT_EQ(status.mainTimerText(), "00:01:00");
    status.Step(1.0, 2);
    EXPECT_EQ(status.mainTimerText(), "00:01:02") << "two simulated seconds per second at double speed";
    status.Step(1.0, 4);
    EXPECT_EQ(status.mainTimerText(), "00:01:02") << "faster, it waits for the next breath";
    // Two seconds of the running trial have pulsed already: at four the half colour, at eight full again.
    status.Step(2.0, 0);
    // Speed 0 stops the simulated time, yet the pulse has to move on.
    EXPECT_EQ(status.markerColor(), status.GreenMarkersHalfColor) << "the markers pulse in real time";
    status.Step(4.0, 0);
    EXPECT_EQ(status.markerColor(), status.GreenMarkersFullColor) << "one pulse lasts eight seconds";
}
