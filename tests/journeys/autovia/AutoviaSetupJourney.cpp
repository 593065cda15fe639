/*
 * Walks the application by taps through the set-up of the closed-loop mode and compares three
 * places: the visible panels, the main store and the values held by the ventilator model. The
 * fixture starts the program and waits until the model and the toolbar are there; openWizard and
 * allAutomaticWithArds then bring a test to the step it is about. The order of taps matters,
 * because a tap needs the control that the one before it brought up. While the set-up is open the
 * model is expected to keep its old values, and the last Confirm applies what all the steps
 * collected.
 */
#include "AppDriver.h"
#include "Application.h"
#include "IMiddleware.h"
#include "Injector.h"
#include "MainStore.h"
#include "Selectors.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentilatorModel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <map>

// Entering the closed-loop mode by taps: the mode selector, the set-up's tabs, the closed-loop controls
// and alarm limits, and Confirm; and leaving at any step without a trace.

namespace {

using pneumora::mdlSimulatorManager;
using pneumora::mdlVentilatorParameterType;
using pneumora::VentModeID;
using support::findItem;
using support::stepUntil;
using Type = mdlVentilatorParameterType;

class AutoviaSetupJourney : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, which is why the helpers use
    // facade without a null check.
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
        facade = mdlSimulatorManager::Instance();
        ASSERT_NE(facade, nullptr);
        // Both conditions are needed: device and activeMode dereference the model at once, and
        // openWizard starts from a button of the ventilator screen.
        ASSERT_TRUE(stepUntil(
            driver, [&] { return facade->ventilatorModel() != nullptr && shown(QStringLiteral("Toolbar")); },
            15.0));
    }

    // Searches from the window's root on each call instead of keeping pointers, since panels can
    // be created while a test runs.
    QQuickItem* find(const QString& name) const { return findItem(driver.window().contentItem(), name); }
    // Qt's isVisible is the effective visibility, so an item that exists inside a hidden page
    // counts as not shown.
    bool shown(const QString& name) const {
        QQuickItem* item = find(name);
        return item != nullptr && item->isVisible();
    }
    // The three frames let the panels react before the next lookup. The result tells only whether
    // the driver could tap, so callers check the effect separately.
    bool tap(const QString& name) {
        const bool tapped = driver.tap(name);
        driver.stepFrames(3);
        return tapped;
    }
    pneumora::MainStore& store() { return driver.application().runScope().get<pneumora::MainStore>(); }
    // Reads the ventilator model, not the store or a button; compared with buttonValue it tells an
    // edit still waiting from an applied one.
    float device(Type type) const {
        return facade->ventilatorModel()->GetVentilatorParameterCurrentValue(type);
    }
    // Gives -1 when the button or its logic object is missing. The start values the tests expect
    // are positive, so a missing button fails the comparison instead of crashing the run.
    float buttonValue(const QString& name) const {
        QQuickItem* button = find(name);
        QObject* logic = button != nullptr ? button->property("logic").value<QObject*>() : nullptr;
        return logic != nullptr ? logic->property("currentValue").toFloat() : -1.0F;
    }
    VentModeID activeMode() const { return facade->ventilatorModel()->GetCurrentVentModeID(); }
    // The store-driven panel shown, if any.
    QString shownPanel() const {
        // The first visible name in this order wins. The tests compare the result with an empty
        // string, which means that none of these windows is open.
        for (const char* window : {"ModesWindow", "VirtualWindow", "RealWindow", "AlarmsWindow",
                                   "AutoviaWizardWindow", "AutoviaControlsWindow", "AutoviaAlarmsWindow"}) {
            if (shown(QString::fromLatin1(window))) {
                return QString::fromLatin1(window);
            }
        }
        return {};
    }
    // Every setting of the closed-loop mode as the device holds it, and the mode.
    std::map<Type, float> deviceSettings() const {
        std::map<Type, float> values;
        // Relies on the enum running from 0 without gaps up to _COUNT; a type added before _COUNT
        // is then covered without a change here.
        for (int raw = 0; raw < static_cast<int>(Type::_COUNT); ++raw) {
            const auto type = static_cast<Type>(raw);
            values[type] = device(type);
        }
        return values;
    }
    // Confirming AKRL in the mode selector opens the set-up instead of switching the mode. A
    // failed ASSERT ends only this helper, and the calling test goes on unless it checks for fatal
    // failures.
    void openWizard() {
        ASSERT_TRUE(tap(QStringLiteral("ModesButton")));
        ASSERT_TRUE(shown(QStringLiteral("ModesWindow")));
        ASSERT_TRUE(tap(QStringLiteral("ModeButtonAKRL")));
        ASSERT_TRUE(tap(QStringLiteral("ModesConfirmButton")));
        ASSERT_TRUE(shown(QStringLiteral("AutoviaWizardWindow")));
        ASSERT_TRUE(shown(QStringLiteral("WizardAutoPage")));
    }
    void allAutomaticWithArds() {
        // The condition is chosen before the controllers because it can decide which automatic
        // buttons are usable, as the brain injury test shows for weaning.
        ASSERT_TRUE(tap(QStringLiteral("WizardArdsToggle")));
        // Each name is put into the button's name, so PEEP_Mode taps WizardPEEP_ModeAuto. Lobrel
        // must be among them: with weaning off Continue skips its tab, and the callers' count of
        // four Continue taps would no longer fit.
        for (const char* group : {"PercentMinVol_Mode", "PEEP_Mode", "Oxygen_Mode", "Lobrel"}) {
            ASSERT_TRUE(tap(QStringLiteral("Wizard%1Auto").arg(QLatin1String(group)))) << group;
        }
    }

    // All automatic with ARDS, through every step, confirmed.
    void enterClosedLoop() {
        openWizard();
        allAutomaticWithArds();
        // Four taps lead over the Lobrel, Target and More pages to the controls window.
        for (int step = 0; step < 4; ++step) {
            ASSERT_TRUE(tap(QStringLiteral("WizardContinueButton")));
        }
        ASSERT_TRUE(tap(QStringLiteral("AutoviaControlsConfirmButton")));
        ASSERT_TRUE(tap(QStringLiteral("AutoviaAlarmsConfirmButton")));
        driver.stepFrames(5);
        ASSERT_EQ(activeMode(), VentModeID::AKRL);
    }
    support::AppDriver driver;
    // Not owned: SetUp takes it from Instance(), and the fixture never deletes it.
    mdlSimulatorManager* facade = nullptr;
};

