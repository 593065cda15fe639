/*
 * Starts the application, drives it with taps, keys and a wheel event, and compares what the
 * screen shows with what the simulator connector and facade report. The fixture brings each test
 * to the ventilator screen in standby and then fetches the two simulator singletons, so a test
 * that needs breaths has to call Start itself. Mode changes and some settings go straight through
 * the connector, while edits go through the screen. After an input, frames are stepped so the
 * scene can react before it is read. The tests share no state, since each gets its own fixture
 * with its own driver.
 */
#include "AppDriver.h"
#include "Application.h"
#include "DIManager.h"
#include "IAlarmColorSource.h"
#include "Injector.h"
#include "LocalizationModel.h"
#include "SceneManager.h"
#include "SceneObject.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "ValueLabels.h"
#include "VentilatorModel.h"
#include "mdlButtonManager.h"
#include "mdlCircleButton.h"
#include "mdlDataBus.h"
#include "mdlSimulatorConnector.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <random>

// The ventilator screen's controls as a trainee uses them: the circle buttons of the running mode, their
// editor by taps and the device keys, and the monitored values with their limits.

namespace {

using support::findItem;
using support::stepUntil;

using pneumora::mdlCircleButton;
using pneumora::mdlSimulatorConnector;
using pneumora::mdlSimulatorManager;
using pneumora::VentModeID;
using T = pneumora::mdlVentilatorParameterType;

// The lowest airway pressure over some seconds, read from the data bus as the curves read it.
float lowestPressure(support::AppDriver& driver, mdlSimulatorConnector& connector, double seconds) {
    // Starting from the largest float lets the first sample replace it. With zero or negative
    // seconds the loop never runs and this maximum is returned.
    float lowest = std::numeric_limits<float>::max();
    // Each pass steps one frame and counts it as 1/60 second, so 8.0 seconds gives about 480
    // samples. The span has to cover at least one full breath, otherwise the minimum may miss the
    // expiratory baseline.
    for (double waited = 0.0; waited < seconds; waited += 1.0 / 60.0) {
        driver.stepFrames(1);
        lowest =
            std::min(lowest, connector.GetDataBusValue(static_cast<int>(pneumora::mdlBusChannel::Graph),
                                                       static_cast<int>(pneumora::mdlGraphData::Pressure)));
    }
    return lowest;
}

// GoogleTest builds a new fixture for every test, so the driver and its application last for one
// test. The two pointers are null until the end of SetUp and are not deleted here.
class ScreenControlsJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        // Both items are looked up again on each poll because they may not exist yet. A missing
        // loading panel counts as not ready, so the wait ends only once the panel has been created
        // and hidden and the standby view is visible.
        ASSERT_TRUE(stepUntil(
            driver,
            [&] {
                QQuickItem* status = findItem(driver.window().contentItem(), QStringLiteral("StandbyView"));
                QQuickItem* loading = findItem(driver.window().contentItem(), QStringLiteral("LoadingPanel"));
                return status != nullptr && status->isVisible() && loading != nullptr &&
                       !loading->isVisible();
            },
            15.0));
        // A failed assertion here returns from SetUp, and GoogleTest then skips the test body, so
        // no test runs with the connector still null.
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
        facade = mdlSimulatorManager::Instance();
        connector = mdlSimulatorConnector::Instance();
        ASSERT_NE(connector, nullptr);
    }

    // The named item is the visual part and the button logic is an object somewhere below it,
    // found by type. Null means that either one is missing.
    mdlCircleButton* Button(const char* name) const {
        QQuickItem* item = driver.item(QString::fromLatin1(name));
        return item != nullptr ? item->findChild<mdlCircleButton*>() : nullptr;
    }
    // Reads the text drawn on the button rather than CurrentValue, so the checks cover the display
    // as well. A missing text item gives an empty string, which fails a comparison with a number
    // without a null access.
    QString ButtonValue(const char* name) const {
        QQuickItem* value = findItem(driver.item(QString::fromLatin1(name)), QStringLiteral("Value"));
        return value != nullptr ? value->property("text").toString() : QString();
    }
    // Qt's visibility and the scene object's own active state must both hold. False does not tell
    // a hidden item from an absent one.
    bool Shown(const char* name) const {
        QQuickItem* item = driver.item(QString::fromLatin1(name));
        return item != nullptr && item->isVisible() && platform::SceneObject::isActiveInHierarchy(item);
    }
    // One knob key, with frames enough for the editor's step pace.
    void Key(Qt::Key key) {
        driver.pressKey(key);
        driver.stepFrames(3);
    }
    // Reads the ventilator model through the facade, while most other checks ask the connector.
    float Setting(T type) const {
        return facade->ventilatorModel()->GetVentilatorParameterCurrentValue(type);
    }
    // Needs the standby view, whose start button it taps. A failed tap ends only this helper: the
    // failure is recorded and the calling test carries on.
    void Start() {
        ASSERT_TRUE(driver.tap(QStringLiteral("StandbyStartButton")));
        driver.stepSeconds(1.0);
    }
    // The monitored-value tile of an output in the set the mode shows.
    QQuickItem* Tile(const char* set, const char* output) const {
        // The search begins at the given set, so a tile of the same output in another set is not
        // picked up. For example, PressureMonitorSet with MDL_O_PMAX looks for Monitor_MDL_O_PMAX
        // below that set.
        return findItem(driver.item(QString::fromLatin1(set)),
                        QStringLiteral("Monitor_") + QLatin1String(output));
    }

    support::AppDriver driver;
    mdlSimulatorManager* facade = nullptr;
    mdlSimulatorConnector* connector = nullptr;
};

