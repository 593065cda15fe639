/*
 * Parses small JSON documents with the two content readers and checks which entries they keep,
 * what a lookup returns and which faulty field they report. The log is captured before Read runs,
 * since the reports are made while reading.
 */
#include "LogCapture.h"
#include "mdlAddressableAssets.h"
#include "mdlScenesWorkflow.h"

#include <gtest/gtest.h>

namespace pneumora {
namespace {

using nlohmann::ordered_json;

TEST(ContentData, TheLastWorkflowEntryOfASceneWinsAndAnUnknownSceneIsReported) {
    support::LogCapture log;
    const auto asset = ordered_json::parse(R"({"Scenes": [
        {"title": "A", "status": "a", "sceneName": "Simulator", "nextScene": "scenes/A.qml"},
        {"title": "B", "status": "b", "sceneName": "Simulator", "nextScene": "scenes/B.qml"},
        {"title": "C", "status": "c", "sceneName": "Garden", "nextScene": "scenes/C.qml"}]})");
    const mdlScenesWorkflow workflow = mdlScenesWorkflow::Read(asset, QStringLiteral("assets/Workflow.json"));
    // Two of the three entries count; the one with Garden is the one reported below.
    ASSERT_EQ(workflow.Scenes.size(), 2);
    // Both A and B name Simulator, and the later one, B, is what Find returns.
    EXPECT_EQ(workflow.Find(mdlAddressableScene::Simulator).nextScene, QStringLiteral("scenes/B.qml"));
    // A scene without an entry gives a blank record with the scene None, so a caller can test
    // nextScene for emptiness.
    const mdlBootStrapScene none = workflow.Find(mdlAddressableScene::Trainer);
    EXPECT_TRUE(none.nextScene.isEmpty());
    EXPECT_EQ(none.sceneName, mdlAddressableScene::None);
    // The index in a reported path counts from 0, so Scenes[2] is the third entry.
    EXPECT_TRUE(
        log.contains({QStringLiteral("assets/Workflow.json"), QStringLiteral("Scenes[2].sceneName")}));
}

TEST(ContentData, DeviceEntriesNeedAKnownIdAndVersion) {
    support::LogCapture log;
    const auto asset = ordered_json::parse(R"({
        "ventilators": [
            {"ventilatorId": "Y7", "ventilatorSoftwareVersion": "Two", "ventilatorData": "v.json"},
            {"ventilatorId": "Q1", "ventilatorSoftwareVersion": "Two", "ventilatorData": "v.json"}],
        "environments": [{"environmentName": "Room", "environmentId": 1, "environmentScene": "r.qml"}],
        "scenarios": [],
        "languages": [{"languageCode": "zh-Hans", "languageData": "l.json"}]})");
    const mdlAddressableAssets assets = mdlAddressableAssets::Read(asset, QStringLiteral("assets/A.json"));
    // ASSERT ends the test here on a wrong size, because front() on an empty list is undefined.
    ASSERT_EQ(assets.ventilators.size(), 1);
    EXPECT_EQ(assets.ventilators.front().ventilatorId, mdlVentilatorId::Y7);
    EXPECT_EQ(assets.ventilators.front().ventilatorSoftwareVersion, mdlVentilatorSoftwareVersion::Two);
    EXPECT_EQ(assets.environments.front().environmentId, 1);
    EXPECT_TRUE(assets.scenarios.isEmpty());
    EXPECT_EQ(assets.languages.front().languageCode, QStringLiteral("zh-Hans"));
    EXPECT_TRUE(
        log.contains({QStringLiteral("assets/A.json"), QStringLiteral("ventilators[1].ventilatorId")}));
}

} // namespace
} // namespace pneumora