TEST_F(AutoviaSetupJourney, AllAutomaticWithArdsStartsTheClosedLoopWithItsStartValues) {
    // Kept to show later that the mode is still the old one when the controls window is reached.
    const VentModeID before = activeMode();
    openWizard();
    EXPECT_EQ(driver.text(QStringLiteral("WizardBackButton")), QStringLiteral("Cancel"));
    allAutomaticWithArds();
    driver.saveScreenshot(QStringLiteral("autovia-wizard-auto"));
    // The first three Continue taps must bring these pages in this order; the fourth, after the
    // loop, opens the controls. Back replaces Cancel as soon as there is a page to return to.
    for (const char* page : {"WizardLobrelPage", "WizardTargetPage", "WizardMorePage"}) {
        ASSERT_TRUE(tap(QStringLiteral("WizardContinueButton")));
        EXPECT_TRUE(shown(QString::fromLatin1(page))) << page;
        EXPECT_EQ(driver.text(QStringLiteral("WizardBackButton")), QStringLiteral("Back"));
        driver.saveScreenshot(QStringLiteral("autovia-wizard-%1").arg(QLatin1String(page)));
    }
    ASSERT_TRUE(tap(QStringLiteral("WizardContinueButton")));
    ASSERT_TRUE(shown(QStringLiteral("AutoviaControlsWindow")));
    EXPECT_TRUE(shown(QStringLiteral("AutoviaControlsBasicPage")));
    // The values proposed for ARDS with every controller automatic. The same four numbers are
    // expected on the device after the last Confirm, which ties what the buttons show to what is
    // applied.
    const std::pair<const char*, float> startValues[] = {
        {"Percent_MinVol", 120.0F}, {"PEEP", 8.0F}, {"Oxygen", 100.0F}, {"Pkrllimit", 35.0F}};
    for (const auto& [setting, value] : startValues) {
        EXPECT_FLOAT_EQ(buttonValue(QStringLiteral("AutoviaControls%1Button").arg(QLatin1String(setting))),
                        value)
            << setting;
    }
    driver.saveScreenshot(QStringLiteral("autovia-controls"));
    // Nothing reached the device yet.
    EXPECT_EQ(activeMode(), before);
    ASSERT_TRUE(tap(QStringLiteral("AutoviaControlsConfirmButton")));
    ASSERT_TRUE(shown(QStringLiteral("AutoviaAlarmsWindow")));
    // This step offers no Close button, so the test for leaving the set-up uses Cancel here.
    EXPECT_FALSE(shown(QStringLiteral("AutoviaAlarmsCloseButton")));
    EXPECT_FLOAT_EQ(buttonValue(QStringLiteral("AutoviaPressureUpper")), 45.0F);
    driver.saveScreenshot(QStringLiteral("autovia-alarms"));
    // The button belongs to the active closed loop: it must be absent while the set-up is pending
    // and present after Confirm.
    EXPECT_FALSE(shown(QStringLiteral("TargetButton")));
    ASSERT_TRUE(tap(QStringLiteral("AutoviaAlarmsConfirmButton")));
    driver.stepFrames(5);
    EXPECT_EQ(shownPanel(), QString());
    EXPECT_EQ(activeMode(), VentModeID::AKRL);
    // Covers values from several steps: the controls, the upper pressure limit from the alarms
    // window and the choices of the first page. A controller's _Mode reads 1 when automatic and 0
    // when manual.
    const std::pair<Type, float> applied[] = {
        {Type::Percent_MinVol, 120.0F}, {Type::PEEP, 8.0F},           {Type::Oxygen, 100.0F},
        {Type::Pkrllimit, 35.0F},       {Type::Pressure_high, 45.0F}, {Type::PercentMinVol_Mode, 1.0F},
        {Type::PEEP_Mode, 1.0F},        {Type::Oxygen_Mode, 1.0F},    {Type::Patient_Condition, 1.0F},
    };
    for (const auto& [type, value] : applied) {
        EXPECT_FLOAT_EQ(device(type), value) << enumName(type);
    }
    EXPECT_TRUE(shown(QStringLiteral("TargetButton")));
    driver.saveScreenshot(QStringLiteral("autovia-confirmed"));
}

