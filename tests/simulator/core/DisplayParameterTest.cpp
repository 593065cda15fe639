/*
 * Checks how measured values are converted, shown, compared with alarm limits and kept in a
 * history, and how a setting tracks its state. LimitSetting plays the limit: its SetValue raises a
 * VALUE event, and a MonitoredParameter that got it through SetLimits then checks its alarm again.
 * Recorder collects what a parameter announces. A limit must be declared before the parameter that
 * follows it, so that it is destroyed after it.
 */
#include "ControlledParameter.h"
#include "MonitoredParameter.h"

#include <gtest/gtest.h>
#include <vector>

using namespace pneumora;

namespace {

// A limit setting whose value a test sets directly.
class LimitSetting final : public ControlledParameter {
public:
    // Writing this directly announces nothing; a test that wants followers to react uses SetValue.
    float value = 0.0F;
    // Changing this raises no event either, so a check has to be triggered afterwards.
    bool off = false;

    void SetValue(float next) override {
        // Stored before the event goes out, because handlers read the value back while it is
        // dispatched.
        value = next;
        dispatchEvent(ParameterEvents::VALUE);
    }
    float GetCurrentValueFloat() const override { return value; }
    int GetCurrentValueInt() const override { return static_cast<int>(value); }
    QString GetCurrentValueString() override { return FormatValue(value); }
    bool CurrentValueIsOff() const override { return off; }
    QString FormatValue(float shown) const override { return Parameter::format(ParamUnit::INT, shown); }
    float GetMinValue() const override { return 0.0F; }
    float GetMaxValue() const override { return 100.0F; }
    float GetCurrentEditValueFloat() const override { return value; }
    float GetActiveValueFloat() const override { return value; }
    void ChangeValue(float next) override { SetValue(next); }
};

// Collects what a parameter announces.
struct Recorder {
    std::vector<ParameterEvents> calls;
    // One entry per call: the size counts announcements, while a single entry may combine several
    // flags.
    void onChange(Parameter*, ParameterEvents events) { calls.push_back(events); }
};

using AlarmID = mdlDeviceAlarmData::AlarmID;

} // namespace

TEST(MonitoredParameter, ChecksSpO2AgainstItsLowerLimit) {
    LimitSetting low; // limits outlive the parameters that follow them
    MonitoredParameter spo2(mdl_outNum_full_set::MDL_O_SPO2);
    spo2.SetAlarmsEnabled(true);
    spo2.SetLimits(nullptr, AlarmID::SPO2_HIGH, &low, AlarmID::SPO2_LOW);
    low.SetValue(92.0F);
    spo2.SetValue(88.0F); // below 0.98 x 92 = 90.16
    EXPECT_EQ(spo2.ActiveAlarmID(), AlarmID::SPO2_LOW_HIGHPRIO);
    // 88 is still below 89 but above 0.98 x 89 = 87.22, so the alarm steps down to the ordinary
    // one.
    low.SetValue(89.0F); // the limit's change checks again
    EXPECT_EQ(spo2.ActiveAlarmID(), AlarmID::SPO2_LOW);
    low.off = true;
    low.SetValue(89.0F);
    spo2.CheckLimits();
    EXPECT_EQ(spo2.ActiveAlarmID(), AlarmID::NONE);
}

