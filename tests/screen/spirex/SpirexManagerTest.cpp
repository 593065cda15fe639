/*
 * Plays whole maneuvers through the manager's public handlers and reads the outcome back from the
 * manager, the display and the commands the facade recorded. Control runs in a loop: a button
 * click makes the manager send a command, the test answers with the engine's notifications and
 * sample events, and the display is given a frame before its readouts are checked. The order
 * matters, since a start the screen did not ask for is ignored. The facade's settings, curves and
 * results are the shared state, so a test changes them before the step that should pick them up.
 */
#include "LanguageID.h"
#include "SpirexFixture.h"
#include "mdlSpirexCurveDisplay.h"
#include "mdlSpirexManager.h"

#include <QLocale>
#include <gtest/gtest.h>

// The maneuver screen against a facade that plays the breath engine: start and stop, the recorded runs
// with their results, browsing, the reference, the PEEP confirmation and the cursors.

namespace {

using namespace pneumora;
using pneumora::testing::ToolsScene;
using M = mdlVentilatorManeuver;
using T = mdlVentilatorParameterType;

// The button looks as plain ints, the form in which the manager's look getters are compared; a
// scoped enum would not convert by itself.
constexpr int Disabled = static_cast<int>(SpirexButtonLook::Disabled);
constexpr int Active = static_cast<int>(SpirexButtonLook::Active);

class SpirexManagerTest : public ::testing::Test {
protected:
    // The settings stand before the manager is added, and the simulation starts last, so whatever
    // the manager reads on either occasion is already the test's.
    void SetUp() override {
        // Fixes the decimal point; under a default locale with a comma, texts such as "8.0" could
        // come out differently.
        QLocale::setDefault(QLocale::c());
        scene.facade->settings = {{T::Pstart, 5},     {T::Ptop, 40},  {T::End_PEEP, 5},
                                  {T::Ramp_speed, 2}, {T::Tpause, 0}, {T::PEEP, 5}};
        display = new mdlSpirexCurveDisplay(scene.screen);
        display->setSize({900, 600});
        manager = scene.run.scenes.addComponent<mdlSpirexManager>(scene.screen);
        manager->setCurveDisplay(display);
        scene.start();
    }

    // A forward run: inflation 0..30 cmH2O and 0..900 ml, deflation back with more volume.
    void recordRun(std::array<float, 4> results = {8.0F, 24.0F, 18.0F, 120.0F}) {
        // Builds 60 samples: indexes 0 to 30 rise to the peak, indexes 31 to 59 fall from 29 back
        // to 1. On the way down pressure i sits at index 60 - i with 150 ml more than on the way
        // up, so pressure 8 has 240 ml at index 8 and 390 ml at index 52.
        std::vector<float> pressure;
        std::vector<float> volume;
        for (int i = 0; i <= 30; ++i) {
            pressure.push_back(static_cast<float>(i));
            volume.push_back(static_cast<float>(i * 30));
        }
        for (int i = 29; i >= 1; --i) {
            pressure.push_back(static_cast<float>(i));
            volume.push_back(static_cast<float>(i * 30 + 150));
        }
        // The six curves have the same length, so one index means the same moment in each. The
        // difference curve holds the constant 150 that separates the two limbs.
        scene.facade->curves = {{VentCurveID::Paw, pressure},
                                {VentCurveID::Volume, volume},
                                {VentCurveID::Flow, std::vector<float>(pressure.size(), 1.0F)},
                                {VentCurveID::Peso, pressure},
                                {VentCurveID::Ptp, pressure},
                                {VentCurveID::DV, std::vector<float>(pressure.size(), 150.0F)}};
        scene.facade->results = results;
        // The click has to come before the started notification, and the manager must not be
        // running yet, because a click during a run stops it.
        manager->OnManeuverButtonClick();
        scene.facade->notify(M::SpirexManeuverStarted);
        // One event for each of the 31 inflation samples, raised before the midpoint notification;
        // this count is what the run keeps as its MidPoint.
        for (int i = 0; i < 31; ++i) {
            scene.facade->raise(mdlSimulatorEventType::NewSample);
        }
        scene.facade->notify(M::SpirexMidPoint);
        scene.facade->notify(M::SpirexManeuverExecuted);
        display->frameUpdate();
    }

