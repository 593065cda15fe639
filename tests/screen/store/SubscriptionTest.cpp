/*
 * Checks which state changes reach a store's subscribers, and how often. The fixture tests pair a
 * selector with a callback that collects into a local, dispatch actions and compare everything
 * collected, so a surplus report fails just as a missing one does. The expected first values come
 * from the fixture, whose live records all start at value 1. The callbacks refer to locals of the
 * test body while the store is a fixture member that outlives them, so each subscription is ended
 * inside the body.
 */
#include "Selectors.h"
#include "StoreFixture.h"

#include <cmath>
#include <utility>
#include <vector>

using namespace pneumora;
using Action = StateActionType;

using Subscriptions = StoreFixture;

// Three reports are expected from the whole sequence: 1 at subscription, 8 once although it is
// dispatched twice, and NaN once. The final 3 comes after unsubscribing and must not arrive.
TEST_F(Subscriptions, ValueSubscriptionFiresAtOnceThenOnlyOnChange) {
    std::vector<float> seen;
    const auto unsubscribe = store.Subscribe(Selectors::GetParameterValueSelector(Type::PEEP),
                                             [&](float value) { seen.push_back(value); });
    store.Dispatch(Action::NavigateToModeSelector); // no reducer: an equal snapshot, nothing to report
    store.Dispatch(Action::SetVentilatorParameterValue, ParameterValue{Type::PEEP, 8.0F});
    store.Dispatch(Action::SetVentilatorParameterValue, ParameterValue{Type::PEEP, 8.0F});
    // NaN is unequal to itself under ==, so a plain comparison would report the second dispatch as
    // another change. The expected size of 3 requires two NaN values to count as the same.
    store.Dispatch(Action::SetVentilatorParameterValue, ParameterValue{Type::PEEP, std::nanf("")});
    store.Dispatch(Action::SetVentilatorParameterValue, ParameterValue{Type::PEEP, std::nanf("")});
    unsubscribe();
    store.Dispatch(Action::SetVentilatorParameterValue, ParameterValue{Type::PEEP, 3.0F});
    // An assertion rather than an expectation, because the lines below index into the vector.
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen[0], 1.0F);
    EXPECT_EQ(seen[1], 8.0F);
    EXPECT_TRUE(std::isnan(seen[2]));
}

// While the closed-loop mode is being set up, every subscriber reads the staged copy.
TEST_F(Subscriptions, ParameterSelectorsFollowStaging) {
    std::vector<float> seen;
    const auto unsubscribe = store.Subscribe(Selectors::GetParameterValueSelector(Type::PEEP),
                                             [&](float value) { seen.push_back(value); });
    // Selecting the mode adds no report of its own: the staged PEEP still reads 1, equal to the
    // last value seen. Only the staged 12 and the return to the live 1 follow.
    store.Dispatch(Action::UpdateSelectedVentMode, VentModeID::AKRL);
    store.Dispatch(Action::UpdatePanelValue, record(Type::PEEP, 12.0F));
    store.Dispatch(Action::NavigateToMainScreen); // back to the live value
    EXPECT_EQ(seen, std::vector<float>({1.0F, 12.0F, 1.0F}));
    // VT is neither among the settings registered by the fixture nor among its live records, and
    // reading it must throw instead of yielding a default.
    EXPECT_THROW((void)Selectors::GetParameterValue(*store.State(), Type::VT), StoreUsageError);
    unsubscribe();
}

// With a selector that returns the map, the callback runs per entry instead of receiving the whole
// map.
TEST_F(Subscriptions, MapSubscriptionReportsOnlyNewAndChangedEntries) {
    std::vector<std::pair<Type, float>> seen;
    const auto unsubscribe = store.Subscribe(
        [](const MainState& state) { return state.VentilatorParameters; },
        [&](Type type, const VentilatorParameterPanelData& data) { seen.emplace_back(type, data.Value); });
    // Unlike a single-value subscription, this one does not report what is already there when it
    // starts.
    EXPECT_TRUE(seen.empty());
    store.Dispatch(Action::SetVentilatorParameterValue, ParameterValue{Type::Rate, 15.0F});
    store.Dispatch(Action::SetVentilatorParameter, record(Type::VT, 450.0F));
    // The VT record equals the stored one, so it is not reported, and neither are the entries this
    // map leaves out.
    store.Dispatch(Action::SetVentilatorParameters,
                   VentilatorParameterMap{{Type::VT, record(Type::VT, 450.0F)}});
    EXPECT_EQ(seen, (std::vector<std::pair<Type, float>>{{Type::Rate, 15.0F}, {Type::VT, 450.0F}}));
    unsubscribe();
}

