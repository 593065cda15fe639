/*
 * Drives the setup wizard of the closed-loop mode against a real store, with fakes for the library
 * link, the button groups and the view. The wizard edits a staged copy of the settings, so the
 * tests keep comparing staged values with the live ones, which must not move. Each test opens the
 * wizard through the fixture, then toggles patient conditions or walks the tabs, and reads the
 * outcome from the store, the fakes and the recorded actions.
 */
#include "AutoviaWizardPresenter.h"
#include "ParameterUpdatedPayload.h"
#include "RecordingMiddleware.h"
#include "Selectors.h"

#include <gtest/gtest.h>
#include <vector>

using namespace pneumora;
using Type = mdlVentilatorParameterType;

namespace {

// Automatic PEEP is allowed with no condition or with ARDS, refused with brain injury or COPD alone.
struct FakeLibrary : IAutoviaLibraryLink {
    explicit FakeLibrary(MainStore& store)
        : store(store) {}
    void Enable() override { enabled = true; }
    void Disable() override { enabled = false; }
    bool IsAutoPeepEnabled() const override {
        // The conditions are read from the store on each call, so the answer follows a toggle
        // without any state here. Brain injury wins over the others: with ARDS set as well, the
        // result is still false.
        const PatientConditions c = Selectors::GetPatientConditions(*store.State());
        return !c.BrainInjury && (c.Ards || !c.ChronicHypercapnia);
    }
    void SetLobrel(bool) override {}
    MainStore& store;
    bool enabled = false;
};

struct FakeGroup : IAutoButtonGroup {
    void EnableButtonGroup() override { enabled = true; }
    void DisableButtonGroup() override { enabled = false; }
    // Starts enabled, so a test that finds it false knows the wizard disabled it.
    bool enabled = true;
};

struct FakeView : IAutoviaWizardView {
    void UpdateBackButtonText(LanguageID id) override { backText = id; }
    void ToggleLobrelTab(bool enabled) override { lobrelTab = enabled; }
    void ShowWizardsContainer(bool) override {}
    void UpdateConditionToggles(bool, bool, bool) override {}
    void UpdateTargetShiftMaxLimit(float maxLimit) override { shiftMax = maxLimit; }
    void UpdatePsupportMaxMinLimit(float) override {}
    void UpdatePsupportMinMaxLimit(float) override {}
    void UpdateAutomaticSBTToggle(bool) override {}
    void ToggleAutomaticSBT(bool) override {}
    // Starts as Back, so reading Cancel after opening proves that the wizard set the text.
    LanguageID backText = LanguageID::ID_BtnBack;
    bool lobrelTab = true;
    // Starts at 0, which is neither of the maxima the tests expect, 4 and 2.
    float shiftMax = 0;
};

const VentilatorParameterTypeList kClosedLoopTypes = {Type::Target_shift_SpO2,
                                                      Type::PercentMinVol_Mode,
                                                      Type::PEEP_Mode,
                                                      Type::Oxygen_Mode,
                                                      Type::Patient_Condition,
                                                      Type::Lobrel,
                                                      Type::Automatic_SBT,
                                                      Type::Psupport_max,
                                                      Type::Psupport_min,
                                                      Type::Percent_MinVol,
                                                      Type::PEEP,
                                                      Type::Oxygen,
                                                      Type::Pkrllimit,
                                                      Type::Pressure_high};

class AutoviaWizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.InitializeForSimulatorScene(kClosedLoopTypes);
        VentilatorParameterMap live;
        // Every listed type gets an entry, because Live looks values up with at(), which throws
        // for a missing key.
        for (Type type : kClosedLoopTypes) {
            live[type] = {type, 0.0F};
        }
        // These five differ from the values ARDS stages (100 against 120, 5 against 8, 50 against
        // 100, 30 against 35, 40 against 45), so a write to the wrong set shows up.
        live[Type::Percent_MinVol].Value = 100;
        live[Type::PEEP].Value = 5;
        live[Type::Oxygen].Value = 50;
        live[Type::Pkrllimit].Value = 30;
        live[Type::Pressure_high].Value = 40;
        store.Dispatch(StateActionType::SetVentilatorParameters, live);
        // Choosing the mode stages its settings; the wizard edits the staged set.
        store.Dispatch(StateActionType::UpdateSelectedVentMode, VentModeID::AKRL);
        // Written after the mode is chosen so that the three automatic modes are on in the staged
        // set.
        for (Type mode : {Type::PercentMinVol_Mode, Type::PEEP_Mode, Type::Oxygen_Mode}) {
            store.Dispatch(StateActionType::ParameterUpdated, ParameterUpdatedPayload{mode, 1.0F});
        }
        // Added after the dispatches above, so they do not appear among the recorded actions.
        store.AddMiddleware(recorder);
        wizard.View = &view;
    }
    void Open(bool asWizard) {
        // The form is set before Enable, so the wizard already knows it when it is shown.
        wizard.IsForWizardProperty = asWizard;
        wizard.Enable();
    }
    // Goes through the selector, which gives the staged value while a mode choice is pending; Live
    // reads the map of running settings directly.
    float Staged(Type type) const { return Selectors::GetParameterValue(*store.State(), type); }
    float Live(Type type) const { return store.State()->VentilatorParameters.at(type).Value; }

    MainStore store;
    std::shared_ptr<RecordingMiddleware> recorder = std::make_shared<RecordingMiddleware>();
    FakeLibrary library{store};
    FakeGroup minVol, peep, oxygen, lobrel;
    FakeView view;
    // Declared last because it takes the library, the addresses of the groups and the store;
    // members are built in order of declaration and destroyed in reverse.
    AutoviaWizardPresenter wizard{library, {&minVol, &peep, &oxygen, &lobrel}, mdlModeInfo{}, store};
};

} // namespace