// Cancel, Back on the first tab and the window's Close, at each step: no setting, mode or panel changes.
TEST_F(AutoviaSetupJourney, LeavingAtAnyStepChangesNothing) {
    // Taken once, before the first exit, and used for all of them, so a change that slips through
    // at one exit also shows at the later ones.
    const auto before = deviceSettings();
    const VentModeID mode = activeMode();
    struct Exit {
        int continues; // Continue taps after the set-up opened (4 reach the controls, 5 the alarms)
        const char* button;
    };
    // The count selects the step to leave from: 2 taps Continue twice and closes the set-up on its
    // Target page, while 5 goes on through the controls to the alarm limits.
    const Exit exits[] = {
        {0, "WizardBackButton"},
        {2, "AutoviaWizardCloseButton"},
        {4, "AutoviaControlsCancelButton"},
        {4, "AutoviaControlsCloseButton"},
        {5, "AutoviaAlarmsCancelButton"},
    };
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.button);
        openWizard();
        allAutomaticWithArds();
        for (int step = 0; step < exit.continues; ++step) {
            // Steps 0 to 3 use the wizard's Continue; the fifth tap, step 4, is made in the
            // controls window, whose button for going on is Confirm.
            const bool toAlarms = step == 4;
            ASSERT_TRUE(tap(toAlarms ? QStringLiteral("AutoviaControlsConfirmButton")
                                     : QStringLiteral("WizardContinueButton")));
        }
        ASSERT_TRUE(shown(QString::fromLatin1(exit.button)));
        ASSERT_TRUE(tap(QString::fromLatin1(exit.button)));
        driver.stepFrames(5);
        EXPECT_EQ(shownPanel(), QString());
        EXPECT_EQ(activeMode(), mode);
        EXPECT_FALSE(shown(QStringLiteral("TargetButton")));
        const auto after = deviceSettings();
        // at() finds every key, because both maps were filled by the same walk over the types.
        for (const auto& [type, value] : before) {
            EXPECT_FLOAT_EQ(after.at(type), value) << enumName(type);
        }
    }
}