// PEEP by taps and keys: a tap opens the slider and the other buttons wait; D raises the value on the
// button only and Escape puts it back; D then Return applies it, and the next breaths lie on the new
// baseline.
TEST_F(ScreenControlsJourney, PeepIsEditedByTapsAndKeys) {
    Start();
    driver.stepSeconds(8.0);
    // The first seconds let breathing settle before sampling. The tolerance of 1 accepts 4 to 6
    // here and 9 to 11 after the edit, so the two baselines cannot be confused.
    EXPECT_NEAR(lowestPressure(driver, *connector, 8.0), 5.0F, 1.0F);
    mdlCircleButton* peep = Button("PEEPButton");
    mdlCircleButton* oxygen = Button("OxygenButton");
    ASSERT_NE(peep, nullptr);
    ASSERT_NE(oxygen, nullptr);
    EXPECT_EQ(ButtonValue("PEEPButton"), QStringLiteral("5"));

    ASSERT_TRUE(driver.tap(QStringLiteral("PEEPButton")));
    EXPECT_TRUE(peep->IsActive);
    EXPECT_TRUE(Shown("HotButtonView"));
    EXPECT_EQ(driver.text(QStringLiteral("HotButtonCurrent")), QStringLiteral("5"));
    EXPECT_EQ(driver.text(QStringLiteral("HotButtonMin")), QStringLiteral("0"));
    driver.saveScreenshot(QStringLiteral("controls-peep-editing"));
    // The tap itself has to succeed even though the editor ignores it; the refusal shows in the
    // unchanged active flags.
    ASSERT_TRUE(driver.tap(QStringLiteral("OxygenButton")));
    EXPECT_FALSE(oxygen->IsActive) << "only one button is edited at a time";
    EXPECT_TRUE(peep->IsActive);

    Key(Qt::Key_D);
    EXPECT_EQ(ButtonValue("PEEPButton"), QStringLiteral("6"));
    EXPECT_EQ(driver.text(QStringLiteral("HotButtonCurrent")), QStringLiteral("6"));
    // The button already reads 6 while the model still holds 5, which proves that the edited value
    // is kept apart from the setting.
    EXPECT_FLOAT_EQ(Setting(T::PEEP), 5.0F) << "nothing reaches the ventilator before the apply";
    Key(Qt::Key_Escape);
    EXPECT_FALSE(peep->IsActive);
    EXPECT_FALSE(Shown("HotButtonView"));
    EXPECT_EQ(ButtonValue("PEEPButton"), QStringLiteral("5"));
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(T::PEEP), 5.0F);

    ASSERT_TRUE(driver.tap(QStringLiteral("PEEPButton")));
    // One key press is one step of 1, so five presses lead from 5 to 10. Ending at exactly 10 also
    // shows that the cancelled 6 was not kept as the starting point.
    for (int step = 0; step < 5; ++step) {
        Key(Qt::Key_D);
    }
    EXPECT_EQ(ButtonValue("PEEPButton"), QStringLiteral("10"));
    Key(Qt::Key_Return);
    EXPECT_FALSE(peep->IsActive);
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(T::PEEP), 10.0F);
    EXPECT_EQ(ButtonValue("PEEPButton"), QStringLiteral("10"));
    // From the next breath on the baseline is the new PEEP.
    driver.stepSeconds(12.0);
    // Sampling begins only after the wait above. A window opened right after the apply could still
    // contain the old baseline of 5, and the minimum would report that.
    EXPECT_NEAR(lowestPressure(driver, *connector, 8.0), 10.0F, 1.0F);
    driver.saveScreenshot(QStringLiteral("controls-peep-applied"));
}