TEST_F(AutoviaWizardTest, ArdsStagesTheStartValuesAndLeavesTheLiveSettingsAlone) {
    Open(true);
    wizard.ARDSToggleValueChanged(true);
    EXPECT_EQ(Staged(Type::Patient_Condition), 1.0F);
    EXPECT_EQ(Staged(Type::Percent_MinVol), 120.0F);
    EXPECT_EQ(Staged(Type::PEEP), 8.0F);
    EXPECT_EQ(Staged(Type::Oxygen), 100.0F);
    EXPECT_EQ(Staged(Type::Pkrllimit), 35.0F);
    // 45 is the new limit of 35 plus 10, the same distance as between the live values 40 and 30.
    EXPECT_EQ(Staged(Type::Pressure_high), 45.0F) << "the upper pressure alarm follows the limit";
    EXPECT_TRUE(peep.enabled);
    for (Type type : {Type::Percent_MinVol, Type::PEEP, Type::Oxygen, Type::Pkrllimit, Type::Pressure_high}) {
        EXPECT_EQ(Live(type), (std::map<Type, float>{{Type::Percent_MinVol, 100},
                                                     {Type::PEEP, 5},
                                                     {Type::Oxygen, 50},
                                                     {Type::Pkrllimit, 30},
                                                     {Type::Pressure_high, 40}}
                                   .at(type)))
            << enumName(type);
    }
    wizard.Disable();
    EXPECT_FALSE(library.enabled);
}

TEST_F(AutoviaWizardTest, StartValuesOnlyInTheWizardBeforeTheFirstVentilation) {
    struct Case {
        bool asWizard;
        bool ventilatedBefore;
        float expectedMinVol;
    };
    // Only the first row meets both conditions and gets 120. The second is not the wizard form and
    // the third has ventilated before, so both keep 100.
    for (const Case& c : {Case{true, false, 120}, Case{false, false, 100}, Case{true, true, 100}}) {
        // Run again for each row so that no staged value or ventilation state carries over from
        // the row before.
        SetUp();
        if (c.ventilatedBefore) {
            store.Dispatch(StateActionType::UpdateVentilationState, VentStatus::Running);
        }
        Open(c.asWizard);
        wizard.ARDSToggleValueChanged(true);
        EXPECT_EQ(Staged(Type::Percent_MinVol), c.expectedMinVol)
            << "wizard " << c.asWizard << ", ventilated before " << c.ventilatedBefore;
        // Holds in all three rows: the condition itself is staged regardless, and only the start
        // values are restricted.
        EXPECT_EQ(Staged(Type::Patient_Condition), 1.0F);
        wizard.Disable();
    }
}

