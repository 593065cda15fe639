/*
 * Runs the connector against the real settings model, mode controller, language manager and data
 * bus instead of a fake simulator. SetUp builds a new scene for each test, puts the simulator's
 * components on one object, wires them through the facade, loads the ventilator data and then adds
 * the connector on a second object. The tests call the connector and check what comes back from
 * the model, the bus or the language table. The data bus is static and outlives the fixture, so a
 * test that writes a slot has to set it back.
 */
#include "EventBuses.h"
#include "LanguageID.h"
#include "SceneRun.h"
#include "SimulatorManager.h"
#include "ValueFormatters.h"
#include "VentilationModeController.h"
#include "VentilatorDataReader.h"
#include "VentilatorModel.h"
#include "mdlDataBus.h"
#include "mdlDataBusReader.h"
#include "mdlLanguageManager.h"
#include "mdlSimulatorConnector.h"

#include <QLocale>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace pneumora;
using pneumora::testing::SceneRun;

namespace {

using T = mdlVentilatorParameterType;

// The ideal body weight is 70 whatever height, unit or gender is set, so nothing derived from the
// weight can shift during a test.
struct Patient final : IPatientModel {
    float idealBodyWeight() const override { return 70.0F; }
    void setGender(int) override {}
    void setHeight(mdlVentilatorParameterType, float) override {}
    void setHeightUnitInch(bool) override {}
    bool isPatientActive() const override { return false; }
    float customIdealBodyWeight(mdlVentilatorParameterType, float, int) const override { return 70.0F; }
};

struct Log {
    std::vector<QString> texts;
    void onLog(const mdlLogEventData& entry) { texts.push_back(entry.LogText); }
};

// The simulator scene's seam as it is put together: settings model, mode controller and facade on one
// object, the facade reading the data bus, formatting through the setting formatter and translating
// through the language manager; then the screens' connector.
class ConnectorFacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The default locale is process-wide and decides the decimal separator. With US English,
        // texts such as "1:2.0" do not depend on the machine; TearDown sets the C locale again.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        InstallEventBuses(run.runScope);
        run.LoadScene("import QtQuick\nItem { Item { objectName: \"Simulator\" } }");
        QObject* simulator = run.scenes.findByName(QStringLiteral("Simulator"));
        modes = run.scenes.addComponent<mdlVentilationModeController>(simulator);
        model = run.scenes.addComponent<mdlVentilatorModel>(simulator);
        facade = run.scenes.addComponent<mdlSimulatorManager>(simulator);
        language = run.scenes.addComponent<mdlLanguageManager>(simulator);
        model->setModeController(modes);
        model->setPatientModel(&patient);
        facade->setVentilatorModel(model);
        facade->setPatientModel(&patient);
        facade->setDataBus(&mdlDataBusReader::Shared());
        facade->setTranslations(language);
        // The starting mode that the mode test later expects as PreviousVentMode.
        modes->selectedMode = VentModeID::KRL;
        auto data =
            readVentilatorDataFile(QStringLiteral(PNEUMORA_SOURCE_DIR "/content/ventilators/z9.json"));
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // data table or a null connector, and the reader's error text is printed.
        ASSERT_TRUE(data.data) << data.error.toStdString();
        model->SetVentilatorData(data.data);
        connector =
            run.scenes.addComponent<mdlSimulatorConnector>(run.scenes.createObject(QStringLiteral("Screen")));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    SceneRun run;
    Patient patient;
    mdlVentilationModeController* modes = nullptr;
    mdlVentilatorModel* model = nullptr;
    mdlSimulatorManager* facade = nullptr;
    mdlLanguageManager* language = nullptr;
    mdlSimulatorConnector* connector = nullptr;
};

} // namespace

// "45.00" is what the connector answers when it has no simulator, so reading "5" proves that the
// value came through the facade from the model.
TEST_F(ConnectorFacadeTest, ShowsTheSimulationsValuesNotTheStandIns) {
    ASSERT_EQ(connector->Simulator(), facade);
    EXPECT_EQ(connector->SimulatorStatus, mdlSimulatorStatus::Standby);
    const QString peep = connector->GetVentilatorParameterValueFormatted(T::PEEP, -1);
    EXPECT_NE(peep, "45.00");
    EXPECT_EQ(peep, "5");
    // The value is passed in, not read from the model, so this checks the formatting path alone:
    // -1.0 comes out as the ratio text "1:2.0".
    EXPECT_EQ(connector->FormatVentilatorParameter(-1.0F, T::I_2_E, -1), "1:2.0");

    connector->SetVentilatorParameterValue(T::PEEP, 10.0F); // standby: written at once
    EXPECT_EQ(connector->GetVentilatorParameterValueFormatted(T::PEEP, -1), "10");
}

TEST_F(ConnectorFacadeTest, ChangesTheModeOnceWithOneLogEntry) {
    Log log;
    connector->OnNewLogEvent->subscribe(&log, &Log::onLog);
    connector->ChangeVentilatorMode(VentModeID::PCMV, VentModeID::VOID);
    // Comparing the whole vector also catches a second entry. The text shows "---" for the old
    // mode although PreviousVentMode is KRL, so the log does not name the mode that was left.
    EXPECT_EQ(log.texts, (std::vector<QString>{QStringLiteral("Mode --- -> PCMV")}));
    EXPECT_EQ(modes->selectedMode, VentModeID::PCMV);
    EXPECT_EQ(connector->PreviousVentMode, VentModeID::KRL);
}

TEST_F(ConnectorFacadeTest, ReadsCurvesAndTranslationsThroughTheFacade) {
    const int graph = static_cast<int>(mdlBusChannel::Graph);
    mdlDataBus::Set(graph, static_cast<int>(mdlGraphData::Volume), 420.0F);
    EXPECT_FLOAT_EQ(connector->GetCurveValue(VentCurveID::Volume), 420.0F);
    mdlDataBus::Set(graph, static_cast<int>(mdlGraphData::Volume), 0.0F);

    EXPECT_EQ(connector->GetTranslatedText(static_cast<int>(LanguageID::ID_PtCapRate)),
              "Language data not found");
    // All 469 lines hold the same word, so the expected text does not depend on which line the ID
    // selects.
    language->ApplyLanguage(std::make_shared<const mdlLanguageData>(mdlLanguageData::FromText(
        QStringLiteral("de"), QStringList(469, QStringLiteral("Frequenz")).join('\n'))));
    EXPECT_EQ(connector->GetTranslatedText(static_cast<int>(LanguageID::ID_PtCapRate)), "Frequenz");
}
