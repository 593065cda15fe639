/*
 * Drives the alarm monitor in fixed steps of 20 ms against a fake host and checks when alarms
 * start, stop and stay quiet. A test changes the host's fields, runs some steps, and then looks at
 * two things: the monitor's own state through IsRaised, and the events the monitor sent back,
 * which the host records in order. The two can differ, because a standby clears the state without
 * sending a stop. Most tests first run 30 steps, or 0.6 s, to get past the start-up delay of about
 * 0.5 s.
 */
#include "mdlVentilatorAlarmsManager.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace pneumora {
namespace {

using P = mdlVentilatorParameterType;
using O = mdl_outNum_full_set;

// Answers the monitor's questions from plain fields, so a test can change one condition between
// two steps and leave the rest alone.
struct FakeHost : IAlarmMonitorHost {
    bool ready = true;
    VentStatus status = VentStatus::Running;
    int speed = 1;
    std::map<O, float> outputs;
    std::map<P, float> settings;
    std::map<P, float> minimums;
    bool overPMax = false, pLimited = false, kPa = false, apneaVentilation = false, patientActive = false,
         apneic = false, maneuver = false;
    VentModeID mode = VentModeID::PCMV;
    std::vector<std::pair<AlarmID, mdlAlarmEventType>> alarms;
    std::vector<mdlSimulatorEventType> events;

    bool ModelOutReady() const override { return ready; }
    VentStatus GetVentStatus() const override { return status; }
    int TimeScale() const override { return speed; }
    float ModelOutput(O output) const override {
        const auto found = outputs.find(output);
        // An output that no test has set reads as -1000000, the mark for an invalid value, and not
        // as 0, which could pass for a measurement.
        return found == outputs.end() ? -1000000.0f : found->second;
    }
    float LastIERatio() const override { return -1000000.0f; }
    bool IsOverPMax() const override { return overPMax; }
    bool IsPLimited() const override { return pLimited; }
    float ClosedLoopOutput(mdlClosedLoopAlarmOutput) const override { return 0.0f; }
    float GetVentilatorParameterCurrentValue(P type) const override {
        const auto found = settings.find(type);
        // An unset setting reads as 0, so a high limit left out of SetUp would be a limit of 0.
        return found == settings.end() ? 0.0f : found->second;
    }
    float GetVentilatorParameterMinValue(P type) const override {
        const auto found = minimums.find(type);
        return found == minimums.end() ? 0.0f : found->second;
    }
    bool IsCO2UnitKPa() const override { return kPa; }
    VentModeID SelectedMode() const override { return mode; }
    bool ApneaVentilation() const override { return apneaVentilation; }
    bool PatientIsActive() const override { return patientActive; }
    bool PatientIsApneic() const override { return apneic; }
    bool ManeuverIsRunning() const override { return maneuver; }
    void RaiseAlarmStatusChange(AlarmID alarm, mdlAlarmEventType type) override {
        alarms.emplace_back(alarm, type);
    }
    void RaiseSimulatorEvent(mdlSimulatorEventType type) override { events.push_back(type); }

