/*
 * Runs a tutorial of three stages and compares the events it publishes with a journal of strings.
 * start() enters the first stage; a matching notification, a click on the stage's button or
 * completeStage() leaves the active stage and enters the next. Highlight modules are taken while
 * their stage is active and released when it is left. Further tests call the manager from inside
 * its own events, refresh a stage that lacked its objects, and call it while nothing plays.
 */
#include "TutorialManager.h"

#include <QObject>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::HighlightEntry;
using platform::HighlightModule;
using platform::Tutorial;
using platform::TutorialManager;
using platform::TutorialStage;
using platform::TutorialTrigger;

namespace {

// A bare QObject with a clicked() signal is enough to act as a button trigger, so no widget is
// needed. Q_OBJECT inside a .cpp file is the reason for the .moc include at the end.
class ClickSource : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void clicked();

public:
    void click() { Q_EMIT clicked(); }
};

// The listeners capture this object's address and the highlights point at its members, so it must
// stay in place while the tutorial is used.
struct Fixture {
    TutorialManager manager;
    ClickSource power;
    QObject target;
    HighlightModule mask;
    HighlightModule hint;
    std::vector<std::string> journal;

    // Three stages: a notification, a button and one without a trigger; stage 1 has a mask and a
    // disabled hint.
    Tutorial& build() {
        // This is the first tutorial added, hence start(0) in the tests.
        Tutorial& tutorial = manager.addTutorial("Case");
        tutorial.entered.subscribe([this] { journal.push_back("enter"); });
        tutorial.ended.subscribe([this] { journal.push_back("end"); });
        for (const char* name : {"settings", "power", "check"}) {
            TutorialStage& stage = tutorial.addStage(name);
            // Each closure takes its own copy of the label, because the loop variable is gone by
            // the time the events fire.
            const std::string label(name);
            stage.entered.subscribe([this, label] { journal.push_back(label + ":enter"); });
            stage.played.subscribe([this, label] { journal.push_back(label + ":play"); });
            stage.exited.subscribe([this, label] { journal.push_back(label + ":exit"); });
        }
        tutorial.stage(0).trigger = TutorialTrigger::onNotification("Confirm");
        tutorial.stage(1).trigger = TutorialTrigger::onButton(&power);
        // The mask has to stay at index 0: the refresh test edits highlights[0].
        tutorial.stage(1).highlights = {HighlightEntry{&mask, true, &target, "Press power"},
                                        HighlightEntry{&hint, false, &target, {}}};
        return tutorial;
    }
};

TEST(TutorialManager, RunsStagesInOrderAndEndsAfterTheLastExit) {
    Fixture fixture;
    fixture.build();
    fixture.manager.start(0);
    EXPECT_EQ(fixture.manager.activeStageIndex(), 0);

    fixture.manager.notify("Other"); // not this stage's notification
    fixture.power.click();           // not this stage's button
    EXPECT_EQ(fixture.manager.activeStageIndex(), 0);

    fixture.manager.notify("Confirm");
    EXPECT_EQ(fixture.manager.activeStageIndex(), 1);
    fixture.manager.notify("Confirm"); // the power stage waits for its button
    EXPECT_EQ(fixture.manager.activeStageIndex(), 1);

    fixture.power.click();
    EXPECT_EQ(fixture.manager.activeStageIndex(), 2);
    fixture.power.click(); // the button no longer ends a stage
    EXPECT_EQ(fixture.manager.activeStageIndex(), 2);

    // The last stage has no trigger, so it ends by this explicit call.
    fixture.manager.completeStage();
    EXPECT_FALSE(fixture.manager.isPlaying());
    // Each stage finishes enter, play and exit before the next one enters, and the tutorial's own
    // end follows the last exit: 1 + 3 * 3 + 1 = 11 entries.
    const std::vector<std::string> expected{
        "enter",      "settings:enter", "settings:play", "settings:exit", "power:enter", "power:play",
        "power:exit", "check:enter",    "check:play",    "check:exit",    "end"};
    EXPECT_EQ(fixture.journal, expected);
}

TEST(TutorialManager, PlacesEnabledHighlightsWhileTheirStageIsActive) {
    Fixture fixture;
    fixture.build();
    fixture.manager.start(0);
    // The mask belongs to stage 1, so entering stage 0 must leave it free.
    EXPECT_FALSE(fixture.mask.isInUse());

    fixture.manager.notify("Confirm");
    EXPECT_TRUE(fixture.mask.isInUse());
    EXPECT_EQ(fixture.mask.target(), &fixture.target);
    EXPECT_EQ(fixture.mask.text(), QStringLiteral("Press power"));
    EXPECT_FALSE(fixture.hint.isInUse()); // disabled entries wait for a request

    fixture.power.click();
    EXPECT_FALSE(fixture.mask.isInUse());
}