// The wheel and the keypad keys step too; a second tap on the edited button applies.
TEST_F(ScreenControlsJourney, TheWheelAndASecondTapApply) {
    mdlCircleButton* oxygen = Button("OxygenButton");
    ASSERT_NE(oxygen, nullptr);
    // The checks are relative to this value, so the test does not depend on the oxygen setting the
    // screen starts with.
    const float before = oxygen->CurrentValue;
    ASSERT_TRUE(driver.tap(QStringLiteral("OxygenButton")));
    driver.pressKey(Qt::Key_Plus, Qt::KeypadModifier);
    driver.stepFrames(3);
    EXPECT_FLOAT_EQ(oxygen->CurrentValue, before + 1.0F);
    driver.pressKey(Qt::Key_Minus, Qt::KeypadModifier);
    driver.stepFrames(3);
    EXPECT_FLOAT_EQ(oxygen->CurrentValue, before);
    // One notch of the wheel is one step, however many buttons are on screen.
    QQuickItem* button = driver.item(QStringLiteral("OxygenButton"));
    // The wheel event needs window coordinates, and the button's centre is certain to lie over the
    // button.
    const QPointF point = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    // The angle delta of 120 is one standard notch, as Qt counts in eighths of a degree and a
    // notch is 15 degrees. The pixel delta stays empty, as with an ordinary mouse wheel.
    QWheelEvent wheel(point, driver.window().mapToGlobal(point), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&driver.window(), &wheel);
    driver.stepFrames(3);
    EXPECT_FLOAT_EQ(oxygen->CurrentValue, before + 1.0F);
    // Plus, minus and one notch leave a net change of one step, so the second tap has to apply
    // before + 1.
    ASSERT_TRUE(driver.tap(QStringLiteral("OxygenButton")));
    EXPECT_FALSE(oxygen->IsActive);
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(T::Oxygen), before + 1.0F);
}