    // The display and the manager hang on the scene's screen item, and the fixture deletes neither
    // of the pointers below.
    ToolsScene scene;
    mdlSpirexCurveDisplay* display = nullptr;
    mdlSpirexManager* manager = nullptr;
};

// The expected time is the ramp up, the pause and the ramp down. First (40 - 5) / 2 = 17.5 each
// way with no pause gives 35; then (40 - 5) / 5 = 7 each way plus a pause of 2 gives 16.
TEST_F(SpirexManagerTest, TheManeuverTimeIsTheScreensOwn) {
    EXPECT_EQ(manager->maneuverTimeText(), QStringLiteral("35"));
    scene.facade->settings = {
        {T::Pstart, 5}, {T::Ptop, 40}, {T::End_PEEP, 5}, {T::Ramp_speed, 5}, {T::Tpause, 2}};
    // Changing the facade's map tells nobody, so the manager has to be notified. One notification
    // is enough for both changed settings: the ramp speed counts in the new time as well as the
    // pause.
    manager->OnVentilatorParameterChange(T::Tpause);
    EXPECT_EQ(manager->maneuverTimeText(), QStringLiteral("16"));
}

TEST_F(SpirexManagerTest, AStartedManeuverIsDrawnLiveAndRecordedWithItsResults) {
    EXPECT_EQ(display->state(), mdlDisplayState::DEFAULT);
    manager->OnManeuverButtonClick();
    ASSERT_EQ(scene.facade->commands.size(), 1U);
    // The flag is false because no PEEP change was confirmed; the PEEP test below gets true after
    // UpdatePeep.
    EXPECT_EQ(scene.facade->commands.back(), std::make_pair(M::SpirexBegin, false));
    // Busy begins with the click, before the engine has reported any start, so the settings are
    // locked during the wait too.
    EXPECT_TRUE(manager->isBusy());
    EXPECT_EQ(manager->maneuverLook(), Active);
    EXPECT_EQ(manager->settingsLook(), Disabled);

    scene.facade->notify(M::SpirexManeuverStarted);
    EXPECT_EQ(display->state(), mdlDisplayState::FIXED);
    EXPECT_FLOAT_EQ(display->geometry().horizontalScale.MinScale, -5.0F);
    EXPECT_FLOAT_EQ(display->geometry().horizontalScale.MaxScale, 40.0F);
    EXPECT_FLOAT_EQ(display->geometry().verticalScale.MaxScale, 1000.0F);
    for (int i = 0; i < 4; ++i) {
        scene.facade->raise(mdlSimulatorEventType::NewSample);
    }
    EXPECT_EQ(display->sampleCount(), 4);
    scene.facade->notify(M::SpirexMidPoint);
    // The midpoint is the number of samples seen when the notification arrives, four here.
    EXPECT_EQ(display->stats().MidPoint, 4);
    // A second tap while running stops the maneuver instead of starting another.
    manager->OnManeuverButtonClick();
    EXPECT_EQ(scene.facade->commands.back().first, M::SpirexAbort);
    EXPECT_FALSE(manager->isBusy());
}

TEST_F(SpirexManagerTest, TheLiveGraphIgnoresTheCurveTypeAndTheDifferenceStripRaisesTheCurve) {
    manager->SetCurveType(static_cast<int>(mdlSpirexCurveType::PAW_VOL_DV));
    manager->OnManeuverButtonClick();
    scene.facade->notify(M::SpirexManeuverStarted);
    // A copy, because the recorded run further down changes the display's geometry and the two are
    // compared.
    const SpirexGraphGeometry live = display->geometry();
    EXPECT_FALSE(live.withDvStrip);
    EXPECT_FLOAT_EQ(live.horizontalScale.MaxScale, 40.0F);
    // Stops the live maneuver first; otherwise the click inside recordRun would be the stop and no
    // new run would begin.
    manager->OnManeuverButtonClick();
    recordRun();
    EXPECT_TRUE(display->geometry().withDvStrip);
    EXPECT_DOUBLE_EQ(display->geometry().baseLineYVal - live.baseLineYVal, 85.0);
    EXPECT_TRUE(manager->dvValuesShown());
    // Entries 6 and 7 are the volume differences at the two cursors, both taken from the constant
    // 150 curve.
    EXPECT_EQ(manager->readouts().mid(6, 2), (QStringList{"150", "150"}));
}

TEST_F(SpirexManagerTest, ARecordedRunShowsItsNumberResultsAndCursors) {
    recordRun();
    EXPECT_EQ(display->state(), mdlDisplayState::STORED);
    EXPECT_EQ(manager->refNumberText(), QStringLiteral("1/1"));
    // The first three results carry one decimal, the fourth none.
    EXPECT_EQ(manager->results(), (QStringList{"8.0", "24.0", "18.0", "120"}));
    EXPECT_EQ(manager->runs().front().CurveStats.MidPoint, 31);
    EXPECT_EQ(manager->runs().front().CurveStats.Ptop, 40);
    // The cursors sit at LIP and UIP; the readouts show both limbs there.
    EXPECT_EQ(manager->cursor1Index(), 8);
    // In the recorded data the pressure at index i is i, so results of 8 and 24 put the cursors at
    // indexes 8 and 24.
    EXPECT_EQ(manager->cursor2Index(), 24);
    // In order: the two cursor pressures, the inflation volumes 8 * 30 and 24 * 30, then the
    // deflation volumes at the same pressures, each 150 higher.
    EXPECT_EQ(manager->readouts().mid(0, 6), (QStringList{"8.0", "24", "240", "720", "390", "870"}));
    EXPECT_EQ(manager->readouts().value(8), QStringLiteral("30.0")); // (720 - 240) / (24 - 8)
    EXPECT_TRUE(display->drawsLipMarker());
    EXPECT_TRUE(display->drawsUipMarker());
    EXPECT_TRUE(display->drawsPdrMarker());

    // The keys' steps, within the limits: cursor 2 never below cursor 1.
    manager->OnCursor2ButtonClick();
    // Steps are relative and clamped. Going 100 back stops at cursor 1's index 8, and going 100
    // forward stops at the run's midpoint, 31.
    manager->MoveCursor(2, -100);
    EXPECT_EQ(manager->cursor2Index(), 8);
    manager->MoveCursor(2, 100);
    EXPECT_EQ(manager->cursor2Index(), 31);
}

// The curve type governs what is shown, not what is stored: the flow graph hides the inflection
// results and markers, and switching back brings them out without another maneuver.
TEST_F(SpirexManagerTest, ResultsSurviveARunRecordedUnderAnotherCurveType) {
    manager->SetCurveType(static_cast<int>(mdlSpirexCurveType::PAW_FLO));
    recordRun();
    EXPECT_FALSE(manager->inflectionResultsShown());
    EXPECT_FALSE(display->drawsLipMarker());
    EXPECT_FALSE(manager->compliancesShown());
    manager->SetCurveType(static_cast<int>(mdlSpirexCurveType::PAW_VOL));
    EXPECT_TRUE(manager->inflectionResultsShown());
    EXPECT_EQ(manager->results().mid(0, 3), (QStringList{"8.0", "24.0", "18.0"}));
    EXPECT_TRUE(display->drawsLipMarker());
}

// Each pressure axis is captioned with its own curve's name.
TEST_F(SpirexManagerTest, ThePressureAxisNamesThePlottedPressure) {
    recordRun();
    // Fetches the labels anew on each call, so it reflects the curve type set just before.
    const auto captions = [this] {
        QStringList texts;
        for (const QVariant& label : display->labels()) {
            if (label.toMap().value(QStringLiteral("kind")) == QStringLiteral("caption")) {
                texts << label.toMap().value(QStringLiteral("text")).toString();
            }
        }
        return texts;
    };
    const struct {
        mdlSpirexCurveType type;
        LanguageID name;
    } cases[] = {{mdlSpirexCurveType::PAW_VOL, LanguageID::ID_CurveCaptionPressure},
                 {mdlSpirexCurveType::PES_VOL, LanguageID::ID_Pes},
                 {mdlSpirexCurveType::PTR_VOL, LanguageID::ID_Ptranspulm}};
    for (const auto& row : cases) {
        manager->SetCurveType(static_cast<int>(row.type));
        // The expected name comes from the manager's own text lookup, so the check does not depend
        // on the wording.
        EXPECT_TRUE(captions().contains(manager->text(static_cast<int>(row.name))))
            << static_cast<int>(row.type);
    }
    // The oesophageal and transpulmonary pairs keep their readout caption as it is.
    display->frameUpdate();
    // The loop ends on PTR_VOL, so this is the readout caption of the transpulmonary pair.
    EXPECT_EQ(manager->horizontalCaption(), QStringLiteral("Missing"));
}

TEST_F(SpirexManagerTest, AnAbortInTheWaitRecordsAnEmptyRunThatReadsDashes) {
    recordRun();
    // The second maneuver is stopped before its ramp: no samples, no results.
    scene.facade->curves.clear();
    // With the map empty the facade returns empty curves, and the first three results are back at
    // its defaults, the values that read as dashes below.
    scene.facade->results = {-10000.0F, -10000.0F, -10000.0F, 5.0F};
    // Begin and abort with no started notification in between. The executed notification still
    // follows, and after it the history holds two runs.
    manager->OnManeuverButtonClick();
    manager->OnManeuverButtonClick();
    scene.facade->notify(M::SpirexManeuverExecuted);
    display->frameUpdate();
    EXPECT_EQ(manager->refNumberText(), QStringLiteral("2/2"));
    EXPECT_EQ(manager->runs().back().CurveStats.MidPoint, 0);
    EXPECT_EQ(manager->readouts(), QStringList(10, QStringLiteral("---")));
    EXPECT_EQ(manager->results().mid(0, 3), QStringList(3, QStringLiteral("---")));
    // Moving a cursor by steps or to a pressure has no sample to land on in an empty run; the
    // readout must stay at dashes.
    manager->OnCursor1ButtonClick();
    manager->MoveCursor(1, 3);
    manager->MoveCursorToValue(12.0F);
    display->frameUpdate();
    EXPECT_EQ(manager->readouts().value(0), QStringLiteral("---"));
    // Browsing back finds the first run whole.
    manager->OnCursor1ButtonClick();
    manager->OnLastArrowButtonClick();
    display->frameUpdate();
    EXPECT_EQ(manager->refNumberText(), QStringLiteral("1/2"));
    EXPECT_EQ(manager->readouts().value(0), QStringLiteral("8.0"));
}

// With three runs the next arrow has no effect on the last one. The reference is taken on run 2,
// so stepping on to run 3 changes the current number while the reference still says 2.
TEST_F(SpirexManagerTest, BrowsingStopsAtTheEndsAndTheReferenceKeepsItsRun) {
    recordRun();
    recordRun();
    recordRun();
    manager->OnNextArrowButtonClick();
    EXPECT_EQ(manager->refNumberText(), QStringLiteral("3/3"));
    manager->OnLastArrowButtonClick();
    manager->OnReferenceButtonClick();
    EXPECT_EQ(manager->referenceLook(), Active);
    manager->OnNextArrowButtonClick();
    EXPECT_EQ(manager->curveDate().value(2), QStringLiteral("3"));
    EXPECT_EQ(manager->refCurveDate().value(2), QStringLiteral("2"));
}

TEST_F(SpirexManagerTest, ADifferentEndPeepAsksBeforeTheStartTakesIt) {
    manager->CheckPeep();
    // Searches the whole list instead of expecting it empty, since other navigation names may have
    // been sent.
    EXPECT_TRUE(std::find(scene.sent.begin(), scene.sent.end(), QStringLiteral("ConfirmPeep")) ==
                scene.sent.end());
    EXPECT_FALSE(manager->updatePeepAtEnd());

    // The end PEEP of 10 now differs from the current 5, which opens the question and disables the
    // maneuver button.
    scene.facade->settings[T::End_PEEP] = 10.0F;
    manager->CheckPeep();
    EXPECT_EQ(scene.sent.back(), QStringLiteral("ConfirmPeep"));
    EXPECT_TRUE(manager->setPeepBlockerShown());
    EXPECT_EQ(manager->maneuverLook(), Disabled);
    EXPECT_EQ(manager->currentPeepText(), QStringLiteral("Current PEEP/CPAP: 5.0 cmH2O"));
    EXPECT_EQ(manager->newPeepText(), QStringLiteral("new PEEP/CPAP: 10.0 cmH2O"));
    // Confirming makes the next begin command carry true.
    manager->UpdatePeep();
    manager->OnManeuverButtonClick();
    EXPECT_EQ(scene.facade->commands.back(), std::make_pair(M::SpirexBegin, true));
}

// The settings and start-stop blockers go with the others: standby hides them, and so does leaving.
TEST_F(SpirexManagerTest, StandbyAndLeavingHideTheSettingsAndStartStopBlockers) {
    manager->ShowSettingsClickBlocker(true);
    manager->ShowStartStopClickBlocker(true);
    EXPECT_TRUE(manager->settingsBlockerShown());
    EXPECT_TRUE(manager->startStopBlockerShown());
    scene.facade->raise(mdlSimulatorEventType::StandbySimulation);
    EXPECT_FALSE(manager->settingsBlockerShown());
    EXPECT_FALSE(manager->startStopBlockerShown());

    manager->ShowSettingsClickBlocker(true);
    manager->ShowStartStopClickBlocker(true);
    // The two blockers are independent: hiding one leaves the other up.
    manager->ShowSettingsClickBlocker(false);
    EXPECT_FALSE(manager->settingsBlockerShown());
    EXPECT_TRUE(manager->startStopBlockerShown());
}

TEST_F(SpirexManagerTest, StandbyUnrequestedStartsAndHiddenViewsLeaveTheScreenIdle) {
    // No click came before this notification, so the manager must not treat it as its own
    // maneuver.
    scene.facade->notify(M::SpirexManeuverStarted);
    EXPECT_FALSE(manager->isRunning());
    EXPECT_EQ(display->state(), mdlDisplayState::DEFAULT);

    scene.facade->raise(mdlSimulatorEventType::StandbySimulation);
    EXPECT_EQ(manager->maneuverLook(), Disabled);
    scene.start();
    EXPECT_EQ(manager->maneuverLook(), static_cast<int>(SpirexButtonLook::Enabled));

    pneumora::testing::MessageCounter messages;
    manager->setProperty("userMessageManager", QVariant::fromValue<QObject*>(&messages));
    scene.facade->featuresEnabled = false;
    // With the features off, the click sends no command and asks for the message exactly once.
    manager->OnManeuverButtonClick();
    EXPECT_TRUE(scene.facade->commands.empty());
    EXPECT_EQ(messages.shown, 1);
}

} // namespace
