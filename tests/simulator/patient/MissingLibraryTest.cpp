#include "ApiException.h"
#include "SimulationModel.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace pneumora;

// This executable is built away from the patient library, as an installation that lacks it would be.
TEST(MissingLibrary, TheModelStartReportsWhereTheLibraryWasLookedFor) {
    try {
        mdlSimulationModel::Instance().InitModel(QStringLiteral("id_list_new.csv"));
        FAIL() << "no error";
    } catch (const mdlAPIException& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Patient library not found: ") +
                                       QCoreApplication::applicationDirPath() +
                                       QStringLiteral("/libCorvaneLibrary2.0.so"));
    }
}