// A stage entered before its target and button exist shows and waits for them once they are given.
TEST(TutorialManager, ARefreshPlacesAndArmsWhatCameAfterTheStageWasEntered) {
    Fixture fixture;
    Tutorial& tutorial = fixture.build();
    TutorialStage& power = tutorial.stage(1);
    // Cleared before start(), so that the stage is entered with neither a button to wait for nor a
    // target to show.
    power.trigger.button = nullptr;
    power.highlights[0].target = nullptr;
    fixture.manager.start(0);
    fixture.manager.notify("Confirm");
    // Nothing is connected to this button yet, so the click must not move the tutorial on.
    fixture.power.click();
    EXPECT_EQ(fixture.manager.activeStageIndex(), 1);
    EXPECT_EQ(fixture.mask.target(), nullptr);

    power.trigger.button = &fixture.power;
    power.highlights[0].target = &fixture.target;
    // Emptied so that the journal holds the effects of the two refreshes alone.
    fixture.journal.clear();
    fixture.manager.refreshActiveStage();
    fixture.manager.refreshActiveStage(); // armed once: one click ends one stage
    // A refresh publishes played again but not entered, since the stage was never left.
    EXPECT_EQ(fixture.journal, (std::vector<std::string>{"power:play", "power:play"}));
    EXPECT_EQ(fixture.mask.target(), &fixture.target);
    EXPECT_FALSE(fixture.hint.isInUse());
    // If the second refresh had connected the button again, this one click could complete "power"
    // and then "check", and the index would not be 2.
    fixture.power.click();
    EXPECT_EQ(fixture.manager.activeStageIndex(), 2);
}

TEST(TutorialManager, StopLeavesWithoutExitOrEndAndDisarmsTheTrigger) {
    Fixture fixture;
    fixture.build();
    fixture.manager.start(0);
    fixture.manager.notify("Confirm");
    fixture.journal.clear();

    fixture.manager.stop();
    EXPECT_FALSE(fixture.manager.isPlaying());
    EXPECT_FALSE(fixture.mask.isInUse());
    // The click comes after stop(), so it must no longer complete a stage; the empty journal also
    // proves that stop() itself published neither "power:exit" nor "end".
    fixture.power.click();
    EXPECT_TRUE(fixture.journal.empty());

    fixture.manager.start(0); // a fresh run starts at the first stage
    EXPECT_EQ(fixture.manager.activeStageIndex(), 0);
}

TEST(TutorialManager, AListenerThatStopsOnExitEndsTheSequence) {
    Fixture fixture;
    Tutorial& tutorial = fixture.build();
    // stop() runs in the middle of the change from stage 0 to stage 1. The manager has to notice
    // this once the listeners return, or "power:enter" would follow "settings:exit".
    tutorial.stage(0).exited.subscribe([&fixture] { fixture.manager.stop(); });
    fixture.manager.start(0);
    fixture.manager.notify("Confirm");
    EXPECT_FALSE(fixture.manager.isPlaying());
    EXPECT_EQ(fixture.journal.back(), "settings:exit");
}

TEST(TutorialManager, AListenerThatStartsAgainOnEndPlaysTheNewRun) {
    Fixture fixture;
    Tutorial& tutorial = fixture.build();
    int ends = 0;
    // start() is called while the old run is still announcing its end. Any state of the old run
    // must be cleared before that announcement, or the clearing would wipe out the new run. The
    // counter limits this to one restart.
    tutorial.ended.subscribe([&] {
        if (++ends == 1)
            fixture.manager.start(0);
    });
    fixture.manager.start(0);
    fixture.manager.notify("Confirm");
    fixture.power.click();
    fixture.manager.completeStage();
    EXPECT_TRUE(fixture.manager.isPlaying());
    EXPECT_EQ(fixture.manager.activeStageIndex(), 0);
}

TEST(TutorialManager, IgnoresUnknownTutorialsAndNotificationsWhenIdle) {
    Fixture fixture;
    fixture.build();
    // Only index 0 exists, so this start must be ignored, and the two calls after it meet an idle
    // manager.
    fixture.manager.start(3);
    fixture.manager.notify("Confirm");
    fixture.manager.completeStage();
    EXPECT_FALSE(fixture.manager.isPlaying());
    EXPECT_TRUE(fixture.journal.empty());
}

} // namespace

#include "TutorialManagerTest.moc"
