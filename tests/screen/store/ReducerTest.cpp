/*
 * Checks what the store's reducers do to its state, mostly by dispatching an action and reading
 * the next snapshot. Several tests turn on staging: selecting the closed-loop mode copies its
 * settings into PanelValues, edits go there, and the live VentilatorParameters change when the
 * panel values are applied. The rest cover the defaults, missing records, which are logged or
 * ignored, and wrong use, which throws and leaves the state alone.
 */
#include "StoreFixture.h"

#include <cmath>

using namespace pneumora;
using Action = StateActionType;

TEST(MainStoreDefaults, FreshStoreHasTheDefaultStateAndSeventeenReducers) {
    MainStore store;
    const MainStore::StatePointer state = store.State();
    EXPECT_EQ(state->SelectedVentMode, VentModeID::KRL);
    EXPECT_EQ(state->ActiveVentMode, VentModeID::KRL);
    EXPECT_EQ(state->PreviousVentMode, VentModeID::KRL);
    EXPECT_EQ(state->VentilationState, VentStatus::Standby);
    EXPECT_EQ(state->ButtonEventMode, CircleButtonEventMode::VentilatorParameter);
    EXPECT_TRUE(state->PanelValues.empty() && state->VentilatorParameters.empty() &&
                state->VentilatorParameterTypes.empty());
    EXPECT_EQ(store.Reducers().size(), 17U);
}

using Reducers = StoreFixture;

// The mode in the payload is contradicted both times: it says Custom while nothing is staged, and
// VentilatorParameter while staging is on. The store's own ButtonEventMode decides, so the 7 goes
// live and the 9 stays in the panel until it is applied.
TEST_F(Reducers, ParameterUpdatedGoesWhereTheStoreStagesNotWhereTheButtonSays) {
    store.Dispatch(Action::ParameterUpdated,
                   ParameterUpdatedPayload{Type::PEEP, 7.0F, CircleButtonEventMode::Custom});
    EXPECT_EQ(store.State()->VentilatorParameters.at(Type::PEEP).Value, 7.0F);

    store.Dispatch(Action::UpdateSelectedVentMode, VentModeID::AKRL); // stages the closed-loop settings
    EXPECT_EQ(store.State()->ButtonEventMode, CircleButtonEventMode::Custom);
    EXPECT_EQ(store.State()->PanelValues.size(), 3U);
    store.Dispatch(Action::ParameterUpdated,
                   ParameterUpdatedPayload{Type::PEEP, 9.0F, CircleButtonEventMode::VentilatorParameter});
    EXPECT_EQ(store.State()->PanelValues.at(Type::PEEP).Value, 9.0F);
    EXPECT_EQ(store.State()->VentilatorParameters.at(Type::PEEP).Value, 7.0F);

    store.Dispatch(Action::ApplyPanelValues, VentModeID::AKRL);
    EXPECT_EQ(store.State()->VentilatorParameters.at(Type::PEEP).Value, 9.0F);
}

TEST_F(Reducers, EachWayOutOfStagingEditsLiveSettingsAgain) {
    for (const Action leave :
         {Action::NavigateToMainScreen, Action::NavigateToControls, Action::NavigateToTarget}) {
        // Staging is entered again on each pass, so every action is tested from the Custom state.
        store.Dispatch(Action::UpdateSelectedVentMode, VentModeID::AKRL);
        ASSERT_EQ(store.State()->ButtonEventMode, CircleButtonEventMode::Custom);
        store.Dispatch(leave);
        EXPECT_EQ(store.State()->ButtonEventMode, CircleButtonEventMode::VentilatorParameter)
            << enumName(leave);
    }
}

TEST_F(Reducers, LeavingTheClosedLoopModeResetsItsSwitches) {
    struct Row {
        VentModeID from;
        VentModeID to;
        float expected;
    };
    // The switches drop to 0 only when the mode goes from AKRL to a different one. Entering AKRL,
    // or setting it again while active, leaves them at the fixture's 1.
    const Row rows[] = {
        {VentModeID::AKRL, VentModeID::SPONT, 0.0F},
        {VentModeID::SPONT, VentModeID::AKRL, 1.0F},
        {VentModeID::AKRL, VentModeID::AKRL, 1.0F},
    };
    for (const auto& row : rows) {
        // Gives each row a fresh fixture state. GoogleTest also calls SetUp before the body and
        // TearDown after it, so both must stand being repeated.
        SetUp();
        store.Dispatch(Action::UpdateActiveVentMode, row.from);
        store.Dispatch(Action::UpdateActiveVentMode, row.to);
        EXPECT_EQ(store.State()->PreviousVentMode, row.from);
        for (const Type type : {Type::Patient_Condition, Type::PEEP_Mode, Type::PercentMinVol_Mode,
                                Type::Oxygen_Mode, Type::Lobrel}) {
            EXPECT_EQ(store.State()->VentilatorParameters.at(type).Value, row.expected)
                << enumName(row.from) << " -> " << enumName(row.to) << ": " << enumName(type);
        }
        // Rate is not one of the switches and keeps its value in all three rows.
        EXPECT_EQ(store.State()->VentilatorParameters.at(Type::Rate).Value, 1.0F);
        TearDown();
    }
}