// In the set-up's alarms step every limit waits for Confirm, also while its page is away: Cancel leaves
// the limits as they were, and the next showing starts from them.
// Every applied edit in the set-up's panels, which are made at their first opening, is told to the store
// as the user's: a closed-loop control and an alarm limit.
TEST_F(AutoviaSetupJourney, EditsInTheSetUpReachTheStoreAsTheUsers) {
    // Counts the actions that report an applied edit and passes every action on unchanged, so the
    // application behaves as it would without it.
    struct Edits : pneumora::IMiddleware {
        void Process(pneumora::MainStore&, const pneumora::StateAction& action,
                     const std::function<void()>& next) override {
            if (action.Type == pneumora::StateActionType::UserTriggeredCircleButtonOnApply) {
                ++count;
            }
            // Without this call the action would stop here and not reach what follows in the
            // chain.
            next();
        }
        void Dispose() override {}
        int count = 0;
    };
    // Shared with the store, so that the test can still read the count after handing the
    // middleware over.
    auto edits = std::make_shared<Edits>();
    // Added before the set-up is first opened, so that the panels created then are already
    // observed at their first edit.
    store().AddMiddleware(edits);
    // The first tap takes hold of the button, the key changes its value and the second tap applies
    // it. One call is therefore expected to add exactly one to the count.
    const auto edit = [&](const QString& button) {
        ASSERT_TRUE(tap(button));
        driver.pressKey(Qt::Key_A);
        driver.stepFrames(2);
        ASSERT_TRUE(tap(button));
    };
    openWizard();
    allAutomaticWithArds();
    for (int step = 0; step < 4; ++step) {
        ASSERT_TRUE(tap(QStringLiteral("WizardContinueButton")));
    }
    ASSERT_TRUE(shown(QStringLiteral("AutoviaControlsWindow")));
    edit(QStringLiteral("AutoviaControlsPEEPButton"));
    EXPECT_EQ(edits->count, 1);
    ASSERT_TRUE(tap(QStringLiteral("AutoviaControlsConfirmButton")));
    ASSERT_TRUE(shown(QStringLiteral("AutoviaAlarmsWindow")));
    edit(QStringLiteral("AutoviafTotalUpper"));
    // The count runs on from the first edit: 2 means that the Confirm in between was not reported
    // as an edit.
    EXPECT_EQ(edits->count, 2);
}

