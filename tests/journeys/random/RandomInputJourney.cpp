#include "AppDriver.h"
#include "ItemAtPoint.h"
#include "ModelOutput.h"
#include "PatientBody.h"
#include "SceneObject.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentilatorModel.h"
#include "VentilatorParameterType.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The whole ventilator screen and the side menu under seeded random input: taps at any control a person
// could reach, taps at random points, the device keys and the wheel, with frames in between. Whatever the
// order, the application must not crash, hang or warn, its outputs stay finite, and no setting of the
// ventilator changes except right after an input that confirms.
//
// What confirms, as the screen is built:
// - Return (or Enter): applies the value being edited on a circle button or an alarm limit.
// - a tap on the circle button that is being edited: the second tap applies it, as Return does;
// - a tap on a confirming button: the new-mode controls' and the mode selector's Confirm, the standby
//   view's Start and the standby confirmation, Spirex's new PEEP, and the Cancel buttons (a cancel writes
//   back what it restores and reloads the running mode's values);
// - the patient's gender and height in the standby view and the patient panel, the tones' loudness in
//   the Systems window, and the trigger's kind in the running mode's controls: they apply at once, as on
//   the device;
// In the closed-loop modes the controller sets the I:E ratio by itself.
// A change confirmed while ventilating waits for the next breath. The height lands then, and the height in
// the other unit and the ideal body weight follow it in that breath: they may change on their own, but only
// to agree with the height as set.
// Everything else only stages: A, D and the keypad's plus and minus and the wheel move the edited value, a
// first tap opens an editor, Escape and S put the edited value back, M silences.
//
// The input count comes from PNEUMORA_RANDOM_INPUTS (default 1500) and the seed from PNEUMORA_RANDOM_SEED,
// so that one long run can be made under the sanitizers without changing the kept one;
// PNEUMORA_RANDOM_TRACE=1 prints every input, to follow the steps to a failure.