// A seeded run of taps and knob keys over the buttons: nothing reaches the ventilator but a confirmed
// value, a cancel puts back the value from before the edit, and the editor holds at most one button.
TEST_F(ScreenControlsJourney, RandomTapsAndKeysApplyOnlyConfirmedValues) {
    const std::vector<const char*> names{"PercentMinVolButton", "PEEPButton", "OxygenButton"};
    // The test keeps its own model of the editor: applied holds the value the ventilator should
    // have for each button, and editing names the open button or is empty when none is open.
    std::map<std::string, float> applied;
    for (const char* name : names) {
        applied[name] = connector->GetVentilatorParameterValue(Button(name)->VentilatorParameterType);
    }
    // The fixed seed repeats the same inputs on each run with the same standard library, so the
    // traced input number leads back to a failure.
    std::mt19937 random(20261229);
    std::string editing;
    for (int input = 0; input < 400; ++input) {
        SCOPED_TRACE(input);
        // Of the eight equally likely values, 0 to 2 tap the button at that index, 3 presses D, 4
        // presses A, 5 presses Return, and 6 and 7 press Escape.
        const int choice = std::uniform_int_distribution<int>(0, 7)(random);
        if (choice < 3) {
            const std::string name = names[static_cast<std::size_t>(choice)];
            if (editing == name) {
                // The value must be read before the tap, which closes the edit. If PEEP was turned
                // from 5 to 6, a second tap on it makes 6 the expected setting. A tap on another
                // button during an edit matches neither branch, so the model expects no change.
                applied[name] = Button(name.c_str())->CurrentValue;
                editing.clear();
            } else if (editing.empty()) {
                editing = name;
            }
            ASSERT_TRUE(driver.tap(QString::fromStdString(name)));
        } else if (choice < 5) {
            // These keys never touch the model: during an edit only the button's value may move,
            // and with no edit open nothing may.
            Key(choice == 3 ? Qt::Key_D : Qt::Key_A);
        } else if (choice == 5) {
            if (!editing.empty()) {
                // As with the second tap, the value is taken before the key is sent. Return with
                // no open edit leaves the expectations as they are.
                applied[editing] = Button(editing.c_str())->CurrentValue;
                editing.clear();
            }
            Key(Qt::Key_Return);
        } else {
            // Only the open edit is forgotten. The applied value stays, so the checks below demand
            // the setting from before the edit.
            editing.clear();
            Key(Qt::Key_Escape);
        }
        int active = 0;
        for (const char* name : names) {
            // All three buttons are checked after every input, so a value that slips through is
            // reported at the input that caused it, even if it belongs to another button.
            const float setting =
                connector->GetVentilatorParameterValue(Button(name)->VentilatorParameterType);
            EXPECT_FLOAT_EQ(setting, applied[name]) << name;
            active += Button(name)->IsActive ? 1 : 0;
            EXPECT_EQ(Button(name)->IsActive, editing == name) << name;
        }
        ASSERT_LE(active, 1);
    }
}

// In German the buttons and tiles take the screen's German texts.
TEST_F(ScreenControlsJourney, NamesFollowTheScreensLanguage) {
    // The result is used without a null check, so the named button must exist and contain a Label
    // item.
    auto caption = [&](const char* button) {
        return findItem(driver.item(QString::fromLatin1(button)), QStringLiteral("Label"))
            ->property("text")
            .toString();
    };
    EXPECT_EQ(caption("OxygenButton"), QStringLiteral("Oxygen"));
    // Bound by reference, so the locale is set on the application's own model and not on a copy.
    auto& model = driver.application().runScope().get<pneumora::DIManager>().LocalizationAppModel();
    model.CurrentLocaleIndex().SetValue(model.GetLocaleInfoIndex(QStringLiteral("de")),
                                        pneumora::LocaleChangeContext::Normal);
    driver.stepSeconds(1.0);
    // This button was on screen during the change, so its caption has to update in place.
    EXPECT_EQ(caption("OxygenButton"), QStringLiteral("Sauerstoff"));
    // A button or tile shown later reads its text as it is shown.
    connector->ChangeVentilatorMode(VentModeID::Cannora, VentModeID::VOID);
    driver.stepFrames(3);
    EXPECT_EQ(
        findItem(Tile("FallbackMonitorSet", "MDL_O_PULSE_OUT"), QStringLiteral("Name"))->property("text"),
        QStringLiteral("Puls"));
    // The previous mode shows no rate button, so this one appears only after the language has
    // changed.
    connector->ChangeVentilatorMode(VentModeID::PCMV, VentModeID::VOID);
    driver.stepFrames(3);
    EXPECT_EQ(caption("RateButton"), QStringLiteral("Frequenz"));
    driver.saveScreenshot(QStringLiteral("controls-german"));
}

