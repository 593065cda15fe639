/*
 * Checks the scenario files that ship with the program, not the code that reads them. The listed
 * assets are loaded as the application loads them and tested for order, names and the patient data
 * each must set at the start. The sample source file is parsed by the program's own reader and
 * then given to the library, which shows that both accept the same text.
 */
#include "CorvaneLibrary.h"
#include "ListedScenarios.h"
#include "QtPrinters.h"
#include "ScenarioAPI.h"
#include "ScenarioData.h"
#include "SimulationModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace pneumora;

namespace {

// Addresses start at the content root, but the API gives its scenarios subfolder, hence the step
// up.
QString Read(const QString& address) {
    QFile file(mdlScenarioAPI::scenarioFullPath() + QStringLiteral("/../") + address);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << address.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Looks only at events at time 0, the ones that describe the patient at the start. The result
// points into the caller's data and is valid only as long as that lives; null means the property
// is not set at the start.
const mdlScenarioEvent* Find(const mdlScenarioData& data, mdlModelPropertyType type) {
    for (const auto& event : data.ScenarioEventList) {
        if (event.Time == 0 && event.MdlModelProperty.MdlModelPropertyType == type) {
            return &event;
        }
    }
    return nullptr;
}

} // namespace

// The screens open the ARDS help for the second and third scenario, so the order is part of the content.
TEST(ScenarioContent, TheBuiltInScenariosAreAdultPatientsInTheExpectedOrder) {
    platform::ContentLoader loader{platform::ContentFolder()};
    QStringList names;
    for (const auto& asset : pneumora::testing::LoadListedScenarios(loader)) {
        const auto data = mdlScenarioData::FromAsset(*asset);
        ASSERT_TRUE(data);
        names.append(data->ScenarioName);
        // Names are listed with a number in front, as in "1: Normal lungs", so a colon inside a
        // name would blur where it begins.
        EXPECT_FALSE(data->ScenarioName.contains(QLatin1Char(':'))) << data->ScenarioName.toStdString();
        const auto* height = Find(*data, mdlModelPropertyType::height);
        ASSERT_NE(height, nullptr) << data->ScenarioName.toStdString();
        // 130 to 250 cm is the range the model configuration gives for height; the library would
        // clamp a value outside it.
        EXPECT_GE(height->MdlModelProperty.FloatValue, 130.0F);
        EXPECT_LE(height->MdlModelProperty.FloatValue, 250.0F);
        EXPECT_NE(Find(*data, mdlModelPropertyType::gender), nullptr);
        for (const auto& event : data->ScenarioEventList) {
            // This property may be set at the start but not changed while the scenario runs.
            EXPECT_FALSE(event.Time > 0 &&
                         event.MdlModelProperty.MdlModelPropertyType == mdlModelPropertyType::pt_motiv)
                << data->ScenarioName.toStdString();
        }
    }
    EXPECT_EQ(names, (QStringList{"Normal lungs", "ARDS moderate", "ARDS severe", "COPD"}));
}

TEST(ScenarioContent, TheSampleScenarioFileIsTakenByTheLibrary) {
    const QString text = Read(QStringLiteral("scenarios/samples/pneumonia-worsening.sce"));
    const auto data = mdlScenarioData::FromSourceText(QStringLiteral("sample"), text);
    EXPECT_EQ(data->ScenarioEventList.size(), 12);
    EXPECT_EQ(data->ScenarioEventList.last().Time, 1800);

    mdlSimulationModel::Instance().InitModel(QStringLiteral("id_list_new.csv"));
    QByteArray bytes = text.toUtf8();
    const short index = CorvaneLibrary::addScenario(bytes);
    ASSERT_GE(index, 0);
    // addScenario answers with an index from 0, while setScenario counts from 1: index 4 is
    // selected as 5.
    CorvaneLibrary::setScenario(index + 1);
    QByteArray height("height");
    // The configuration's default height is 174, so reading 165 shows that the sample's own
    // patient was taken over.
    EXPECT_FLOAT_EQ(CorvaneLibrary::getParameterValue(height), 165.0F);
}
