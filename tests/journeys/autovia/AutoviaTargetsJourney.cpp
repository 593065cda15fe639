/*
 * Runs a full closed-loop session at sixteen times speed for each patient condition and judges it
 * by the library's own target tables instead of fixed numbers. The test picks the patient, taps
 * through the set-up, starts ventilation and then samples settings and model outputs once per
 * simulated minute. The sampled PEEP and peak pressure select the zones for SpO2 and PetCO2, so
 * the targets move with the treatment. The tables are read only after the set-up is confirmed,
 * since they depend on the conditions it sent.
 */
#include "AppDriver.h"
#include "CorvaneLibrary.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentilatorModel.h"
#include "mdlSimulatorConnector.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

// Clinical truth of the closed loop: with each shipped condition, set up by taps with the set-up's start
// values, the controllers bring SpO2 and PetCO2 into the library's target zones within 45 simulated
// minutes, and no setting leaves its limits on the way.

namespace {

using pneumora::CorvaneLibrary;
using pneumora::mdlSimulatorManager;
using pneumora::VentModeID;
using support::findItem;
using support::stepUntil;
using Type = pneumora::mdlVentilatorParameterType;
using Output = pneumora::mdl_outNum_full_set;

struct Condition {
    int scenario;        // the patient panel's condition
    // Comma-separated names, each put into Wizard%1Toggle to find the button to tap.
    const char* toggles; // the set-up's condition toggles to switch on
    bool automaticPeep;  // whether the set-up offers automatic PEEP for it
};

// A zone's bounds at a level: linear between the table's rows, the end rows beyond them.
struct Zone {
    float low;
    float high;
    // Both bounds belong to the zone.
    bool holds(float value) const { return value >= low && value <= high; }
};

// Needs at least one row, as many zones as levels, and levels in ascending order. With levels 5
// and 10, lower bounds 90 and 94 and a level of 7, t is 0.4 and the lower bound becomes 91.6.
Zone interpolate(const std::vector<float>& levels, const std::vector<Zone>& zones, float level) {
    if (level <= levels.front()) {
        return zones.front();
    }
    for (std::size_t row = 1; row < levels.size(); ++row) {
        // The first row at or above the level ends the segment. The level is then above the row
        // before it, so the divisor below is greater than zero.
        if (level <= levels[row]) {
            const float t = (level - levels[row - 1]) / (levels[row] - levels[row - 1]);
            return {zones[row - 1].low + t * (zones[row].low - zones[row - 1].low),
                    zones[row - 1].high + t * (zones[row].high - zones[row - 1].high)};
        }
    }
    return zones.back();
}

// The SpO2 zone (low..high, percent) at a PEEP, and the PetCO2 zone (mmHg) at a peak pressure, as the
// library's tables give them for the conditions the set-up sent.
Zone spO2Zone(float peep) {
    std::vector<float> levels;
    std::vector<Zone> zones;
    float level = 0, high = 0, low = 0, veryLow = 0;
    // This call serves only to learn the number of rows; the loop reads row 0 again together with
    // the others.
    const short rows = CorvaneLibrary::zqt_O2threasholds(0, 0.0F, level, high, low, veryLow);
    for (short row = 0; row < rows; ++row) {
        CorvaneLibrary::zqt_O2threasholds(row, 0.0F, level, high, low, veryLow);
        levels.push_back(level);
        // The table holds fractions and the measured saturation is in percent, so 0.94 becomes 94.
        // The veryLow bound is filled in by the call but plays no part in the zone.
        zones.push_back({low * 100.0F, high * 100.0F});
    }
    // An empty table must not reach interpolate, which reads the first row without a check.
    return levels.empty() ? Zone{0, 0} : interpolate(levels, zones, peep);
}

// Built like spO2Zone, but looked up by peak pressure, and the bounds are taken unscaled because
// they are already in mmHg.
Zone petCO2Zone(float peakPressure) {
    std::vector<float> levels;
    std::vector<Zone> zones;
    float level = 0, high = 0, low = 0;
    const short rows = CorvaneLibrary::zqt_CO2threasholdsLBR(0, 0.0F, 0, level, high, low);
    for (short row = 0; row < rows; ++row) {
        CorvaneLibrary::zqt_CO2threasholdsLBR(row, 0.0F, 0, level, high, low);
        levels.push_back(level);
        zones.push_back({low, high});
    }
    return levels.empty() ? Zone{0, 0} : interpolate(levels, zones, peakPressure);
}

class AutoviaTargetsJourney : public ::testing::TestWithParam<Condition> {
protected:
    QQuickItem* find(const QString& name) const { return findItem(driver.window().contentItem(), name); }
    bool shown(const QString& name) const {
        QQuickItem* item = find(name);
        return item != nullptr && item->isVisible();
    }
    bool tap(const QString& name) {
        const bool tapped = driver.tap(name);
        driver.stepFrames(3);
        return tapped;
    }
    // Does nothing when no popup is open, so the test can call it after any step without knowing
    // whether one appeared.
    void closePopup() {
        if (shown(QStringLiteral("PopupPanel"))) {
            tap(QStringLiteral("ButtonOk"));
            driver.stepSeconds(0.5);
        }
    }
    // Settings come from the ventilator model, whereas output reads what the simulation currently
    // produces.
    float setting(Type type) const {
        return mdlSimulatorManager::Instance()->ventilatorModel()->GetVentilatorParameterCurrentValue(type);
    }
    float output(Output type) const {
        return pneumora::mdlSimulatorConnector::Instance()->GetModelOutput(type);
    }