// Every mode but the closed-loop one shows its own buttons and its own monitored values; the screen is
// photographed in several.
TEST_F(ScreenControlsJourney, EachModeShowsItsOwnControlsAndValues) {
    // One expected screen. The button list is complete for its mode: a button known to the test
    // but not listed must be hidden, and set names the single monitor set that may be visible.
    struct Case {
        VentModeID mode;
        std::vector<const char*> buttons;
        const char* set;
    };
    const std::vector<Case> cases{
        {VentModeID::CMV, {"RateButton", "VTButton", "PEEPButton", "OxygenButton"}, "VolumeMonitorSet"},
        {VentModeID::PCMV,
         {"RateButton", "PcontrolButton", "PEEPButton", "OxygenButton"},
         "PressureMonitorSet"},
        {VentModeID::SIMV, {"RateButton", "VTButton", "PEEPButton", "OxygenButton"}, "VolumeMonitorSet"},
        {VentModeID::PSIMV,
         {"RateButton", "PcontrolButton", "PEEPButton", "OxygenButton"},
         "PressureMonitorSet"},
        {VentModeID::SPONT, {"PsupportButton", "PEEPButton", "OxygenButton"}, "SpontaneousMonitorSet"},
        {VentModeID::XJVCMV, {"RateButton", "VTButton", "PEEPButton", "OxygenButton"}, "VolumeMonitorSet"},
        {VentModeID::XJVSIMV, {"RateButton", "VTButton", "PEEPButton", "OxygenButton"}, "VolumeMonitorSet"},
        {VentModeID::KRL, {"PercentMinVolButton", "PEEPButton", "OxygenButton"}, "SpontaneousMonitorSet"},
        {VentModeID::TWINLO,
         {"RateButton", "PhighTwinloButton", "PEEPButton", "OxygenButton"},
         "PressureMonitorSet"},
        {VentModeID::APRV,
         {"PhighAPRVButton", "PlowAPRVButton", "ThighButton", "OxygenButton"},
         "PressureMonitorSet"},
        {VentModeID::NIV, {"PsupportButton", "PEEPButton", "OxygenButton"}, "SpontaneousMonitorSet"},
        {VentModeID::NIV_ST,
         {"RateButton", "PsupportButton", "PEEPButton", "OxygenButton"},
         "SpontaneousMonitorSet"},
        {VentModeID::NCPAP_PS,
         {"RateButton", "PsupportButton", "PEEPButton", "OxygenButton"},
         "SpontaneousMonitorSet"},
        {VentModeID::Cannora, {"FlowButton", "OxygenButton"}, "FallbackMonitorSet"},
    };
    // Together with allSets, this is what the test checks for being hidden. A new button or set
    // must be added here too, or its appearance in a wrong mode goes unnoticed.
    const std::vector<const char*> allButtons{"RateButton",     "VTButton",          "PcontrolButton",
                                              "PsupportButton", "PhighTwinloButton", "PhighAPRVButton",
                                              "PlowAPRVButton", "ThighButton",       "PercentMinVolButton",
                                              "PEEPButton",     "OxygenButton",      "FlowButton"};
    const std::vector<const char*> allSets{"PressureMonitorSet", "VolumeMonitorSet", "SpontaneousMonitorSet",
                                           "FallbackMonitorSet"};
    // In standby: the spontaneous modes' apnea checks run only while ventilating.
    for (const Case& c : cases) {
        SCOPED_TRACE(pneumora::enumName(c.mode).data());
        connector->ChangeVentilatorMode(c.mode, VentModeID::VOID);
        driver.stepFrames(3);
        for (const char* name : allButtons) {
            // Wrapping both names compares their characters; comparing the plain pointers would
            // compare addresses.
            const bool expected = std::find_if(c.buttons.begin(), c.buttons.end(), [&](const char* listed) {
                                      return QLatin1String(listed) == QLatin1String(name);
                                  }) != c.buttons.end();
            EXPECT_EQ(Shown(name), expected) << name;
            if (expected) {
                // The shown text must equal the connector's own formatting of the parameter, so
                // unit and rounding rules need not be repeated in the table.
                EXPECT_EQ(ButtonValue(name), connector->GetVentilatorParameterValueFormatted(
                                                 Button(name)->VentilatorParameterType, -1))
                    << name;
            }
        }
        for (const char* set : allSets) {
            EXPECT_EQ(Shown(set), QLatin1String(set) == QLatin1String(c.set)) << set;
        }
        if (c.mode == VentModeID::SPONT || c.mode == VentModeID::APRV || c.mode == VentModeID::Cannora) {
            driver.saveScreenshot(QStringLiteral("controls-mode-") +
                                  QLatin1String(pneumora::enumName(c.mode).data()));
        }
    }
    // Ventilating, the values fill in.
    for (const VentModeID mode : {VentModeID::PCMV, VentModeID::CMV}) {
        connector->ChangeVentilatorMode(mode, VentModeID::VOID);
        // The table above ran in standby, so the first mode is set there and then started. The
        // second is switched to while ventilation is already running.
        if (!facade->running()) {
            Start();
        }
        // Time for several breaths before the picture is taken; this loop asserts nothing about
        // the values.
        driver.stepSeconds(12.0);
        driver.saveScreenshot(QStringLiteral("controls-mode-") +
                              QLatin1String(pneumora::enumName(mode).data()));
    }
}