// The new Rate record keeps the fixture's value of 1 but differs in every field after it. The
// comparer looks at the value alone, so the entry counts as unchanged.
TEST_F(Subscriptions, MapSubscriptionUsesTheGivenComparer) {
    int reports = 0;
    const auto onlyValues = [](const VentilatorParameterPanelData& left,
                               const VentilatorParameterPanelData& right) {
        return left.Value == right.Value;
    };
    const auto unsubscribe =
        store.Subscribe([](const MainState& state) { return state.VentilatorParameters; },
                        [&](Type, const VentilatorParameterPanelData&) { ++reports; }, onlyValues);
    store.Dispatch(Action::SetVentilatorParameter,
                   VentilatorParameterPanelData{Type::Rate, 1.0F, 5.0F, 60.0F, 1, 0.5F});
    EXPECT_EQ(reports, 0);
    unsubscribe();
}

// The selector decides when to report, but the callback receives the whole state. It runs once at
// subscription, which gives the first KRL.
TEST_F(Subscriptions, StateCallbackSubscriptionComparesArraysElementByElement) {
    std::vector<VentModeID> seen;
    const auto unsubscribe = store.SubscribeWithMainStateCallback(
        [](const MainState& state) {
            return std::vector<VentModeID>{state.SelectedVentMode, state.ActiveVentMode};
        },
        [&](const MainState& state) { seen.push_back(state.ActiveVentMode); });
    store.Dispatch(Action::UpdateSelectedVentMode, VentModeID::KRL); // same values, a new array
    store.Dispatch(Action::UpdateActiveVentMode, VentModeID::SPONT);
    EXPECT_EQ(seen, std::vector<VentModeID>({VentModeID::KRL, VentModeID::SPONT}));
    unsubscribe();
}

TEST_F(Subscriptions, PatientConditionBitsAreArdsOneBrainTwoHypercapniaFour) {
    struct Row {
        float setting;
        PatientConditions expected;
    };
    // The order of the expected flags is not the order of the bits: bit 2 sets the third flag and
    // bit 4 the second. Fractions are cut off before the bits are read, so 2.9 counts as 2, and 5
    // = 1 + 4 sets the first two flags.
    const Row rows[] = {
        {0.0F, {false, false, false}}, {1.0F, {true, false, false}}, {2.0F, {false, false, true}},
        {2.9F, {false, false, true}},  {4.0F, {false, true, false}}, {5.0F, {true, true, false}},
        {7.0F, {true, true, true}},
    };
    for (const auto& row : rows) {
        store.Dispatch(Action::SetVentilatorParameterValue,
                       ParameterValue{Type::Patient_Condition, row.setting});
        EXPECT_EQ(Selectors::GetPatientConditions(*store.State()), row.expected) << row.setting;
    }
    // The setting is still 7 from the last row, so all three flags read 1.
    EXPECT_EQ(Selectors::GetPatientConditionsShort(*store.State()), (std::array<std::int16_t, 3>{1, 1, 1}));

    std::vector<PatientConditions> seen;
    const auto unsubscribe = store.Subscribe(Selectors::GetPatientConditionsSelector(),
                                             [&](const PatientConditions& value) { seen.push_back(value); });
    // 7.5 is cut to 7 and gives the same conditions, so the changed setting causes no report. The
    // first entry below is the one from subscribing.
    store.Dispatch(Action::SetVentilatorParameterValue, ParameterValue{Type::Patient_Condition, 7.5F});
    store.Dispatch(Action::SetVentilatorParameterValue, ParameterValue{Type::Patient_Condition, 4.0F});
    EXPECT_EQ(seen, std::vector<PatientConditions>({{true, true, true}, {false, true, false}}));
    unsubscribe();
}

// The handle is declared outside the inner scope so that it outlives the store. Calling it must
// not touch the destroyed store; the test passes by running through without a crash.
TEST(StoreLifetime, UnsubscribingAfterTheStoreIsGoneDoesNothing) {
    MainStore::Unsubscribe unsubscribe;
    {
        MainStore store;
        unsubscribe =
            store.Subscribe([](const MainState& state) { return state.ActiveVentMode; }, [](VentModeID) {});
    }
    unsubscribe();
}
