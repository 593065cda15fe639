/*
 * Checks the manual/automatic button groups and the sensor status presenter, which are linked only
 * through mode parameters in the store. A group writes its parameter when its state changes and
 * follows the store while enabled; the sensor presenter watches the same parameters, asks for a
 * sensor when an automatic mode needs it, and resets the modes when that sensor goes off. Recorded
 * actions are counted to show that repeated input causes no further writes.
 */
#include "ParameterUpdatedPayload.h"
#include "RecordingMiddleware.h"
#include "Selectors.h"
#include "SensorStatusPresenter.h"
#include "SwitchableAutoButtonGroupPresenter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace pneumora;
using Type = mdlVentilatorParameterType;

namespace {

struct GroupView : ISwitchableAutoButtonGroupView {
    void SwitchToManualMode() override { shown.push_back("manual"); }
    void SwitchToAutoMode() override { shown.push_back("auto"); }
    void SwitchToDisabledMode() override { shown.push_back("disabled"); }
    // Keeps each call in order, so a redundant redraw shows up as an extra entry.
    std::vector<std::string> shown;
};

struct SensorView : ISensorStatusView {
    void ChangeSpO2SensorTo(bool enabled) override { spO2.push_back(enabled); }
    void ChangeCO2SensorTo(bool enabled) override { co2.push_back(enabled); }
    std::vector<bool> spO2, co2;
};

class ClosedLoopSwitchesTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.InitializeForSimulatorScene({Type::PercentMinVol_Mode, Type::PEEP_Mode, Type::Oxygen_Mode});
        VentilatorParameterMap live;
        for (Type type : {Type::PercentMinVol_Mode, Type::PEEP_Mode, Type::Oxygen_Mode}) {
            live[type] = {type, 0.0F};
        }
        store.Dispatch(StateActionType::SetVentilatorParameters, live);
        store.AddMiddleware(recorder);
    }
    float Live(Type type) const { return store.State()->VentilatorParameters.at(type).Value; }
    void Write(Type type, float value) {
        store.Dispatch(StateActionType::ParameterUpdated, ParameterUpdatedPayload{type, value});
    }
    // Counts the writes made through the Write helper too, not just those of the presenters.
    size_t Updates() const {
        return static_cast<size_t>(std::count(recorder->actions.begin(), recorder->actions.end(),
                                              StateActionType::ParameterUpdated));
    }

    MainStore store;
    std::shared_ptr<RecordingMiddleware> recorder = std::make_shared<RecordingMiddleware>();
};

TEST_F(ClosedLoopSwitchesTest, AGroupWritesOnlyRealChangesAndIgnoresPressesWhileDisabled) {
    SwitchableAutoButtonGroupPresenter group(Type::PEEP_Mode, store);
    GroupView view;
    group.View = &view;
    group.Enable();
    EXPECT_EQ(view.shown, std::vector<std::string>{"manual"});
    group.AutomaticButtonPressed();
    // The group is already automatic, so the second press must not write: the count stays at 1.
    group.AutomaticButtonPressed();
    EXPECT_EQ(Updates(), 1U);
    EXPECT_FLOAT_EQ(Live(Type::PEEP_Mode), 1.0F);
    group.DisableButtonGroup();
    EXPECT_FLOAT_EQ(Live(Type::PEEP_Mode), 0.0F);
    group.AutomaticButtonPressed();
    Write(Type::PEEP_Mode, 1.0F); // the store's value is ignored while disabled, too
    EXPECT_EQ(group.State(), ButtonGroupState::Disabled);
    // The store holds 1 from the ignored write, yet enabling starts in manual and puts the
    // parameter back to 0.
    group.EnableButtonGroup();
    EXPECT_EQ(group.State(), ButtonGroupState::Manual);
    EXPECT_FLOAT_EQ(Live(Type::PEEP_Mode), 0.0F);
    EXPECT_EQ(view.shown, (std::vector<std::string>{"manual", "auto", "disabled", "manual"}));
}

TEST_F(ClosedLoopSwitchesTest, AGroupFollowsTheStoreAndNormalisesItsValue) {
    SwitchableAutoButtonGroupPresenter group(Type::Oxygen_Mode, store);
    // A value between the two states reads as automatic, and Enable then writes it back as 1.
    Write(Type::Oxygen_Mode, 0.5F);
    group.Enable();
    EXPECT_EQ(group.State(), ButtonGroupState::Auto);
    EXPECT_FLOAT_EQ(Live(Type::Oxygen_Mode), 1.0F);
    group.Disable();
    Write(Type::Oxygen_Mode, 0.0F);
    EXPECT_EQ(group.State(), ButtonGroupState::Auto); // no subscription while no view shows it
}

TEST_F(ClosedLoopSwitchesTest, ASensorOffMakesItsControllersManualAndAnAutomaticModeSwitchesItOn) {
    SensorStatusModel model;
    SensorStatusPresenter sensors(model, store);
    SensorView view;
    sensors.View = &view;
    std::vector<bool> spO2Events;
    sensors.SpO2SensorActiveChanged.subscribe([&](bool active) { spO2Events.push_back(active); });
    // Set before Enable, so the presenter has to look at the current values and not just at later
    // changes.
    Write(Type::PEEP_Mode, 1.0F);
    sensors.Enable();
    // An automatic mode already on asks for its sensor at once; the flag is already set, so only the
    // device is asked.
    EXPECT_EQ(view.spO2, std::vector<bool>{true});
    EXPECT_TRUE(view.co2.empty());
    Write(Type::Oxygen_Mode, 1.0F);
    // PEEP and oxygen both depend on the SpO2 sensor, so both fall back to manual at once.
    model.SetSpO2SensorActive(false);
    EXPECT_FLOAT_EQ(Live(Type::PEEP_Mode), 0.0F);
    EXPECT_FLOAT_EQ(Live(Type::Oxygen_Mode), 0.0F);
    // A single event: enabling raised none, as the flag did not change then.
    EXPECT_EQ(spO2Events, std::vector<bool>{false});
    const size_t updates = Updates();
    // The flag is already false, so the repeat must not dispatch anything.
    model.SetSpO2SensorActive(false);
    EXPECT_EQ(Updates(), updates);
    // The minute volume mode depends on the CO2 sensor, so this request goes to the other sensor.
    Write(Type::PercentMinVol_Mode, 1.0F);
    Write(Type::PercentMinVol_Mode, 0.0F); // manual again never switches a sensor off
    EXPECT_EQ(view.co2, std::vector<bool>{true});
    EXPECT_TRUE(model.CO2SensorActive());
    Write(Type::PEEP_Mode, 1.0F);
    EXPECT_TRUE(model.SpO2SensorActive());
    EXPECT_EQ(spO2Events, (std::vector<bool>{false, true}));
    sensors.Disable();
    model.SetCO2SensorActive(false);
    EXPECT_FLOAT_EQ(Live(Type::PercentMinVol_Mode), 0.0F);
    // The three are the test's own writes since the count was taken. Setting the CO2 sensor off
    // after Disable adds none, because the presenter no longer listens.
    EXPECT_EQ(Updates(), updates + 3U);
}

} // namespace
