// The simulator facade: the change queue in both ventilator states, alarm-limit pairs, output
// publication, mode changes and start, standby and speed.

#include "SimulatorFixture.h"

namespace pneumora::testing {
namespace {

using Type = mdlVentilatorParameterType;
using Mode = VentModeID;

class SimulatorManagerTest : public SimulatorFixture {
protected:
    // Drops the result; tests that need to know whether the queue held a change call
    // DequeueParamChange themselves.
    void breathStart() { facade.DequeueParamChange(); }
};

// PEEP starts at 5 in the table. Setting 10 while running changes what the facade answers but not
// the table, and a later 9 replaces the 10 before the breath applies it.
TEST_F(SimulatorManagerTest, ARunningChangeIsShownAtOnceAndAppliedAtTheNextBreath) {
    load(Mode::PCMV);
    // Writing the status directly skips the start sequence, so the test needs no start events.
    model.VentStatus = VentStatus::Running;
    std::vector<Type> changed;
    facade.OnVentilatorParameterChangeEvent()->subscribe([&](Type type) { changed.push_back(type); });

    set(Type::PEEP, 10.0F);
    // The event comes when the change is made, not when the breath applies it, so a screen can
    // show the new value at once.
    EXPECT_EQ(changed, std::vector<Type>{Type::PEEP});
    EXPECT_FLOAT_EQ(facade.GetVentilatorParameterValue(Type::PEEP), 10.0F);
    EXPECT_FLOAT_EQ(table(Type::PEEP), 5.0F);
    set(Type::PEEP, 9.0F);
    breathStart();
    EXPECT_FLOAT_EQ(table(Type::PEEP), 9.0F);
    // One breath start used up both PEEP changes: nothing is left to apply, and the 10 cannot
    // return on a later breath.
    EXPECT_FALSE(facade.DequeueParamChange());

    // The maneuver settings take effect at once, in every state.
    set(Type::Ptop, 35.0F);
    EXPECT_FLOAT_EQ(table(Type::Ptop), 35.0F);
    EXPECT_THROW(set(static_cast<Type>(87), 1.0F), std::out_of_range);
}

// PEEP 8 is queued while running, then 12 is written in standby. If the 8 stayed queued, the next
// dequeue would put the table back from 12 to 8.
TEST_F(SimulatorManagerTest, AStandbyChangeDropsAnOlderQueuedChangeOfItsSetting) {
    load(Mode::PCMV);
    model.VentStatus = VentStatus::Running;
    set(Type::PEEP, 8.0F);
    facade.OnEnableStandby();
    set(Type::PEEP, 12.0F);
    EXPECT_FLOAT_EQ(table(Type::PEEP), 12.0F);
    EXPECT_TRUE(facade.DequeueParamChange()); // the queue held a change
    EXPECT_FLOAT_EQ(table(Type::PEEP), 12.0F);
}

// The queue still holds Pressure_high 40 when the alarm limits write 45 past it. The facade has to
// answer 45, so an entry that was already applied must no longer cover the table's value.
TEST_F(SimulatorManagerTest, AppliedChangesDoNotHideLaterDirectWrites) {
    load(Mode::KRL);
    set(Type::Pressure_high, 40.0F); // in standby: applied at once, stays in the queue
    // The limits are read, changed in one field and written back, so the low limit returns with
    // the value it had.
    auto limits = facade.GetAlertLimits(Type::Pressure_low, Type::Pressure_high);
    limits.MaxLimit = 45.0F;
    facade.SetAlertLimits(limits);
    EXPECT_FLOAT_EQ(facade.GetVentilatorParameterValue(Type::Pressure_high), 45.0F);
    // Pkrllimit follows the alarm limit 10 below it: 45 - 10 = 35. Pressure_limitation gets the
    // same 35.
    EXPECT_FLOAT_EQ(facade.GetVentilatorParameterValue(Type::Pkrllimit), 35.0F);
    EXPECT_FLOAT_EQ(table(Type::Pressure_limitation), 35.0F);
    // Counted from the start of the test, so the load and the standby change of Pressure_high
    // asked for no reload, and the pair of limits asked for a single one.
    EXPECT_EQ(engine.reloadRequests, 1);

    // In standby a Pkrllimit change is written at once and leaves the alarm limit alone.
    set(Type::Pkrllimit, 30.0F);
    breathStart();
    // Had the alarm limit followed, it would now be 30 + 10 = 40.
    EXPECT_FLOAT_EQ(table(Type::Pressure_high), 45.0F);

    // Running, Pkrllimit 25: after the next breath the alarm limit follows at 35.
    model.VentStatus = VentStatus::Running;
    set(Type::Pkrllimit, 25.0F);
    breathStart();
    EXPECT_FLOAT_EQ(facade.GetAlertLimits(Type::Pressure_low, Type::Pressure_high).MaxLimit, 35.0F);
}

TEST_F(SimulatorManagerTest, PetCO2LimitsInKilopascalAreStoredInMmHg) {
    load(Mode::PCMV);
    preferences.settings.co2InKilopascal = true;
    auto limits = facade.GetAlertLimits(Type::PetCO2_low, Type::PetCO2_high);
    EXPECT_NEAR(limits.MaxLimit, 55.0F * 0.133322F, 1e-3F);
    EXPECT_NEAR(limits.MinValue, 0.0F, 1e-6F);
    limits.MaxLimit = 7.0F;
    facade.SetAlertLimits(limits);
    // The value goes to mmHg and back in float, so it is compared with a tolerance.
    EXPECT_NEAR(facade.GetAlertLimits(Type::PetCO2_low, Type::PetCO2_high).MaxLimit, 7.0F, 1e-4F);
    EXPECT_NEAR(facade.GetAlertLimits(Type::PetCO2_low, Type::PetCO2_high).MinLimit, 30.0F * 0.133322F,
                1e-4F);
    preferences.settings.co2InKilopascal = false;
    // The stored value lies just above 52.5 and therefore rounds up to 53. The preference is off
    // by now, so the text shows the stored unit.
    EXPECT_EQ(facade.FormatVentilatorParameter(table(Type::PetCO2_high), Type::PetCO2_high, -1), "53");

    // One-sided limits take their minimum from the high setting.
    const auto apnea = facade.GetAlertLimits(Type::Invalid, Type::Apnea_time);
    EXPECT_FLOAT_EQ(apnea.MinLimit, 10.0F);
    EXPECT_FLOAT_EQ(apnea.MaxLimit, 20.0F);
}

TEST_F(SimulatorManagerTest, ConfirmingAModeCarriesValuesAndAnnouncesIt) {
    load(Mode::PCMV);
    // load only assigns selectedMode; this call takes the regular path for a mode change, here
    // with VOID as the backup.
    facade.SetVentilatorMode(Mode::PCMV, Mode::VOID);
    set(Type::PEEP, 8.0F);
    set(Type::Pcontrol, 18.0F);
    // Asking for a value in another mode is a preview and selects nothing. The upper pressure is
    // PEEP plus the control pressure: 8 + 18 = 26.
    EXPECT_FLOAT_EQ(facade.GetVentilatorParameterValue(Type::Phigh_Twinlo, Mode::TWINLO), 26.0F);
    std::vector<VentModeID> announced;
    // Subscribing after the first SetVentilatorMode keeps PCMV out of the list, so TWINLO is the
    // single entry expected below.
    facade.OnVentilatorModeChangeEvent()->subscribe([&](VentModeID mode) { announced.push_back(mode); });
    facade.SetVentilatorMode(Mode::TWINLO, Mode::XJVSIMV);
    EXPECT_EQ(announced, std::vector<VentModeID>{Mode::TWINLO});
    EXPECT_EQ(modes.selectedMode, Mode::TWINLO);
    EXPECT_EQ(modes.backupMode, Mode::XJVSIMV);
    EXPECT_TRUE(modes.PressureControlled);
}

// An output is sent when its listener count is above 0 and its value is new to the listeners. The
// count goes up with AddModelOutputReference and down with RemoveModelOutputReference, and it may
// fall below 0.
TEST_F(SimulatorManagerTest, PublishesOnlyChangedOutputsThatHaveListeners) {
    struct Bus final : IDataBusReader {
        // All outputs start at 0. Slot 9 is the one read for vt.
        std::array<float, 98> outputs{};
        float patientOutput(int output) const override { return outputs[static_cast<std::size_t>(output)]; }
        float value(int, int) const override { return 0.0F; }
        float curveValue(int) const override { return 0.0F; }
        float curveTime() const override { return 0.0F; }
        float loopValue(int) const override { return 0.0F; }
        int ventilatorStatus() const override { return 0; }
    } bus;
    facade.setDataBus(&bus);
    std::vector<std::pair<mdl_outNum_full_set, float>> sent;
    facade.OnModelOutputChangeEvent()->subscribe(
        [&](const mdlModelOutputMessage& m) { sent.emplace_back(m.ModelOutputType, m.FloatValue); });
    const auto vt = mdl_outNum_full_set::MDL_O_VT_P_IBW;
    bus.outputs[9] = 7.0F;
    facade.OnPatientModelUpdate();
    EXPECT_TRUE(sent.empty()); // nobody listens
    facade.AddModelOutputReference(vt);
    facade.AddModelOutputReference(vt);
    // Two additions and one removal leave a count of 1, which is enough to publish.
    facade.RemoveModelOutputReference(vt);
    facade.OnPatientModelUpdate(); // unchanged, but a new listener gets the value once
    facade.OnPatientModelUpdate();
    bus.outputs[9] = 8.0F;
    facade.OnPatientModelUpdate();
    // Four updates give two messages: none without a listener, 7 for the new listener, none while
    // 7 stays, then 8.
    EXPECT_EQ(sent, (std::vector<std::pair<mdl_outNum_full_set, float>>{{vt, 7.0F}, {vt, 8.0F}}));

    // More removals than additions leave the output silent until additions bring the count above 0.
    facade.RemoveModelOutputReference(vt);
    // The count goes from 1 to 0 and then to -1. The next addition brings it to 0, which is still
    // silent, and the one after that to 1, when the 9 is sent.
    facade.RemoveModelOutputReference(vt);
    bus.outputs[9] = 9.0F;
    facade.OnPatientModelUpdate();
    facade.AddModelOutputReference(vt);
    facade.OnPatientModelUpdate();
    EXPECT_EQ(sent.size(), 2U);
    facade.AddModelOutputReference(vt);
    facade.OnPatientModelUpdate();
    EXPECT_EQ(sent.back(), std::make_pair(vt, 9.0F));
}

// Clock time is the elapsed seconds times the speed, and it goes to the standby or the ventilation
// clock according to the state.
TEST_F(SimulatorManagerTest, StartStandbyAndTheClocks) {
    struct Named final : INamedEventSender {
        QStringList sent;
        void sendNamedEvent(const QString& name) override { sent.append(name); }
        void sendModeEvent(const QString& name, VentModeID mode) override {
            sent.append(name + " " + QString::fromUtf8(enumName(mode).data()));
        }
    } named;
    facade.setNamedEvents(&named);
    load(Mode::KRL);
    EXPECT_EQ(facade.GetTimeScale(), 0);
    model.advanceClocks(1.0);
    EXPECT_FLOAT_EQ(model.StandbyTime, 0.0F); // paused until the speed is set

    facade.SetTimeScale(1);
    model.advanceClocks(2.0);
    EXPECT_FLOAT_EQ(facade.GetVentilatorStandbyTime(), 2.0F);
    // Forgets events sent before the start, so the list below holds just those of
    // OnStartVentilator, in order.
    named.sent.clear();
    facade.OnStartVentilator();
    EXPECT_TRUE(model.IsRunning());
    EXPECT_EQ(named.sent, (QStringList{"SetRun", "StartFSM", "CHANGEMODE KRL"}));
    facade.SetTimeScale(4);
    model.advanceClocks(1.0);
    // One second at speed 4 adds 4 s. Starting has also set the standby clock back from 2 to 0.
    EXPECT_FLOAT_EQ(facade.GetVentilatorVentilationTime(), 4.0F);
    EXPECT_FLOAT_EQ(facade.GetVentilatorStandbyTime(), 0.0F);
    facade.SetTimeScale(0);
    model.advanceClocks(1.0);
    EXPECT_FLOAT_EQ(facade.GetVentilatorVentilationTime(), 4.0F);
    // Entering standby clears the 4 s of ventilation, and the standby clock counts from 0 again.
    facade.OnEnableStandby();
    facade.SetTimeScale(1);
    model.advanceClocks(0.5);
    EXPECT_FLOAT_EQ(facade.GetVentilatorVentilationTime(), 0.0F);
    EXPECT_FLOAT_EQ(facade.GetVentilatorStandbyTime(), 0.5F);
}

// Start waits for the patient model: while the scenario loader has not started it (no library, or the
// definition data not yet there), the ventilator stays in standby; once it has, Start runs.
TEST_F(SimulatorManagerTest, StartWaitsForThePatientModel) {
    bool libraryThere = false;
    // The lambda captures the flag by reference, so setting it later changes the answer to the
    // next start attempt.
    facade.setScenarioLoader([&](int) { return libraryThere; });
    facade.OnStartVentilator();
    EXPECT_TRUE(model.IsOnStandby()) << "before the definition data";
    load(Mode::KRL); // starts the patient model, which fails
    facade.OnStartVentilator();
    EXPECT_TRUE(model.IsOnStandby()) << "the model did not start";
    libraryThere = true;
    // Setting the flag alone starts nothing; OnInitModel asks the loader again.
    facade.OnInitModel();
    facade.OnStartVentilator();
    EXPECT_TRUE(model.IsRunning());
}

// load is not called, so these answers come without definition data. The maximum differs by call:
// 10 without a mode, 1000 with one.
TEST_F(SimulatorManagerTest, FixedAnswersWithoutDataOrParts) {
    EXPECT_FLOAT_EQ(facade.GetVentilatorParameterMaxValue(Type::Rate), 10.0F);
    EXPECT_FLOAT_EQ(facade.GetVentilatorParameterMaxValue(Type::Rate, Mode::CMV), 1000.0F);
    EXPECT_FLOAT_EQ(facade.GetVentilatorParameterResolutionValue(Type::Rate), 1.0F);
    const auto limits = facade.GetAlertLimits(Type::Pressure_low, Type::Pressure_high);
    EXPECT_FLOAT_EQ(limits.MinLimit, 30.0F);
    EXPECT_FLOAT_EQ(limits.MaxValue, 100.0F);
    EXPECT_EQ(facade.GetTranslatedText(1), "Language manager not found");
    EXPECT_FALSE(facade.IsModeEnabled(Mode::CMV));
    EXPECT_FLOAT_EQ(facade.GetSpirexParameter(mdlSpirexParameter::LIP), 22.0F);
    EXPECT_THROW(facade.SetVentilatorManeuver(mdlVentilatorManeuver::SpirexMidPoint, false),
                 std::out_of_range);
    // Ending an expiration hold while an inspiration hold is on must not switch the expiration
    // hold on.
    model.InspiratorHoldOn = true;
    facade.SetVentilatorManeuver(mdlVentilatorManeuver::HoldBeginExpiration, false);
    EXPECT_FALSE(model.ExpirationHoldOn);
    EXPECT_THROW(facade.GetLogEventCount(), std::logic_error);
}

} // namespace
} // namespace pneumora::testing
