/*
 * Checks how the program behaves when the patient library is not installed. The binding itself
 * throws an error with the full path it tried, while the scenario manager catches that error, logs
 * it and reports failure, so the application keeps running without a patient.
 */
#include "../../framework/services/PlatformRun.h"
#include "ApiException.h"
#include "EventBuses.h"
#include "LogCapture.h"
#include "ScenarioManager.h"
#include "SimulationModel.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace pneumora;

// This executable is built away from the patient library, as an installation that lacks it would be.
TEST(MissingLibrary, TheBindingSaysWhereTheLibraryWasLookedFor) {
    try {
        mdlSimulationModel::Instance().InitModel(QStringLiteral("id_list_new.csv"));
        FAIL() << "no error";
    } catch (const mdlAPIException& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Patient library not found: ") +
                                       QCoreApplication::applicationDirPath() +
                                       QStringLiteral("/libCorvaneLibrary2.0.so"));
    }
}

TEST(MissingLibrary, TheModelStartLogsItAndLeavesThePatientUnstarted) {
    pneumora::testing::PlatformRun run;
    InstallEventBuses(run.runScope);
    // The manager is a component and needs a scene object to sit on, which the test then finds by
    // this name.
    run.LoadScene("import QtQuick\nItem { objectName: \"Simulator\" }");
    auto* manager =
        run.scenes.addComponent<mdlScenarioManager>(run.scenes.findByName(QStringLiteral("Simulator")));
    run.Step();

    support::LogCapture log;
    // Failure comes back as false here, not as the exception that InitModel throws in the test
    // above. The model must not count as ready, and the current scenario stays 0.
    EXPECT_FALSE(manager->StartPatientModel(0));
    EXPECT_FALSE(manager->IsModelReady());
    EXPECT_EQ(manager->CurrentScenario, 0);
    EXPECT_TRUE(
        log.contains({QStringLiteral("The patient model did not start; the ventilator stays in standby."),
                      QStringLiteral("Patient library not found")}));
}