// The flag records that ventilation ran at some time, so returning to standby does not clear it;
// initializing for a scene does.
TEST_F(Reducers, VentilationOnceStartedStaysSet) {
    store.Dispatch(Action::UpdateVentilationState, VentStatus::Running);
    store.Dispatch(Action::UpdateVentilationState, VentStatus::Standby);
    EXPECT_EQ(store.State()->VentilationState, VentStatus::Standby);
    EXPECT_TRUE(store.State()->HasVentilationOnceStarted);
    store.InitializeForSimulatorScene({});
    EXPECT_FALSE(store.State()->HasVentilationOnceStarted);
}

TEST_F(Reducers, MissingRecordsAreLoggedOrIgnoredAsTheRulesSay) {
    store.Dispatch(Action::SetVentilatorParameterValue, ParameterValue{Type::VT, 500.0F});
    store.Dispatch(Action::UpdatePanelValue, record(Type::VT, 3.0F)); // nothing staged: silent
    store.Dispatch(Action::UpdateSelectedVentMode, VentModeID::AKRL);
    // Rate is missing from the three staged settings, so the error names panelValues, unlike the
    // one for VT, which names the live map.
    store.Dispatch(Action::ParameterUpdated, ParameterUpdatedPayload{Type::Rate, 12.0F});
    EXPECT_EQ(errors(), QStringList({"Parameter VT does not exist in ventilatorParameters",
                                     "Parameter Rate does not exist in panelValues"}));
    // Setting a value for a missing record must not create it.
    EXPECT_EQ(store.State()->VentilatorParameters.count(Type::VT), 0U);
}

TEST_F(Reducers, UpdatePanelFieldsChangeOnlyTheirField) {
    store.Dispatch(Action::UpdateSelectedVentMode, VentModeID::AKRL);
    // The other fields carry 99 and 9 so that any of them leaking into the record would show. Only
    // 4 and 20 arrive; the rest keep the values they were staged with.
    store.Dispatch(Action::UpdatePanelMinValue,
                   VentilatorParameterPanelData{Type::PEEP, 99.0F, 4.0F, 99.0F, 9, 9.0F});
    store.Dispatch(Action::UpdatePanelMaxValue,
                   VentilatorParameterPanelData{Type::PEEP, 99.0F, 99.0F, 20.0F, 9, 9.0F});
    EXPECT_EQ(store.State()->PanelValues.at(Type::PEEP),
              (VentilatorParameterPanelData{Type::PEEP, 1.0F, 4.0F, 20.0F, 0, 1.0F}));
}

TEST_F(Reducers, UsageErrorsAbandonTheActionAndKeepTheState) {
    int listenerCalls = 0;
    const auto unsubscribe = onEveryNotification([&] { ++listenerCalls; });
    const MainStore::StatePointer before = store.State();
    struct Row {
        const char* why;
        StateAction action;
    };
    const Row rows[] = {
        {"no settings registered for the mode", {Action::ApplyPanelValues, VentModeID::PCMV}},
        {"nothing staged", {Action::ApplyPanelValue, Type::PEEP}},
        {"payload of the wrong type", {Action::UpdateActiveVentMode, true}},
    };
    // Each row has to throw before the new state is put in place and before listeners are told,
    // which the same snapshot pointer and the count of 0 confirm.
    for (const auto& row : rows) {
        EXPECT_THROW(store.Dispatch(row.action), StoreUsageError) << row.why;
    }
    EXPECT_EQ(store.State(), before);
    EXPECT_EQ(listenerCalls, 0);

    MainStore bare; // no closed-loop settings registered
    EXPECT_THROW(bare.Dispatch(Action::UpdateSelectedVentMode, VentModeID::AKRL), StoreUsageError);
    // The failed dispatch must not leave the mode half changed: the selection is still the
    // default.
    EXPECT_EQ(bare.State()->SelectedVentMode, VentModeID::KRL);
    unsubscribe();
}

TEST(VentilatorParameterPanelData, TextFormNamesTheSetting) {
    const VentilatorParameterPanelData data{mdlVentilatorParameterType::PEEP, 5.0F, 0.0F, 35.5F, 1, 0.5F};
    EXPECT_EQ(
        data.toString(),
        QStringLiteral("VentilatorParameterType: PEEP, Value: 5, MinValue: 0, MaxValue: 35.5, Decimals: 1, "
                       "Resolution: 0.5"));
    // A NaN never equals itself under the built-in comparison, so the record's equality has to
    // treat two NaN values as the same.
    const float nan = std::nanf("");
    EXPECT_EQ((VentilatorParameterPanelData{mdlVentilatorParameterType::PEEP, nan}),
              (VentilatorParameterPanelData{mdlVentilatorParameterType::PEEP, nan}));
}