TEST_F(AutoviaSetupJourney, AlarmLimitsSetInTheSetUpWaitForConfirm) {
    const float before = device(Type::fTotal_high);
    const QString upper = QStringLiteral("AutoviafTotalUpper");
    // Cancel has to come first. The device then still holds the old limit in the second round,
    // where the button must start from it again and not from the discarded edit.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "Confirm" : "Cancel");
        openWizard();
        allAutomaticWithArds();
        for (int step = 0; step < 4; ++step) {
            ASSERT_TRUE(tap(QStringLiteral("WizardContinueButton")));
        }
        ASSERT_TRUE(tap(QStringLiteral("AutoviaControlsConfirmButton")));
        ASSERT_TRUE(shown(QStringLiteral("AutoviaAlarmsWindow")));
        EXPECT_FLOAT_EQ(buttonValue(upper), before);
        ASSERT_TRUE(tap(upper));
        // Key A lowers the limit. The test asks only for a lower value and does not fix the step
        // size.
        for (int turn = 0; turn < 3; ++turn) {
            driver.pressKey(Qt::Key_A);
            driver.stepFrames(2);
        }
        ASSERT_TRUE(tap(upper));
        const float edited = buttonValue(upper);
        // Without a real difference the checks below could not tell a waiting edit from an applied
        // one.
        ASSERT_LT(edited, before);
        EXPECT_FLOAT_EQ(device(Type::fTotal_high), before);
        // Changing the tab hides the page with the edited button; the edit must survive that
        // without having reached the device.
        ASSERT_TRUE(tap(QStringLiteral("AutoviaAlarmsTab1")));
        ASSERT_TRUE(tap(QStringLiteral("AutoviaAlarmsTab0")));
        EXPECT_FLOAT_EQ(buttonValue(upper), edited);
        ASSERT_TRUE(tap(confirm ? QStringLiteral("AutoviaAlarmsConfirmButton")
                                : QStringLiteral("AutoviaAlarmsCancelButton")));
        driver.stepFrames(5);
        EXPECT_FLOAT_EQ(device(Type::fTotal_high), confirm ? edited : before);
    }
    EXPECT_EQ(activeMode(), VentModeID::AKRL);
}

TEST_F(AutoviaSetupJourney, BrainInjuryGreysWeaningAndCapsTheSpO2Shift) {
    openWizard();
    EXPECT_EQ(driver.text(QStringLiteral("WizardBackButton")), QStringLiteral("Cancel"));
    ASSERT_TRUE(tap(QStringLiteral("WizardPercentMinVol_ModeAuto")));
    // Weaning is switched on first, so that the brain injury toggle has something to take away:
    // the tab is usable before it and greyed after it.
    ASSERT_TRUE(tap(QStringLiteral("WizardLobrelAuto")));
    EXPECT_TRUE(find(QStringLiteral("WizardLobrelTab"))->property("interactable").toBool());
    ASSERT_TRUE(tap(QStringLiteral("WizardBrainInjuryToggle")));
    EXPECT_FALSE(find(QStringLiteral("WizardLobrelAuto"))->property("interactable").toBool());
    EXPECT_FALSE(find(QStringLiteral("WizardLobrelTab"))->property("interactable").toBool());
    // Read from the store, because the set-up is still open and its choices have not been sent to
    // the device.
    EXPECT_FLOAT_EQ(pneumora::Selectors::GetParameterValue(*store().State(), Type::Lobrel), 0.0F);
    driver.saveScreenshot(QStringLiteral("autovia-wizard-brain-injury"));
    // With weaning off, Continue skips its tab.
    ASSERT_TRUE(tap(QStringLiteral("WizardContinueButton")));
    ASSERT_TRUE(shown(QStringLiteral("WizardTargetPage")));
    QQuickItem* shift = find(QStringLiteral("WizardTarget_shift_SpO2Button"));
    ASSERT_NE(shift, nullptr);
    QObject* logic = shift->property("logic").value<QObject*>();
    ASSERT_NE(logic, nullptr);
    // Raise the shift as far as the slider goes: it stops at 2.
    ASSERT_TRUE(tap(QStringLiteral("WizardTarget_shift_SpO2Button")));
    // Deliberately more key presses than the slider should accept; the surplus ones show that the
    // value stays at 2.
    for (int step = 0; step < 20; ++step) {
        driver.pressKey(Qt::Key_D);
        driver.stepFrames(2);
    }
    ASSERT_TRUE(tap(QStringLiteral("WizardTarget_shift_SpO2Button")));
    EXPECT_FLOAT_EQ(buttonValue(QStringLiteral("WizardTarget_shift_SpO2Button")), 2.0F);
    EXPECT_FLOAT_EQ(pneumora::Selectors::GetParameterValue(*store().State(), Type::Target_shift_SpO2), 2.0F);
    // One Back leads from the Target page straight to the first page, so the greyed weaning tab is
    // skipped in this direction too.
    ASSERT_TRUE(tap(QStringLiteral("WizardBackButton")));
    ASSERT_TRUE(shown(QStringLiteral("WizardAutoPage")));
    EXPECT_EQ(driver.text(QStringLiteral("WizardBackButton")), QStringLiteral("Cancel"));
}

