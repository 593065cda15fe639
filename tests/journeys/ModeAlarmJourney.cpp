/*
 * Runs one parameterised test for each of three ventilation modes. It starts the application with
 * the simulator, steps frames until the simulator is ready, and records the name of every alarm
 * that starts. It then ventilates at fourfold speed and expects the record to stay empty.
 */
#include "AlarmID.h"
#include "AppDriver.h"
#include "EnumNames.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentModeID.h"
#include "VentilatorModel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <gtest/gtest.h>

// The device's default settings ventilate the first scenario's normal patient sensibly: in the closed-loop,
// volume-controlled and pressure-controlled modes, once the start-up silence of the alarms is over, no
// alarm starts.

namespace {

using support::findItem;

using pneumora::mdlSimulatorManager;
using pneumora::VentModeID;

// A loading panel that is not found counts as not loaded, so a scene still without its panel does
// not pass as ready.
bool loaded(support::AppDriver& driver) {
    QQuickItem* loading = findItem(driver.window().contentItem(), QStringLiteral("LoadingPanel"));
    mdlSimulatorManager* facade = mdlSimulatorManager::Instance();
    return loading != nullptr && !loading->isVisible() && facade != nullptr &&
           facade->ventilatorModel() != nullptr;
}

class ModeAlarmJourney : public ::testing::TestWithParam<VentModeID> {};

TEST_P(ModeAlarmJourney, TheNormalPatientRaisesNoAlarmWithTheDefaultSettings) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    // Gives up after 900 frames; the assertion below then fails the test.
    for (int frame = 0; frame < 900 && !loaded(driver); ++frame) {
        driver.stepFrames(1);
    }
    ASSERT_TRUE(loaded(driver));
    mdlSimulatorManager* facade = mdlSimulatorManager::Instance();

    QStringList started;
    // Subscribed before the mode is set and ventilation starts, so that an alarm in the first
    // moments is recorded too.
    facade->OnAlarmStatusChangeEvent()->subscribe(
        [&](pneumora::AlarmID alarm, pneumora::mdlAlarmEventType type) {
            if (type == pneumora::mdlAlarmEventType::Start) {
                started.append(QString::fromUtf8(pneumora::enumName(alarm).data()));
            }
        },
        facade);
    facade->SetVentilatorMode(GetParam(), VentModeID::VOID);
    ASSERT_EQ(facade->ventilatorModel()->GetCurrentVentModeID(), GetParam());
    facade->OnStartVentilator();
    facade->SetTimeScale(4);
    driver.stepSeconds(40.0); // 160 s of ventilation, past the two minutes of silence
    // Guards against a hollow pass: an empty alarm list proves nothing unless the simulation
    // really advanced.
    EXPECT_GT(facade->ventilationSeconds(), 150.0F);
    EXPECT_EQ(facade->ventilatorModel()->GetCurrentVentModeID(), GetParam());
    EXPECT_TRUE(started.isEmpty()) << started.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(DefaultModes, ModeAlarmJourney,
                         ::testing::Values(VentModeID::KRL, VentModeID::CMV, VentModeID::PCMV),
                         [](const ::testing::TestParamInfo<VentModeID>& info) {
                             // The mode's name becomes the test's suffix, so it must be unique and
                             // valid in a GoogleTest name.
                             return std::string(pneumora::enumName(info.param));
                         });

} // namespace
