/*
 * Runs small start-scene components on a scene with one text label and checks their effect on the
 * scene. The build label gets its number through a static reader that the fixture points at
 * loadedVersion, and is told of new data by an event on the ventilator bus. The last test drives
 * the highlight fixer by hand on a bare QObject, without a run.
 */
#include "../framework/services/PlatformRun.h"
#include "EventBuses.h"
#include "SelectableHighlightStateFixer.h"
#include "mdlFix.h"
#include "mdlTextBuild.h"

#include <QQuickItem>
#include <gtest/gtest.h>
#include <optional>

namespace pneumora {
namespace {

class StartSceneComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallEventBuses(run.runScope);
        run.LoadScene("import QtQuick\nItem { Text { objectName: \"LabelBuild\"; text: \"-\" } }");
        label = run.scenes.findByName(QStringLiteral("LabelBuild"));
        mdlTextBuild::SetVersionNumberReader([this] { return loadedVersion; });
    }
    // The reader is static and its lambda holds this fixture's address, so it must be removed
    // before the fixture goes.
    void TearDown() override { mdlTextBuild::SetVersionNumberReader(nullptr); }

    QString Text() const { return label->property("text").toString(); }
    void AnnounceData(int version) {
        // The event carries no number, so the version has to be in place before the label hears of
        // it and asks the reader.
        loadedVersion = version;
        run.runScope.get<EventManager<VentilatorEventType>>().Publish(
            VentilatorEventType::VENTILATOR_DATA_LOADED);
    }

    testing::PlatformRun run;
    QObject* label = nullptr;
    std::optional<int> loadedVersion;
};

TEST_F(StartSceneComponentsTest, BuildLabelFillsWhenTheDataIsLoaded) {
    run.scenes.addComponent<mdlTextBuild>(label);
    run.Step();
    EXPECT_EQ(Text(), QStringLiteral("-")); // started before any data

    AnnounceData(7);
    EXPECT_EQ(Text(), QStringLiteral("Build: 7"));
    AnnounceData(8); // another device's data
    EXPECT_EQ(Text(), QStringLiteral("Build: 8"));
}

TEST_F(StartSceneComponentsTest, BuildLabelFillsAtStartWhenTheDataCameFirst) {
    // No event is published here; the label has to ask the reader when it starts.
    loadedVersion = 3;
    auto* build = run.scenes.addComponent<mdlTextBuild>(label);
    run.Step();
    EXPECT_EQ(Text(), QStringLiteral("Build: 3"));

    build->setEnabled(false); // unsubscribed: a later announcement leaves it alone
    AnnounceData(4);
    EXPECT_EQ(Text(), QStringLiteral("Build: 3"));
}

TEST_F(StartSceneComponentsTest, FixRemovesTheLeftoverAlarmManagerObject) {
    run.scenes.createObject(mdlFix::kLeftoverName, true);
    run.scenes.addComponent<mdlFix>(label);
    run.Step();
    run.Step();
    // Inactive objects are included in the search, so an object that was merely switched off would
    // still be found and fail the test.
    EXPECT_EQ(run.scenes.findByName(mdlFix::kLeftoverName, platform::Inactive::Include), nullptr);
}

} // namespace
} // namespace pneumora

namespace pneumora {
namespace {

// A sprite-swap widget that turns highlighted keeps the picture of the state it came from.
TEST(SelectableHighlightStateFixerTest, AHighlightedWidgetKeepsThePictureOfItsFormerState) {
    QObject widget;
    widget.setProperty("transition", QStringLiteral("SpriteSwap"));
    widget.setProperty("highlightedSprite", QString());
    widget.setProperty("sprite", QStringLiteral("plain.png"));
    widget.setProperty("pressedSprite", QStringLiteral("pressed.png"));
    widget.setProperty("selectionState", 2); // pressed
    SelectableHighlightStateFixer fixer;
    ASSERT_TRUE(SelectableHighlightStateFixer::Needs(widget));
    fixer.Track(&widget);
    // The state changes between Track and Step, so the fixer can know of the pressed state only
    // from the time of Track.
    widget.setProperty("selectionState", 1); // highlighted
    fixer.Step();
    EXPECT_EQ(widget.property("highlightedSprite").toString(), QStringLiteral("pressed.png"));
    // A widget with a highlighted picture of its own is left alone.
    EXPECT_FALSE(SelectableHighlightStateFixer::Needs(widget));
}

} // namespace
} // namespace pneumora