    int count(AlarmID alarm, mdlAlarmEventType type) const {
        // Counts exact pairs of alarm and type, so a repeated start shows up as 2 where IsRaised
        // would look the same.
        return static_cast<int>(std::count(alarms.begin(), alarms.end(), std::make_pair(alarm, type)));
    }
};

class AlarmMonitor : public ::testing::Test {
protected:
    void SetUp() override {
        host.settings = {{P::Pressure_high, 40.0f},  {P::Pressure_low, 0.0f}, {P::SpO2_low, 90.0f},
                         {P::SpO2_high, 100.0f},     {P::Pulse_high, 200.0f}, {P::fTotal_high, 100.0f},
                         {P::ExpMinVol_high, 50.0f}, {P::Vt_high, 3000.0f},   {P::PetCO2_high, 100.0f}};
        host.minimums[P::SpO2_low] = 70.0f;
        monitor.SetHost(&host);
    }
    void steps(int count) {
        for (int step = 0; step < count; ++step) {
            monitor.FixedStep(0.02);
        }
    }
    // The monitor works through a pointer to the host. Declared first, the host is destroyed last
    // and outlives it.
    FakeHost host;
    mdlVentilatorAlarmsManager monitor;
};

TEST_F(AlarmMonitor, PeakPressureAboveItsLimitStartsAndStopsOnce) {
    steps(30);
    host.outputs[O::MDL_O_PMAX] = 42.0f;
    // Five steps above the limit of 40 must give one start, not five.
    steps(5);
    EXPECT_EQ(host.count(AlarmID::PAW_HIGH, mdlAlarmEventType::Start), 1);
    // 40 is no longer above the limit, but the host's overPMax flag alone keeps the alarm raised
    // until it is cleared too.
    host.outputs[O::MDL_O_PMAX] = 40.0f;
    host.overPMax = true;
    steps(2);
    EXPECT_EQ(host.count(AlarmID::PAW_HIGH, mdlAlarmEventType::Stop), 0);
    host.overPMax = false;
    steps(1);
    EXPECT_EQ(host.count(AlarmID::PAW_HIGH, mdlAlarmEventType::Stop), 1);
    // Not during the pressure-volume maneuver.
    host.maneuver = true;
    host.outputs[O::MDL_O_PMAX] = 45.0f;
    steps(3);
    EXPECT_EQ(host.count(AlarmID::PAW_HIGH, mdlAlarmEventType::Start), 1);
}

TEST_F(AlarmMonitor, TheTwoLowSaturationAlarmsSplitAt85) {
    steps(30);
    // 88.5 is below the limit of 90 but above the split at 85, so only the ordinary alarm is
    // raised.
    host.outputs[O::MDL_O_SPO2] = 88.5f;
    steps(1);
    EXPECT_TRUE(monitor.IsRaised(AlarmID::SPO2_LOW));
    EXPECT_FALSE(monitor.IsRaised(AlarmID::SPO2_LOW_HIGHPRIO));
    host.outputs[O::MDL_O_SPO2] = 84.5f; // half to even: 84
    steps(1);
    EXPECT_FALSE(monitor.IsRaised(AlarmID::SPO2_LOW));
    EXPECT_TRUE(monitor.IsRaised(AlarmID::SPO2_LOW_HIGHPRIO));
    host.settings[P::SpO2_low] = 70.0f; // at its minimum: off
    steps(1);
    EXPECT_FALSE(monitor.IsRaised(AlarmID::SPO2_LOW_HIGHPRIO));
}

TEST_F(AlarmMonitor, CarbonDioxideLimitsFollowTheKiloPascalUnit) {
    host.kPa = true;
    host.settings[P::PetCO2_low] = 30.0f;  // 4.0 kPa
    host.settings[P::PetCO2_high] = 50.0f; // 6.67 kPa
    steps(30);
    // The output is in kPa while the limits stay in mmHg. Compared without conversion, 4.1 would
    // lie far below 30 and raise the low alarm at once.
    host.outputs[O::MDL_O_ETCO2] = 4.1f;
    steps(1);
    EXPECT_FALSE(monitor.IsRaised(AlarmID::PETCO2_LOW));
    EXPECT_FALSE(monitor.IsRaised(AlarmID::PETCO2_HIGH));
    host.outputs[O::MDL_O_ETCO2] = 3.9f;
    steps(1);
    EXPECT_TRUE(monitor.IsRaised(AlarmID::PETCO2_LOW));
    host.outputs[O::MDL_O_ETCO2] = 6.7f;
    steps(1);
    EXPECT_TRUE(monitor.IsRaised(AlarmID::PETCO2_HIGH));
    // An invalid tidal volume is in range.
    host.settings[P::Vt_low] = 300.0f;
    // The tidal volume was never set and reads -1000000, which a plain comparison would find below
    // 300.
    steps(1);
    EXPECT_FALSE(monitor.IsRaised(AlarmID::VT_LOW));
}

TEST_F(AlarmMonitor, SilenceAndStartUpDelayCountSimulatedVentilation) {
    host.status = VentStatus::Standby;
    monitor.SetHost(&host);
    // Each step in standby sends the event again, hence three for three steps.
    steps(3);
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), mdlSimulatorEventType::EnableSilentAlarms),
              3);
    host.status = VentStatus::Running;
    host.apneic = true;
    // The time counts twice until the checks start: about 0.5 s.
    steps(24);
    EXPECT_FALSE(monitor.IsChecking());
    steps(2);
    EXPECT_TRUE(monitor.IsChecking());
    EXPECT_TRUE(monitor.IsRaised(AlarmID::APNEA));
    // 120 s accumulated after about 119.5 s of ventilation; at speed 4 in a quarter of the steps.
    host.speed = 4;
    // A step now counts 0.08 s, so this runs 1487 - 7 = 1480 steps, or 118.4 s. With the 0.52 s
    // before and the roughly 0.5 s counted twice, the total is about 119.4 s. The next ten steps
    // add 0.8 s and cross 120 s.
    steps(static_cast<int>(119.0 / 0.08) - 7);
    EXPECT_FALSE(monitor.IsSilenceOver());
    steps(10);
    EXPECT_TRUE(monitor.IsSilenceOver());
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), mdlSimulatorEventType::DisableSilentAlarms),
              1);
    // A standby resets the raised alarms without stop events, and the silence starts over.
    host.status = VentStatus::Standby;
    steps(1);
    EXPECT_FALSE(monitor.IsRaised(AlarmID::APNEA));
    EXPECT_EQ(host.count(AlarmID::APNEA, mdlAlarmEventType::Stop), 0);
    EXPECT_FALSE(monitor.IsSilenceOver());
}

TEST_F(AlarmMonitor, NothingBeforeTheFirstBreathAndSwitchingAGroupOffStopsIt) {
    host.ready = false;
    // 100 steps are 2 s, well beyond the start-up delay, so it is the missing model output that
    // keeps the monitor quiet.
    steps(100);
    EXPECT_TRUE(host.alarms.empty());
    host.ready = true;
    steps(30);
    host.outputs[O::MDL_O_PULSE_OUT] = 30.0f;
    host.settings[P::Pulse_low] = 50.0f;
    steps(1);
    // An ASSERT, because the stop checked below means nothing unless the alarm was raised first.
    ASSERT_TRUE(monitor.IsRaised(AlarmID::PULSE_LOW));
    // The stop arrives from this call itself, before another step. The pulse stays at 30, below
    // 50, so the later steps show that the group really remains off.
    monitor.SwitchPulseAlarm(false);
    EXPECT_EQ(host.count(AlarmID::PULSE_LOW, mdlAlarmEventType::Stop), 1);
    steps(5);
    EXPECT_FALSE(monitor.IsRaised(AlarmID::PULSE_LOW));
}

} // namespace
} // namespace pneumora
