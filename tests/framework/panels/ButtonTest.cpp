/*
 * Drives buttons and button groups through their setters, mouse clicks and layout, and checks the
 * parts, style classes, widths and notifications that follow. A button's visual state swaps its
 * style class; a group turns its selected index into states for its buttons and also reacts to a
 * button that turns Selected. Tests that need a window, a document or a layout load QML through
 * the harness, whereas the rest build the objects directly.
 */
#include "ButtonPart.h"
#include "DoubleClickable.h"
#include "PneumoraButton.h"
#include "PneumoraButtonGroup.h"
#include "QmlHarness.h"
#include "UIEvent.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using pneumora::PneumoraButton;
using pneumora::PneumoraButtonGroup;
using State = pneumora::PneumoraButton::VisualState;

namespace {

QStringList partKinds(const PneumoraButton& button) {
    QStringList kinds;
    for (const pneumora::ButtonPart* part : button.Parts()) {
        kinds << part->kind();
    }
    return kinds;
}

TEST(PneumoraButton, KeepsItsPartsInOrderAsTheyComeAndGo) {
    struct Step {
        std::function<void(PneumoraButton&)> act;
        QStringList parts;
    };
    // The steps act on one button in turn, so each list also depends on the steps before it. The
    // icon is on from the start, yet it appears only beside a label or an extra icon, and a spacer
    // stands only between parts that are both there.
    const Step steps[] = {
        {[](PneumoraButton&) {}, {}},
        {[](PneumoraButton& b) { b.setShowExtraIcon(true); }, {"icon", "extra-spacer", "extra-icon"}},
        {[](PneumoraButton& b) { b.setText("OK"); },
         {"icon", "spacer", "label", "extra-spacer", "extra-icon"}},
        {[](PneumoraButton& b) { b.setShowIcon(false); }, {"label", "extra-spacer", "extra-icon"}},
        {[](PneumoraButton& b) { b.setText(""); }, {"extra-icon"}},
        {[](PneumoraButton& b) { b.setShowExtraIcon(false); }, {}},
        {[](PneumoraButton& b) { b.setText("Retry"); }, {"label"}},
        {[](PneumoraButton& b) { b.setShowIcon(true); }, {"icon", "spacer", "label"}},
    };
    PneumoraButton button;
    for (const Step& step : steps) {
        step.act(button);
        EXPECT_EQ(partKinds(button), step.parts);
    }
    EXPECT_EQ(button.Parts().at(2)->text(), "Retry");
}

TEST(PneumoraButton, NotifiesAStateChangeOnceAndOnlyInAWindow) {
    PneumoraButton detached;
    QSignalSpy detachedNotes(&detached, &platform::UIElement::notified);
    // Outside a window the class changes at once, but no notification goes out.
    detached.setValue(State::Disabled);
    EXPECT_TRUE(detached.hasClass("pneumora-button-disabled"));
    EXPECT_EQ(detachedNotes.count(), 0);

    platform::test::QmlHarness harness;
    harness.load("PneumoraButton { objectName: \"Button\"; text: \"OK\" }",
                 "import Pneumora.Framework.Panels\n");
    auto* button = harness.find<PneumoraButton>("Button");
    ASSERT_NE(button, nullptr);
    QSignalSpy notes(button, &platform::UIElement::notified);
    button->setValue(State::Selected);
    // Equal to the current state, so it sends nothing. The count is read before the next real
    // change can add to it.
    button->setValue(State::Selected);
    EXPECT_EQ(notes.count(), 1);
    EXPECT_TRUE(button->hasClass("pneumora-button-selected"));
    button->setValue(State::Enabled);
    EXPECT_FALSE(button->hasClass("pneumora-button-selected"));
}

// The state is only a look: a button that looks disabled still reports the click, and the click runs
// through the element's own click notification too.
TEST(PneumoraButton, ADisabledButtonStillClicks) {
    platform::test::QmlHarness harness;
    harness.load(
        R"(PneumoraButton { objectName: "Button"; width: 300; text: "Save"; visualState: PneumoraButtonElement.Disabled })",
        "import Pneumora.Framework.Panels\n");
    auto* button = harness.find<PneumoraButton>("Button");
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->clicked().subscribe([&] { ++clicks; });
    // The base class is named because the button has a clicked() of its own, which returns the
    // object subscribed to above. One press must reach both exactly once.
    QSignalSpy notified(button, &platform::UIElement::clicked);
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(150, 20));
    harness.run(16);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(notified.count(), 1);
}

TEST(PneumoraMenuButton, UsesItsOwnStateClasses) {
    pneumora::PneumoraMenuButton button;
    button.setValue(State::Selected);
    EXPECT_TRUE(button.hasClass("pneumora-menu-button-selected"));
    EXPECT_FALSE(button.hasClass("pneumora-button-selected"));
}