// The monitored values follow the patient breath by breath and show their limits; an alarm lights its
// tile and standby puts the tile back.
TEST_F(ScreenControlsJourney, MonitoredValuesFollowThePatientAndItsAlarms) {
    connector->ChangeVentilatorMode(VentModeID::PCMV, VentModeID::VOID);
    driver.stepFrames(2);
    // The tile's items are fetched once and reused to the end, which works because the mode stays
    // the same throughout this test.
    QQuickItem* peak = findItem(Tile("PressureMonitorSet", "MDL_O_PMAX"), QStringLiteral("Value"));
    QQuickItem* upper = findItem(Tile("PressureMonitorSet", "MDL_O_PMAX"), QStringLiteral("UpperLimit"));
    ASSERT_NE(peak, nullptr);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(findItem(upper, QStringLiteral("Text"))->property("text").toString(),
              connector->GetVentilatorParameterValueFormatted(T::Pressure_high, -1));
    // The side menu lies over the monitored values at start.
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonToggleMenu")));
    Start();
    driver.stepSeconds(10.0);
    const QString first = peak->property("text").toString();
    EXPECT_NE(first, QStringLiteral("---"));
    // The expected text is built from the current model output with the same formatter, so the
    // check does not depend on a particular pressure.
    EXPECT_EQ(first, pneumora::FormatOutputValue(
                         connector->GetModelOutput(pneumora::mdl_outNum_full_set::MDL_O_PMAX),
                         pneumora::mdl_outNum_full_set::MDL_O_PMAX, 0, false));
    // A higher pressure shows from the next breaths.
    connector->SetVentilatorParameterValue(T::Pcontrol,
                                           connector->GetVentilatorParameterValue(T::Pcontrol) + 10.0F);
    driver.stepSeconds(15.0);
    // Pressure control rose by 10, yet a rise of more than 5 is enough, which leaves room for the
    // patient's response. With a first reading of 20, the tile must show at least 26.
    EXPECT_GT(peak->property("text").toString().toInt(), first.toInt() + 5);
    driver.saveScreenshot(QStringLiteral("controls-monitoring"));
    // The collapsed side menu keeps a strip over the left column; without it the whole tiles show.
    if (QQuickItem* menu = driver.item(QStringLiteral("SideMenu"))) {
        menu->setVisible(false);
        driver.stepFrames(2);
        driver.saveScreenshot(QStringLiteral("controls-monitoring-tiles"));
        menu->setVisible(true);
    }

    // Skipping returns from the test at once. The checks above have already run by then, and only
    // the alarm part is left out.
    if (pneumora::IAlarmColorSource::Find() == nullptr) {
        GTEST_SKIP() << "no alarm list in the scene yet: the alarm colour cannot be shown";
    }
    // Must be taken before the limit is lowered, because both the wait and the final check compare
    // with this colour.
    const QColor normal = peak->property("color").value<QColor>();
    // The upper limit has to fall below the peak pressure reached after the increase, or the tile
    // would never change colour.
    connector->SetVentilatorParameterValue(T::Pressure_high, 12.0F);
    // Polls until the colour differs instead of waiting a fixed time, and fails if the limit of
    // 200.0 is reached first.
    ASSERT_TRUE(stepUntil(
        driver, [&] { return peak->property("color").value<QColor>() != normal; }, 200.0));
    driver.saveScreenshot(QStringLiteral("controls-monitoring-alarm"));
    facade->OnEnableStandby();
    driver.stepFrames(3);
    // The same item must return to exactly the colour recorded before the alarm.
    EXPECT_EQ(peak->property("color").value<QColor>(), normal);
}

} // namespace