// The SpO2 sensor and the oxygenation controllers follow each other while the closed loop runs.
TEST_F(AutoviaSetupJourney, TheSpO2SensorOffMakesPeepAndOxygenManualAndAutomaticPeepSwitchesItOn) {
    enterClosedLoop();
    ASSERT_TRUE(support::startVentilation(driver));
    // The tile shows dashes while there is no saturation reading. Ventilation runs first so that a
    // value exists whose loss can be seen.
    driver.stepSeconds(20.0);
    ASSERT_NE(support::tileValue(driver, QStringLiteral("MDL_O_SPO2")), QStringLiteral("---"));
    ASSERT_TRUE(tap(QStringLiteral("SystemButton")));
    driver.stepSeconds(0.5);
    ASSERT_TRUE(tap(QStringLiteral("SensorSpO2Off")));
    ASSERT_TRUE(tap(QStringLiteral("SystemsCloseButton")));
    driver.stepSeconds(0.5);
    EXPECT_EQ(support::tileValue(driver, QStringLiteral("MDL_O_SPO2")), QStringLiteral("---"));
    // Switching the sensor off puts the two oxygenation controllers on manual, while the minute
    // volume controller stays automatic.
    EXPECT_FLOAT_EQ(device(Type::PEEP_Mode), 0.0F);
    EXPECT_FLOAT_EQ(device(Type::Oxygen_Mode), 0.0F);
    EXPECT_FLOAT_EQ(device(Type::PercentMinVol_Mode), 1.0F);
    // The right column follows: PEEP and Oxygen are set by hand from now on.
    EXPECT_TRUE(shown(QStringLiteral("AutoviaPEEPManualButton")));
    EXPECT_TRUE(shown(QStringLiteral("AutoviaOxygenManualButton")));
    EXPECT_TRUE(shown(QStringLiteral("AutoviaPercentMinVolAutoButton")));
    ASSERT_TRUE(tap(QStringLiteral("ControlsButton")));
    ASSERT_TRUE(shown(QStringLiteral("AutoviaControlsWindow")));
    // With the mode already running the same window has no Confirm: a change there applies at
    // once, which is why the device is read right after the next tap.
    EXPECT_FALSE(shown(QStringLiteral("AutoviaControlsConfirmButton")));
    EXPECT_EQ(find(QStringLiteral("AutoviaControlsPEEP_ModeManual"))->property("checked").toBool(), true);
    driver.saveScreenshot(QStringLiteral("autovia-controls-running"));
    // Asking for automatic PEEP is also what switches the sensor on again; the test never taps a
    // sensor button for it.
    ASSERT_TRUE(tap(QStringLiteral("AutoviaControlsPEEP_ModeAuto")));
    EXPECT_FLOAT_EQ(device(Type::PEEP_Mode), 1.0F);
    ASSERT_TRUE(tap(QStringLiteral("AutoviaControlsCloseButton")));
    EXPECT_TRUE(shown(QStringLiteral("AutoviaPEEPAutoButton")));
    EXPECT_FALSE(shown(QStringLiteral("AutoviaPEEPManualButton")));
    // The sensor is on again: the next breaths bring the saturation back.
    driver.stepSeconds(10.0);
    EXPECT_NE(support::tileValue(driver, QStringLiteral("MDL_O_SPO2")), QStringLiteral("---"));
}

} // namespace