    support::AppDriver driver;
};

TEST_P(AutoviaTargetsJourney, ReachesBothZonesWithin45MinutesAt16x) {
    const Condition condition = GetParam();
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    ASSERT_TRUE(stepUntil(
        driver,
        [&] { return shown(QStringLiteral("ButtonStart")) && !shown(QStringLiteral("LoadingPanel")); },
        30.0));
    // Scenario 0 leaves the dropdown alone and runs with the patient the program starts with.
    if (condition.scenario > 0) {
        ASSERT_TRUE(tap(QStringLiteral("DropdownCondition")));
        const QString choice = QStringLiteral("pneumora-dropdown-choice-%1").arg(condition.scenario);
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shown(choice); }, 5.0));
        ASSERT_TRUE(tap(choice));
        closePopup();
    }
    ASSERT_TRUE(support::enterVentilatorScreen(driver));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shown(QStringLiteral("Toolbar")); }, 15.0));

    ASSERT_TRUE(tap(QStringLiteral("ModesButton")));
    ASSERT_TRUE(tap(QStringLiteral("ModeButtonAKRL")));
    ASSERT_TRUE(tap(QStringLiteral("ModesConfirmButton")));
    ASSERT_TRUE(shown(QStringLiteral("AutoviaWizardWindow")));
    // Empty parts are skipped, as they would otherwise lead to a tap on a button that carries no
    // condition name.
    for (const QString& toggle : QString::fromLatin1(condition.toggles).split(u',', Qt::SkipEmptyParts)) {
        ASSERT_TRUE(tap(QStringLiteral("Wizard%1Toggle").arg(toggle)));
    }
    for (const char* group : {"PercentMinVol_Mode", "PEEP_Mode", "Oxygen_Mode"}) {
        const QString name = QStringLiteral("Wizard%1Auto").arg(QLatin1String(group));
        const bool offered = find(name)->property("interactable").toBool();
        // Minute volume and oxygen must be offered for every condition, PEEP only where the
        // condition says so. For Hypercapnia the PEEP button has to be greyed, and it is then not
        // tapped.
        EXPECT_EQ(offered, QLatin1String(group) != QLatin1String("PEEP_Mode") || condition.automaticPeep);
        if (offered) {
            ASSERT_TRUE(tap(name));
        }
    }
    // Continue until the controls, then confirm them and the alarm limits.
    for (int step = 0; step < 4 && !shown(QStringLiteral("AutoviaControlsWindow")); ++step) {
        ASSERT_TRUE(tap(QStringLiteral("WizardContinueButton")));
    }
    ASSERT_TRUE(tap(QStringLiteral("AutoviaControlsConfirmButton")));
    ASSERT_TRUE(tap(QStringLiteral("AutoviaAlarmsConfirmButton")));
    ASSERT_EQ(mdlSimulatorManager::Instance()->ventilatorModel()->GetCurrentVentModeID(), VentModeID::AKRL);
    ASSERT_TRUE(support::startVentilation(driver));
    closePopup();
    // Raised only now, so that the set-up and the start of ventilation run at the normal speed.
    mdlSimulatorManager::Instance()->SetTimeScale(16);

    // Read once after Confirm; these are the limits that the controllers have to respect for the
    // whole run.
    const float peepLow = setting(Type::Low_PEEP_limit);
    const float peepHigh = setting(Type::High_PEEP_limit);
    const float minOxygen = setting(Type::Min_Oxygen);
    const float pressureLimit = setting(Type::Pkrllimit);
    std::optional<int> reached;
    bool inBothZones = false;
    // Each check is one simulated minute: 60 / 16 seconds of frames. The whole 45 minutes run, so that
    // the end shows whether the patient stays where the controllers took them.
    for (int minute = 1; minute <= 45; ++minute) {
        // 60 / 16 is 3.75 seconds per check, so the 45 simulated minutes take 168.75 seconds of
        // stepped time.
        driver.stepSeconds(60.0 / 16.0);
        closePopup();
        const float peep = setting(Type::PEEP);
        const float oxygen = setting(Type::Oxygen);
        const float spO2 = output(Output::MDL_O_SPO2);
        const float petCO2 = output(Output::MDL_O_ETCO2);
        const float peak = output(Output::MDL_O_PMAX);
        SCOPED_TRACE(::testing::Message() << "minute " << minute << " PEEP " << peep << " O2 " << oxygen
                                          << " SpO2 " << spO2 << " PetCO2 " << petCO2 << " Ppeak " << peak);
        // Without automatic PEEP no controller moves the setting, so its automatic range is not
        // checked.
        if (condition.automaticPeep) {
            ASSERT_GE(peep, peepLow);
            ASSERT_LE(peep, peepHigh);
        }
        ASSERT_GE(oxygen, minOxygen);
        ASSERT_LE(oxygen, 100.0F);
        auto* model = mdlSimulatorManager::Instance()->ventilatorModel();
        // Besides the limits chosen in the set-up, each setting must stay within the range the
        // model allows for this mode.
        for (Type type : {Type::Percent_MinVol, Type::PEEP, Type::Oxygen, Type::Pkrllimit}) {
            ASSERT_GE(setting(type), model->GetVentilatorParameterMinValue(type, VentModeID::AKRL))
                << enumName(type);
            ASSERT_LE(setting(type), model->GetVentilatorParameterMaxValue(type, VentModeID::AKRL))
                << enumName(type);
        }
        // The measured peak may exceed the limit by up to 1: with a limit of 35, a peak of 36
        // still passes.
        ASSERT_LE(peak, pressureLimit + 1.0F);
        // Both values must be in their zones at the same check; reaching them in different minutes
        // does not count.
        inBothZones = spO2Zone(peep).holds(spO2) && petCO2Zone(peak).holds(petCO2);
        if (inBothZones && !reached) {
            reached = minute;
        }
    }
    ASSERT_TRUE(reached.has_value()) << "SpO2 " << output(Output::MDL_O_SPO2) << " in "
                                     << spO2Zone(setting(Type::PEEP)).low << ".."
                                     << spO2Zone(setting(Type::PEEP)).high << ", PetCO2 "
                                     << output(Output::MDL_O_ETCO2) << " in "
                                     << petCO2Zone(output(Output::MDL_O_PMAX)).low << ".."
                                     << petCO2Zone(output(Output::MDL_O_PMAX)).high;
    // Holds the result of minute 45 only. A patient who leaves the zones in between and returns by
    // the end passes; one who is outside at the end fails.
    EXPECT_TRUE(inBothZones) << "left the zones again after minute " << *reached;
    std::printf("condition %d: both zones after %d simulated minutes\n", condition.scenario, *reached);
}

// Scenarios 1 and 2 use the same toggle and differ only in the simulated patient.
INSTANTIATE_TEST_SUITE_P(ShippedConditions, AutoviaTargetsJourney,
                         ::testing::Values(Condition{0, "", true}, Condition{1, "Ards", true},
                                           Condition{2, "Ards", true}, Condition{3, "Hypercapnia", false}));

} // namespace