namespace {

using pneumora::mdlSimulatorManager;
using Setting = pneumora::mdlVentilatorParameterType;

constexpr int settingCount = static_cast<int>(Setting::_COUNT);
constexpr int outputCount = static_cast<int>(pneumora::mdl_outNum_full_set::MDL_O_FULLSET_NUM);
// Longest that one input with its frames may take before it counts as a hang.
constexpr qint64 hangMilliseconds = 30000;

int environmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

bool isInside(const QQuickItem* item, const QQuickItem* ancestor) {
    for (; item != nullptr; item = item->parentItem()) {
        if (item == ancestor) {
            return true;
        }
    }
    return false;
}

// The side menu's buttons that leave the screen (for the room, the patient or blood gas panels, or the
// desktop) or end the simulation; the journey stays at the ventilator.
bool leavesTheScreen(const QString& name) {
    static const QStringList names = {"ButtonExitApp", "ButtonHome",    "ButtonRoom",    "ButtonVentilator",
                                      "ButtonStop",    "ButtonPatient", "ButtonBloodGas"};
    return names.contains(name);
}

bool confirmingName(const QString& name) {
    static const QStringList parts = {"Confirm",       "StandbyStartButton",   "SpirexTakeNewPeep",
                                      "Cancel",        "StandbyFemale",        "StandbyMale",
                                      "StandbyHeight", "ButtonPatient",        "ButtonHeight",
                                      "Loudness",      "RealFlowTriggerToggle"};
    for (const QString& part : parts) {
        if (name.contains(part)) {
            return true;
        }
    }
    // In the running closed loop the Auto/Manual switches, the patient's conditions, automatic weaning and
    // the sensors' switches apply at once, as on the device (while the loop is being set up they only stage).
    static const QRegularExpression atOnce(
        QStringLiteral("(_Mode|Lobrel)(Auto|Manual)$|^Wizard(Ards|BrainInjury|Hypercapnia|AutomaticSbt)"
                       "Toggle$|^Sensor(SpO2|CO2)"));
    return atOnce.match(name).hasMatch();
}

// The settings that an automatic closed-loop controller moves by itself, with the switch that makes it
// automatic.
constexpr std::array<std::pair<Setting, Setting>, 3> controlledSettings{{
    {Setting::Percent_MinVol, Setting::PercentMinVol_Mode},
    {Setting::PEEP, Setting::PEEP_Mode},
    {Setting::Oxygen, Setting::Oxygen_Mode},
}};

class RandomInputJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        // The breath engine warns at every apnea check of a patient who does not breathe; these are not
        // faults of the screen.
        for (const char* warning : {"apneaFlag", "Apnea time reached", "controlBeginOfInspiration missing"}) {
            driver.warnings().tolerate(QString::fromLatin1(warning));
        }
        // The account pages' links open the system's browser, which the test display has none of.
        driver.warnings().tolerate(QStringLiteral("Unable to detect a launcher"));
        ASSERT_TRUE(support::startVentilation(driver));
        driver.stepSeconds(2.0);
        facade = mdlSimulatorManager::Instance();
        ASSERT_NE(facade, nullptr);
        ASSERT_NE(facade->ventilatorModel(), nullptr);
    }

    // The settings the ventilator runs with, those queued for the next breath included: a confirmed change
    // waits in the queue, so the live table alone would show it only later, at an unrelated input.
    std::array<float, settingCount> settings() const {
        std::array<float, settingCount> values{};
        for (int type = 0; type < settingCount; ++type) {
            values[static_cast<std::size_t>(type)] =
                facade->GetVentilatorParameterValue(static_cast<Setting>(type));
        }
        return values;
    }
    // Whether the height in one unit is as before and the other unit and the ideal body weight now agree
    // with it: a height confirmed earlier has landed.
    static bool heightLanded(const std::array<float, settingCount>& before,
                             const std::array<float, settingCount>& after) {
        const auto at = [](const std::array<float, settingCount>& values, Setting type) {
            return values[static_cast<std::size_t>(type)];
        };
        const float cm = at(after, Setting::Height_cm);
        const float inch = at(after, Setting::Height_inch);
        const bool kept = cm == at(before, Setting::Height_cm) || inch == at(before, Setting::Height_inch);
        const auto gender =
            at(after, Setting::Gender) == 1.0F ? pneumora::mdlGender::Female : pneumora::mdlGender::Male;
        const bool agrees =
            pneumora::PatientBody::FromCm(cm).inch == inch || pneumora::PatientBody::FromInch(inch).cm == cm;
        return kept && agrees && at(after, Setting::IBW) == pneumora::PatientBody::calculateIBW(cm, gender);
    }
    static bool followsHeight(int type) {
        return type == static_cast<int>(Setting::Height_cm) ||
               type == static_cast<int>(Setting::Height_inch) || type == static_cast<int>(Setting::IBW);
    }
    // The names of the settings that differ; a setting that is not a number on both sides is unchanged,
    // and so is one that a closed-loop controller, automatic before and after, moves by itself.
    std::string changed(const std::array<float, settingCount>& before,
                        const std::array<float, settingCount>& after) const {
        std::string names;
        const pneumora::VentModeID mode = facade->ventilatorModel()->GetCurrentVentModeID();
        const bool closedLoop = mode == pneumora::VentModeID::AKRL;
        // In both closed-loop modes the controller chooses the I:E ratio with the rate.
        const bool controllerRatio = closedLoop || mode == pneumora::VentModeID::KRL;
        const bool landed = heightLanded(before, after);
        for (int type = 0; type < settingCount; ++type) {
            if ((landed && followsHeight(type)) ||
                (controllerRatio && type == static_cast<int>(Setting::I_2_E))) {
                continue;
            }
            const auto controlled =
                std::find_if(controlledSettings.begin(), controlledSettings.end(),
                             [type](const auto& row) { return static_cast<int>(row.first) == type; });
            if (closedLoop && controlled != controlledSettings.end() &&
                before[static_cast<std::size_t>(controlled->second)] > 0.0F &&
                after[static_cast<std::size_t>(controlled->second)] > 0.0F) {
                continue;
            }
            const float was = before[static_cast<std::size_t>(type)];
            const float is = after[static_cast<std::size_t>(type)];
            if (was != is && !(std::isnan(was) && std::isnan(is))) {
                names += std::string(pneumora::enumName(static_cast<Setting>(type))) + " " +
                         std::to_string(was) + " -> " + std::to_string(is) + "; ";
            }
        }
        return names;
    }
    std::string nonFiniteOutputs() const {
        std::string names;
        for (int output = 0; output < outputCount; ++output) {
            if (!std::isfinite(facade->ventilatorModel()->GetModelOutput(output))) {
                names +=
                    std::string(pneumora::enumName(static_cast<pneumora::mdl_outNum_full_set>(output))) + " ";
            }
        }
        return names;
    }

    // Seeded random input from the screen as it stands.
    void RunRandomInputs(int inputs, std::uint32_t seed);

    // The middle of the item in window coordinates when a person could tap it there: shown, enabled,
    // inside the window and not covered by another item.
    std::optional<QPointF> reachable(QQuickItem* item) const {
        if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0.0 || item->width() <= 0 ||
            item->height() <= 0 || !platform::SceneObject::isActiveInHierarchy(item)) {
            return std::nullopt;
        }
        const QPointF point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (!QRectF(QPointF(0, 0), driver.window().size()).contains(point)) {
            return std::nullopt;
        }
        QQuickItem* top = support::itemAtPoint(driver.window().contentItem(), point);
        if (top == nullptr || !isInside(top, item)) {
            return std::nullopt;
        }
        return point;
    }
    // Every named item that a tap could reach now, with its point.
    void collectControls(QQuickItem* item, std::vector<std::pair<QQuickItem*, QPointF>>& controls) const {
        if (!item->isVisible()) {
            return;
        }
        if (!item->objectName().isEmpty() && !leavesTheScreen(item->objectName())) {
            if (const std::optional<QPointF> point = reachable(item)) {
                controls.emplace_back(item, *point);
            }
        }
        for (QQuickItem* child : item->childItems()) {
            collectControls(child, controls);
        }
    }
    // Whether the item is a circle button that is being edited.
    static bool isEdited(const QQuickItem* item) {
        const auto* logic = item->property("logic").value<QObject*>();
        return logic != nullptr && logic->property("isActive").toBool();
    }
    // Whether a tap at `point` may apply a value, by what it hits; nullopt when it would leave the screen.
    std::optional<bool> tapConfirms(QPointF point) const {
        bool confirms = false;
        for (QQuickItem* item = support::itemAtPoint(driver.window().contentItem(), point); item != nullptr;
             item = item->parentItem()) {
            if (leavesTheScreen(item->objectName())) {
                return std::nullopt;
            }
            confirms = confirms || confirmingName(item->objectName()) || isEdited(item);
        }
        return confirms;
    }
    // The circle buttons being edited, for the trace.
    static void collectEdited(QQuickItem* item, std::string& names) {
        if (isEdited(item)) {
            names += " " + item->objectName().toStdString();
        }
        for (QQuickItem* child : item->childItems()) {
            collectEdited(child, names);
        }
    }
    // The items under a point, topmost first, for the trace.
    std::string itemsAt(QPointF point) const {
        std::string chain;
        for (QQuickItem* item = support::itemAtPoint(driver.window().contentItem(), point); item != nullptr;
             item = item->parentItem()) {
            chain +=
                " < " + std::string(item->metaObject()->className()) + " " + item->objectName().toStdString();
        }
        return chain;
    }
    void click(QPointF point) {
        QTest::mouseClick(&driver.window(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
        driver.stepFrames(1);
    }
    void wheel(QPointF point, int notches) {
        QWheelEvent event(point, driver.window().mapToGlobal(point), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&driver.window(), &event);
        driver.stepFrames(1);
    }

    support::AppDriver driver;
    mdlSimulatorManager* facade = nullptr;
};

void RandomInputJourney::RunRandomInputs(int inputs, std::uint32_t seed) {
    const bool trace = environmentNumber("PNEUMORA_RANDOM_TRACE", 0) > 0;
    std::mt19937 random(seed);
    const auto below = [&random](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    const std::array<Qt::Key, 8> keys{Qt::Key_A, Qt::Key_D, Qt::Key_Return, Qt::Key_Escape,
                                      Qt::Key_S, Qt::Key_M, Qt::Key_Plus,   Qt::Key_Minus};
    int taps = 0;
    int confirming = 0;
    QElapsedTimer total;
    total.start();
    for (int input = 0; input < inputs; ++input) {
        const std::array<float, settingCount> before = settings();
        // The preferences may have changed the window's resolution.
        const QSize size = driver.window().size();
        const int kind = below(100);
        std::string what;
        bool confirms = false;
        QElapsedTimer timer;
        timer.start();
        if (kind < 70) {
            // A control, or any point of the window.
            QPointF point(below(size.width()), below(size.height()));
            if (kind < 50) {
                std::vector<std::pair<QQuickItem*, QPointF>> controls;
                collectControls(driver.window().contentItem(), controls);
                if (controls.empty()) {
                    continue;
                }
                const auto& chosen =
                    controls[static_cast<std::size_t>(below(static_cast<int>(controls.size())))];
                point = chosen.second;
                what = "tap " + chosen.first->objectName().toStdString();
            } else {
                what = "tap at " + std::to_string(point.x()) + "," + std::to_string(point.y());
            }
            what += itemsAt(point);
            // The click lands on whole pixels; judge the same pixel.
            point = QPointF(point.toPoint());
            const std::optional<bool> confirm = tapConfirms(point);
            if (!confirm) {
                continue;
            }
            confirms = *confirm;
            click(point);
            ++taps;
        } else if (kind < 92) {
            const Qt::Key key = keys[static_cast<std::size_t>(below(static_cast<int>(keys.size())))];
            const bool keypad = key == Qt::Key_Plus || key == Qt::Key_Minus;
            what = "key " + QKeySequence(key).toString().toStdString();
            confirms = key == Qt::Key_Return;
            driver.pressKey(key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        } else {
            const int notches = below(2) == 0 ? -1 : 1;
            const QPointF point(below(size.width()), below(size.height()));
            what = "wheel " + std::to_string(notches);
            wheel(point, notches);
        }
        driver.stepFrames(1 + below(3));
        if (trace && !what.empty()) {
            std::string edited;
            collectEdited(driver.window().contentItem(), edited);
            std::cout << input << ": " << what << " | edited:" << edited << std::endl;
        }
        const qint64 took = timer.elapsed();
        SCOPED_TRACE("input " + std::to_string(input) + ": " + what);
        ASSERT_TRUE(driver.isRunning());
        ASSERT_LT(took, hangMilliseconds) << "an input that does not return";
        const std::string outputs = nonFiniteOutputs();
        ASSERT_TRUE(outputs.empty()) << "not finite: " << outputs;
        const std::string differences = changed(before, settings());
        if (trace && !differences.empty()) {
            std::cout << "  changed: " << differences << std::endl;
        }
        confirming += confirms ? 1 : 0;
        if (!confirms) {
            ASSERT_TRUE(differences.empty())
                << "changed without a confirmation in mode "
                << pneumora::enumName(facade->ventilatorModel()->GetCurrentVentModeID()) << ": "
                << differences;
        }
        if ((input + 1) % 5000 == 0) {
            std::cout << input + 1 << " inputs after " << total.elapsed() / 1000.0 << " s" << std::endl;
        }
    }
    std::cout << inputs << " inputs (" << taps << " taps, " << confirming << " confirming) in "
              << total.elapsed() / 1000.0 << " s\n";
    EXPECT_GT(taps, inputs / 3);
}

TEST_F(RandomInputJourney, NoOrderOfInputsCrashesHangsOrAppliesAnUnconfirmedValue) {
    RunRandomInputs(environmentNumber("PNEUMORA_RANDOM_INPUTS", 1500),
                    static_cast<std::uint32_t>(environmentNumber("PNEUMORA_RANDOM_SEED", 20261229)));
}

// The same in the running closed loop, entered by its set-up: its panels, switches and target form under
// random input. The count comes from PNEUMORA_RANDOM_CLOSED_LOOP_INPUTS (default 1500).
TEST_F(RandomInputJourney, NoOrderOfInputsInTheClosedLoopCrashesHangsOrAppliesAnUnconfirmedValue) {
    for (const char* name : {"ModesButton", "ModeButtonAKRL", "ModesConfirmButton", "WizardArdsToggle",
                             "WizardPercentMinVol_ModeAuto", "WizardPEEP_ModeAuto", "WizardOxygen_ModeAuto",
                             "WizardContinueButton", "WizardContinueButton", "WizardContinueButton",
                             "AutoviaControlsConfirmButton", "AutoviaAlarmsConfirmButton"}) {
        ASSERT_TRUE(driver.tap(QString::fromLatin1(name))) << name;
        driver.stepFrames(3);
    }
    ASSERT_EQ(facade->ventilatorModel()->GetCurrentVentModeID(), pneumora::VentModeID::AKRL);
    RunRandomInputs(environmentNumber("PNEUMORA_RANDOM_CLOSED_LOOP_INPUTS", 1500),
                    static_cast<std::uint32_t>(environmentNumber("PNEUMORA_RANDOM_SEED", 20261229)));
}

} // namespace