TEST_F(AutoviaWizardTest, BrainInjuryCapsTheShiftAndTurnsPeepAndLobrelManual) {
    // Raises the shift above the later cap of 2 and turns Lobrel on, so that the toggle has
    // something to lower and to switch off.
    store.Dispatch(StateActionType::ParameterUpdated, ParameterUpdatedPayload{Type::Target_shift_SpO2, 4.0F});
    store.Dispatch(StateActionType::ParameterUpdated, ParameterUpdatedPayload{Type::Lobrel, 1.0F});
    Open(true);
    EXPECT_EQ(view.shiftMax, 4.0F);
    EXPECT_TRUE(view.lobrelTab);
    wizard.BrainInjuryToggleValueChanged(true);
    EXPECT_EQ(view.shiftMax, 2.0F);
    EXPECT_EQ(Staged(Type::Target_shift_SpO2), 2.0F);
    EXPECT_FALSE(peep.enabled);
    // The fixture staged this mode as 1, so disabling the group also has to write the mode back to
    // manual.
    EXPECT_EQ(Staged(Type::PEEP_Mode), 0.0F);
    EXPECT_FALSE(lobrel.enabled);
    EXPECT_EQ(Staged(Type::Lobrel), 0.0F);
    EXPECT_FALSE(view.lobrelTab);
    EXPECT_EQ(Staged(Type::PEEP), 5.0F) << "brain injury leaves PEEP as it was";
    wizard.BrainInjuryToggleValueChanged(false);
    EXPECT_EQ(view.shiftMax, 4.0F);
    EXPECT_EQ(Staged(Type::Target_shift_SpO2), 2.0F) << "a raised maximum does not raise the value";
}

TEST_F(AutoviaWizardTest, BackAndContinueWalkTheTabsAndSkipLobrelWhileItIsOff) {
    Open(true);
    EXPECT_EQ(view.backText, LanguageID::ID_BtnCancel);
    // Lobrel is 0 at this point, so one step leads from Auto straight to Target.
    wizard.ContinueButtonPressed();
    EXPECT_EQ(wizard.SelectedTabIndex(), static_cast<int>(AutoviaWizardTab::Target));
    EXPECT_EQ(view.backText, LanguageID::ID_BtnBack);
    wizard.BackButtonPressed();
    EXPECT_EQ(wizard.SelectedTabIndex(), static_cast<int>(AutoviaWizardTab::Auto));

    // Turned on while the wizard is open; the next steps from Auto must take this tab in without a
    // new showing.
    store.Dispatch(StateActionType::ParameterUpdated, ParameterUpdatedPayload{Type::Lobrel, 1.0F});
    for (AutoviaWizardTab tab :
         {AutoviaWizardTab::Lobrel, AutoviaWizardTab::Target, AutoviaWizardTab::More}) {
        wizard.ContinueButtonPressed();
        EXPECT_EQ(wizard.SelectedTabIndex(), static_cast<int>(tab));
    }
    recorder->actions.clear();
    // On the last tab there is nothing to step to, so the press navigates to the controls instead.
    wizard.ContinueButtonPressed();
    EXPECT_EQ(recorder->actions, std::vector{StateActionType::NavigateToWizardControls});
    wizard.Update();
    // The selection stays on More after a frame; leaving the wizard does not wrap round to the
    // first tab.
    EXPECT_EQ(wizard.TabSelector()->SelectedIndexProperty, static_cast<int>(AutoviaWizardTab::More));

    wizard.Disable();
    Open(true);
    EXPECT_EQ(wizard.SelectedTabIndex(), 0) << "every showing starts on Auto";
}

TEST_F(AutoviaWizardTest, CancelOnTheFirstTabChangesNoSetting) {
    Open(true);
    wizard.ARDSToggleValueChanged(true);
    // A copy, not a reference, so it still holds the values from before the cancel.
    const VentilatorParameterMap live = store.State()->VentilatorParameters;
    recorder->actions.clear();
    wizard.BackButtonPressed();
    // The store now reads the live settings, which differ from the staged start values.
    EXPECT_EQ(recorder->actions, std::vector{StateActionType::NavigateToMainScreen});
    EXPECT_EQ(store.State()->VentilatorParameters, live);
    wizard.Disable();
}
