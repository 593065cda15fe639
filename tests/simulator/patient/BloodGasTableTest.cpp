/*
 * Takes two blood gas analyses through a PatientModel in a small QML scene and reads back the rows
 * it puts in the table. SetBloodGas puts the pressures on the data bus, OnAnalyze turns them into
 * a row made from the scene's template, and the test changes the unit preference between the two
 * calls. Wall clock and locale are fixed first, because the expected texts depend on them.
 */
#include "BloodGasTable.h"

#include "../../framework/services/PlatformRun.h"
#include "EventBuses.h"
#include "ModelOutput.h"
#include "PatientModel.h"
#include "QtPrinters.h"
#include "SceneObject.h"
#include "mdlDataBus.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace pneumora {
namespace {

// The row is a Component, so nothing of it exists until the model instantiates it. The Column
// starts without children, which lets the test take its child items as the list of added rows.
const QByteArray scene = R"(
import QtQuick
import Pneumora.Platform.Ui
import Pneumora.Simulator.Patient
Item {
    Item { PatientModel { objectName: "Patient"; bloodGasRowTemplate: row; bloodGasContent: table } }
    Column { id: table; objectName: "Table" }
    Component {
        id: row
        Item {
            objectName: "Row"
            width: 400; height: 40
            BloodGasAnalysisRow {
                txtDate: date; txtTime: time; txtPaO2: pao2; txtPaO2Unit: pao2Unit
                txtPaCO2: paco2; txtPaCO2Unit: paco2Unit
                circleIndicator: circle; line: thin; lineBold: bold
            }
            TextWidget { id: date } TextWidget { id: time } TextWidget { id: pao2 } TextWidget { id: pao2Unit }
            TextWidget { id: paco2 } TextWidget { id: paco2Unit }
            Item { id: circle } Item { id: thin } Item { id: bold }
        }
    }
}
)";

// Hands out the settings as they are at the moment of the call, so a change to the field counts
// for the next analysis.
struct Preferences : IVentilatorPreferences {
    SimulatorPreferences displaySettings() const override { return settings; }
    SimulatorPreferences settings;
};

// Both pressures go in as mmHg: 95.25 comes back as 95.2 mmHg, 80 as 10.7 kPa.
void SetBloodGas(float paO2, float paCO2) {
    mdlDataBus::Set(0, static_cast<int>(mdl_outNum_full_set::MDL_O_PAO2), paO2);
    mdlDataBus::Set(0, static_cast<int>(mdl_outNum_full_set::MDL_O_PACO2), paCO2);
}

TEST(BloodGasTable, AddsTheNewestAnalysisOnTop) {
    QLocale::setDefault(QLocale::c());
    testing::PlatformRun run;
    InstallEventBuses(run.runScope);
    run.engine.addImportPath(QStringLiteral(PNEUMORA_QML_DIR));
    ASSERT_NE(run.LoadScene(scene), nullptr);
    auto* patient = run.scenes.find<mdlPatientModel>();
    Preferences preferences;
    patient->setPreferences(&preferences);
    run.loop.setWallClock(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 30)));
    run.Step();

    SetBloodGas(95.25F, 40.0F);
    patient->OnAnalyze();
    // Switched between the analyses on purpose: the older row must keep the mmHg it was made with.
    preferences.settings.co2InKilopascal = true;
    SetBloodGas(80.0F, 45.0F);
    patient->OnAnalyze();
    run.Step();

    const QList<QQuickItem*> rows =
        static_cast<QQuickItem*>(run.scenes.findByName(QStringLiteral("Table")))->childItems();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->objectName(), QStringLiteral("Row -- 1"));
    const auto* newest = rows[0]->findChild<mdlBloodGasAnalysis_Row*>();
    const auto* older = rows[1]->findChild<mdlBloodGasAnalysis_Row*>();
    // One kPa is about 7.5 mmHg, so 80 mmHg is 10.67 and shows as 10.7, and 45 mmHg shows as 6.0.
    EXPECT_EQ(newest->txt_PaO2->text(), QStringLiteral("10.7"));
    EXPECT_EQ(newest->txt_PaCO2->text(), QStringLiteral("6.0"));
    EXPECT_EQ(newest->txt_PaCO2_unit->text(), QStringLiteral("kPa"));
    // 95.25 has an exact float form, so this is a true tie and not a rounding error of the input.
    EXPECT_EQ(older->txt_PaO2->text(), QStringLiteral("95.2")); // half to even
    EXPECT_EQ(older->txt_PaO2_unit->text(), QStringLiteral("mmHg"));
    EXPECT_EQ(older->txt_date->text(), QStringLiteral("2026-03-07"));
    EXPECT_EQ(older->txt_time->text(), QStringLiteral("09:05:30"));
    // The circle marks the newest row alone; adding a row has to take it off the one before.
    EXPECT_TRUE(platform::SceneObject::isActiveInHierarchy(newest->go_circleIndicator));
    EXPECT_FALSE(platform::SceneObject::isActiveInHierarchy(older->go_circleIndicator));
    EXPECT_TRUE(platform::SceneObject::isActiveInHierarchy(older->go_line));
    // The default locale is process-wide, so later tests get the system's again.
    QLocale::setDefault(QLocale::system());
}

} // namespace
} // namespace pneumora