TEST(MonitoredParameter, ComparesConvertedValuesAndAnnouncesOncePerUpdate) {
    LimitSetting high;
    // With mbar chosen, 41 stays 41. The conversion to cmH2O would make it about 41.8.
    MonitoredParameter pressure(mdl_outNum_full_set::MDL_O_PMAX, {{}, QStringLiteral("mbar"), {}});
    high.value = 40.0F;
    Recorder recorder;
    pressure.registerEventHandler(&recorder, &Recorder::onChange);
    pressure.SetAlarmsEnabled(true);
    pressure.SetLimits(&high, AlarmID::PAW_HIGH, nullptr, AlarmID::PAW_LOW);
    // Drops anything announced while the alarms and limits were set up, so the count below covers
    // the two updates.
    recorder.calls.clear();

    pressure.SetValue(41.0F);
    pressure.SetValue(41.0F); // the same value announces nothing
    ASSERT_EQ(recorder.calls.size(), 1U);
    // The limit check belongs to the same update, so the value and the alarm arrive in one event.
    EXPECT_TRUE(ParameterEventsExtension::containsAll(recorder.calls[0],
                                                      ParameterEvents::VALUE | ParameterEvents::ALARM));
    EXPECT_EQ(pressure.ActiveAlarmID(), AlarmID::PAW_HIGH);
    EXPECT_EQ(pressure.GetCurrentValueString(), "41");
    EXPECT_EQ(pressure.UniqueID(), "MDL_O_PMAX");
    EXPECT_EQ(pressure.Unit(), "cmH2O");

    pressure.SetValue(-5000000.0F); // clamped to the invalid marker: no alarm, shown as "---"
    EXPECT_EQ(pressure.ActiveAlarmID(), AlarmID::NONE);
    EXPECT_EQ(pressure.GetCurrentValueString(), "---");
}

TEST(MonitoredParameter, ConvertsByTheStoredUnitChoices) {
    MonitoredParameter co2(mdl_outNum_full_set::MDL_O_ETCO2, {{}, {}, QStringLiteral("kPa")});
    co2.SetValue(45.0F);
    // 45 mmHg is about 5.9995 kPa, hence the tolerance here and the rounded text below.
    EXPECT_NEAR(co2.GetCurrentValueFloat(), 6.0F, 0.001F);
    EXPECT_EQ(co2.GetCurrentValueString(), "6");
    MonitoredParameter cmH2O(mdl_outNum_full_set::MDL_O_P_PLAT);
    cmH2O.SetValue(100.0F);
    // With no choice stored, pressures are shown in cmH2O: 100 mbar x 1.0197163.
    EXPECT_NEAR(cmH2O.GetCurrentValueFloat(), 101.97163F, 0.0001F);
    MonitoredParameter leak(mdl_outNum_full_set::MDL_O_MV_LEAK);
    leak.SetValue(1.234F);
    EXPECT_EQ(leak.GetCurrentValueString(), "1.23");
}

TEST(MonitoredParameter, KeepsAWrappingHistory) {
    MonitoredParameter rate(mdl_outNum_full_set::MDL_O_F_TOTAL);
    EXPECT_EQ(rate.enableHistory(), static_cast<int>(mdl_outNum_full_set::MDL_O_F_TOTAL));
    rate.SetValue(12.0F);
    // Writes the last slot, 4095, so the next write at 0 is the one after the wrap.
    rate.updateHistory(MonitoredParameter::HISTORY_LEN - 1);
    rate.SetValue(20.0F);
    rate.updateHistory(0);
    // The seeds lie outside the recorded values, so the search can narrow both.
    float low = 1000.0F;
    float high = -1000.0F;
    // The range runs backwards from slot 0. An unwritten slot must not count as 0, or the low
    // would be 0 and not 12.
    rate.getHistoryMinMax(0, 3, low, high); // slots 0, 4095, 4094 (never written)
    EXPECT_FLOAT_EQ(low, 12.0F);
    EXPECT_FLOAT_EQ(high, 20.0F);
}

TEST(ControlledParameter, TracksItsStateBits) {
    LimitSetting setting;
    setting.init(QStringLiteral("PEEP"), 13, 1U << 31U, {}, QStringLiteral("PEEP"),
                 QStringLiteral("ID_PtCapPEEP"));
    auto& state = setting.State();
    EXPECT_EQ(state.Format(), "SA-");
    state.SetDefault();
    EXPECT_TRUE(state.IsDefaultActive());
    state.SetPreset(true);
    EXPECT_TRUE(state.containsAny(ControlledParameterState::DefaultPreset));
    // Both the active and the preset flag have to be cleared before the state counts as idle.
    state.SetActive(false);
    state.SetPreset(false);
    EXPECT_TRUE(state.IsIdle());
    // This is the invalid marker, so the setting keeps its 0.
    setting.SetValueIfValid(-1000000.0F);
    EXPECT_FLOAT_EQ(setting.value, 0.0F);
    EXPECT_EQ(setting.FinalizeEventLog(), "---");
}
