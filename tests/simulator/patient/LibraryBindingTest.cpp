/*
 * Checks how the program binds to the native patient library and what happens when that fails.
 * CorvaneLibraryNew resolves the file and its entry points, CorvaneLibrary offers the calls, and
 * mdlSimulationModel initialises the model through them. Failures arrive as mdlAPIException with a
 * message that names the file or entry point. The model and the default binding are shared by the
 * whole process, so tests initialise the model themselves before relying on it.
 */
#include "ApiException.h"
#include "CorvaneLibrary.h"
#include "CorvaneLibraryNew.h"
#include "LogCapture.h"
#include "SimulationModel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace pneumora;

TEST(LibraryBinding, OpensTheLibraryByNameFromBesideTheExecutable) {
    const QFileInfo file(CorvaneLibraryNew::DefaultLibraryFile());
    EXPECT_EQ(file.fileName(), QStringLiteral("libCorvaneLibrary2.0.so"));
    EXPECT_EQ(file.absolutePath(), QCoreApplication::applicationDirPath());

    mdlSimulationModel::Instance().InitModel(QStringLiteral("id_list_new.csv"));
    EXPECT_TRUE(CorvaneLibraryNew::Instance().IsLoaded());
    EXPECT_FLOAT_EQ(CorvaneLibrary::getRCsampleTime(), 0.02F);
}

TEST(LibraryBinding, AMissingLibraryOrEntryPointIsAClearError) {
    // Constructing the binding with a bad path does not throw; the error comes with the first call
    // that needs the library. That is why the constructor stands outside the try block.
    CorvaneLibraryNew missing(QStringLiteral("/nonexistent/libCorvaneLibrary2.0.so"));
    try {
        missing.getScenarioNum_CL2();
        FAIL() << "no error";
    } catch (const mdlAPIException& error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("Patient library not found: /nonexistent/libCorvaneLibrary2.0.so"));
    }
    EXPECT_FALSE(missing.IsLoaded());

    // A library that exists but is not the patient library: the entry point is named.
    CorvaneLibraryNew other(QCoreApplication::applicationDirPath() +
                            QStringLiteral("/libpneumora_simulator_patient.so"));
    try {
        other.getScenarioNum_CL2();
        FAIL() << "no error";
    } catch (const mdlAPIException& error) {
        EXPECT_TRUE(error.Message().endsWith(QStringLiteral("has no entry point getScenarioNum_CL2")))
            << error.what();
    }
}

TEST(LibraryBinding, AnInitialisationWithoutConfigurationFails) {
    support::LogCapture log;
    // The inner catch checks the message and throws again, so that EXPECT_THROW can still check
    // the type.
    EXPECT_THROW(
        {
            try {
                mdlSimulationModel::Instance().InitModel(QStringLiteral("no-such-configuration.csv"));
            } catch (const mdlAPIException& error) {
                EXPECT_EQ(error.Message(),
                          QStringLiteral("Model initialization failed: "
                                         "scenarios/no-such-configuration.csv could not be read"));
                throw;
            }
        },
        mdlAPIException);
    EXPECT_TRUE(
        log.contains({QStringLiteral("no-such-configuration.csv"), QStringLiteral("could not be read")}));
    // The model is shared, so it is left initialised with a good configuration after the failed
    // attempt.
    mdlSimulationModel::Instance().InitModel(QStringLiteral("id_list_new.csv"));
}

TEST(LibraryBinding, ParameterWritesReturnTheValueReadBack) {
    mdlSimulationModel& model = mdlSimulationModel::Instance();
    model.InitModel(QStringLiteral("id_list_new.csv"));
    // The caller learns the value in force, 250, and not the 400 it asked for.
    EXPECT_FLOAT_EQ(model.SetFloatParameter(QStringLiteral("height"), 400.0F),
                    250.0F); // clamped by the library
    // The name is passed as a modifiable buffer, hence the check that the call leaves it as it
    // was.
    QByteArray name("gender");
    EXPECT_FLOAT_EQ(model.ModifyParameter(name, 1.0F, false), 1.0F);
    EXPECT_EQ(name, QByteArray("gender"));
    // An unknown name does not throw: the result is 0 and not the 3 that was written.
    EXPECT_FLOAT_EQ(model.SetFloatParameter(QStringLiteral("no_such_parameter"), 3.0F), 0.0F);
}