TEST(DoubleClickable, ADoubleClickIsAReleaseWithinTheIntervalOfTheLastOne) {
    struct Case {
        QList<qint64> releases;
        int doubleClicks;
    };
    // Each release is measured against the one before it, even if that one already completed a
    // double click: 1200 - 1000 and 1400 - 1200 are both 200, which makes two. A gap of exactly
    // 300 still counts and 301 does not.
    const Case cases[] = {{{1000, 1200, 1400}, 2}, {{1000, 1300}, 1}, {{1000, 1301}, 0}};
    for (const Case& each : cases) {
        // A new object per case, or the last release of one case would be the predecessor of the
        // next case's first.
        pneumora::DoubleClickable clickable;
        int doubleClicks = 0;
        clickable.doubleClicked.subscribe([&] { ++doubleClicks; });
        for (qint64 release : each.releases) {
            clickable.ProcessUpEvent(release);
        }
        EXPECT_EQ(doubleClicks, each.doubleClicks) << each.releases.size();
    }
}

TEST(PneumoraButtonGroup, ParsesTextsAndSelectsAtMostOne) {
    // Entries are trimmed, an empty one between commas is kept, and a blank text gives no list at
    // all rather than an empty one.
    EXPECT_EQ(PneumoraButtonGroup::ParseTextsList(" Low , High "), QStringList({"Low", "High"}));
    EXPECT_EQ(PneumoraButtonGroup::ParseTextsList("a,,b"), QStringList({"a", "", "b"}));
    EXPECT_FALSE(PneumoraButtonGroup::ParseTextsList("  ").has_value());

    PneumoraButtonGroup group(QString(), QStringList{"One", "Two", "Three"});
    EXPECT_EQ(group.value(), -1);
    // There are three buttons, so index 5 matches none and they all stay Enabled.
    group.setValue(5);
    for (PneumoraButton* button : group.Buttons()) {
        EXPECT_EQ(button->value(), State::Enabled);
    }
    group.setDisableUnselectedButtons(true);
    // Index 1 becomes Selected; with the flag on, the others take the disabled look rather than
    // Enabled.
    group.setValue(1);
    EXPECT_EQ(group.Buttons().at(1)->value(), State::Selected);
    EXPECT_TRUE(group.Buttons().at(0)->hasClass("pneumora-button-disabled"));
    EXPECT_TRUE(group.Buttons().at(2)->hasClass("pneumora-button-disabled"));
    EXPECT_EQ(partKinds(*group.Buttons().at(0)), QStringList({"label"})) << "code-built groups show no icons";
}

// A button that its owner turns Selected selects itself in the group, which unselects the others.
TEST(PneumoraButtonGroup, AButtonTurnedSelectedSelectsItInTheGroup) {
    platform::test::QmlHarness harness;
    harness.load(
        R"(PneumoraButtonGroup { objectName: "Group"; width: 600; texts: "Adult, Pediatric, Neonatal" })",
        "import Pneumora.Framework.Panels\n");
    auto* group = harness.find<PneumoraButtonGroup>("Group");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->value(), 0) << "a document's group starts at value 0";
    ASSERT_EQ(group->Buttons().size(), 3);
    // The change travels from the button to the group: the value moves from 0 to 2, and button 0
    // goes back to Enabled.
    group->Buttons().at(2)->setValue(State::Selected);
    EXPECT_EQ(group->value(), 2);
    EXPECT_EQ(group->Buttons().at(0)->value(), State::Enabled);
    EXPECT_EQ(group->Buttons().at(2)->text(), "Neonatal");
}

// One row across the group: equal shares while every text fits its share; a text longer than its share
// keeps the width it needs and the shorter neighbours give up the room.
TEST(PneumoraButtonGroup, AnEqualShareGivesWayToATextThatNeedsMore) {
    platform::test::QmlHarness harness;
    harness.load(R"(PneumoraButtonGroup { objectName: "Group"; width: 900; texts: "A, B, C" })",
                 "import Pneumora.Framework.Panels\n");
    auto* group = harness.find<PneumoraButtonGroup>("Group");
    ASSERT_NE(group, nullptr);
    // Widths are read after a run, when the row has been laid out; an equal share is 900 / 3 =
    // 300.
    harness.run(32);
    const QList<PneumoraButton*> buttons = group->Buttons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_DOUBLE_EQ(buttons.at(0)->width(), buttons.at(2)->width());

    buttons.at(1)->setText(QStringLiteral("Beatmungseinstellungen und Grenzwerte"));
    harness.run(32);
    const double needed = buttons.at(1)->implicitWidth();
    // Guards the checks below, which would prove nothing if the text fitted into its share of 300.
    ASSERT_GT(needed, group->width() / 3) << "the long text needs more than an equal share";
    EXPECT_GE(buttons.at(1)->width(), needed);
    EXPECT_LT(buttons.at(0)->width(), buttons.at(1)->width());
    EXPECT_LE(buttons.at(2)->x() + buttons.at(2)->width(), group->width() + 0.5)
        << "the row stays in the group";
}

} // namespace
