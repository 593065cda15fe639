/*
 * Checks the slider, toggle and button widgets, first as bare C++ objects and then with their QML
 * looks in a harness window. A recurring theme is who hears of a change: C++ subscribers, handlers
 * in the scene and the look are reached through separate channels, and the setters named
 * WithoutNotify skip the subscribers. The bare tests count notifications after a fixed series of
 * calls; the window tests click real coordinates and read the state back.
 */
#include "ButtonWidget.h"
#include "QmlHarness.h"
#include "SliderWidget.h"
#include "ToggleWidget.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using platform::ButtonWidget;
using platform::SliderWidget;
using platform::ToggleWidget;
using platform::test::QmlHarness;

namespace {

TEST(SliderWidget, ClampsAndNotifiesOnlyOnARealChange) {
    SliderWidget slider;
    // Set before the listeners are attached, so the steps start from an empty record.
    slider.setMaximum(10);
    QList<double> notified;
    QSignalSpy sceneNotified(&slider, &SliderWidget::valueNotified);
    QSignalSpy lookChanged(&slider, &SliderWidget::valueChanged);
    slider.onValueChanged.subscribe([&](double value) { notified << value; });
    // The steps share one slider: value is the state after the step, notified the full list so
    // far. A step that should stay silent repeats the list of the one before.
    struct Step {
        const char* what;
        std::function<void()> act;
        double value;
        QList<double> notified;
    };
    const Step steps[] = {
        {"a change from code notifies", [&] { slider.setValue(5); }, 5, {5}},
        {"the same value does not", [&] { slider.setValue(5); }, 5, {5}},
        {"above the range is clamped", [&] { slider.setValue(20); }, 10, {5, 10}},
        {"clamped to the same value is no change", [&] { slider.setValue(11); }, 10, {5, 10}},
        {"lowering the maximum clamps", [&] { slider.setMaximum(8); }, 8, {5, 10, 8}},
        {"the silent setter moves without a word", [&] { slider.setValueWithoutNotify(3); }, 3, {5, 10, 8}},
        {"raising the minimum clamps", [&] { slider.setMinimum(4); }, 4, {5, 10, 8, 4}},
        {"whole numbers round half to even",
         [&] {
             // Rounding on its own causes no notification here, as the value is already 4. Then
             // 6.5 lies exactly between 6 and 7 and goes to the even 6.
             slider.setWholeNumbers(true);
             slider.setValue(6.5);
         },
         6,
         {5, 10, 8, 4, 6}},
        {"a drag goes the same way", [&] { slider.moveTo(7.4); }, 7, {5, 10, 8, 4, 6, 7}},
        {"not interactable ignores drags",
         [&] {
             slider.setInteractable(false);
             // 5 lies within the range of 4 to 8, so it is the interactable flag alone that keeps
             // the value at 7.
             slider.moveTo(5);
         },
         7,
         {5, 10, 8, 4, 6, 7}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(slider.value(), step.value);
        EXPECT_EQ(notified, step.notified);
        EXPECT_EQ(sceneNotified.count(), step.notified.size());
    }
    // Six notified changes plus the silent move to 3 make seven.
    EXPECT_EQ(lookChanged.count(), 7) << "the look follows every change, the silent one too";
}

// A release is the step from pressed to not pressed, so the second setPressed(false) reports
// nothing. Subscribers and the scene's signal each hear it once.
TEST(SliderWidget, ReportsTheRelease) {
    SliderWidget slider;
    int releases = 0;
    slider.onReleased.subscribe([&] { ++releases; });
    QSignalSpy sceneReleases(&slider, &SliderWidget::released);
    slider.setPressed(true);
    EXPECT_EQ(releases, 0);
    slider.setPressed(false);
    slider.setPressed(false);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(sceneReleases.count(), 1);
}

// In order: on notifies, on again does not, the silent setter turns it off, toggle() turns it on
// and notifies, and the last toggle() is ignored. That leaves two entries, both true.
TEST(ToggleWidget, NotifiesOnlyOnARealChange) {
    ToggleWidget toggle;
    QList<bool> notified;
    toggle.onValueChanged.subscribe([&](bool isOn) { notified << isOn; });
    toggle.setIsOn(true);
    toggle.setIsOn(true);
    toggle.setIsOnWithoutNotify(false);
    toggle.toggle();
    toggle.setInteractable(false);
    toggle.toggle();
    EXPECT_EQ(notified, QList<bool>({true, true}));
    EXPECT_TRUE(toggle.isOn());
}

// Slider is given its value before its maximum, BoundsFirst its bounds before a value outside
// them; together they cover both orders in which a scene may set the properties.
constexpr char buttonScene[] = R"(
Item {
    width: 800; height: 600
    property var calls: []
    property real touchTarget: Style.touchTarget
    UIButton {
        objectName: "Save"
        text: "Save"
        onClicked: parent.calls.push("scene")
    }
    UISlider { objectName: "Slider"; y: 300; width: 600; value: 6; maximum: 10 }
    UISlider {
        objectName: "BoundsFirst"
        y: 600; minimum: 2; maximum: 4; value: 6
        property int notifications: 0
        onValueNotified: notifications++
    }
    UIToggle { objectName: "Toggle"; y: 450 }
}
)";

// Compares the scene's onClicked handler, which counts in the root's calls list, with a subscriber
// added from C++.
TEST(ButtonWidget, SceneListenersRunFirstAndSurviveRemovalOfRunTimeOnes) {
    QmlHarness harness;
    harness.load(buttonScene, "import Pneumora.Style");
    auto* button = harness.find<ButtonWidget>("Save");
    ASSERT_NE(button, nullptr);
    QStringList runTime;
    button->onClick.subscribe([&] {
        runTime << "run time";
        EXPECT_EQ(harness.root()->property("calls").toList().size(), 1) << "the scene's listener ran first";
    });

    // Clicks are sent to the window, so the button's middle is first mapped to scene coordinates.
    const QPoint centre = button->mapToScene({button->width() / 2, button->height() / 2}).toPoint();
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(runTime, QStringList({"run time"}));
    EXPECT_EQ(harness.root()->property("calls").toList().size(), 1);
    EXPECT_EQ(harness.window().activeFocusItem(), harness.window().contentItem())
        << "a tapped button does not take the focus";

    // Removes the C++ subscriber alone: the next click leaves runTime at 1 while the scene's count
    // rises to 2.
    button->removeAllListeners();
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(runTime.size(), 1);
    EXPECT_EQ(harness.root()->property("calls").toList().size(), 2);

    button->setInteractable(false);
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(harness.root()->property("calls").toList().size(), 2);
}

TEST(Widgets, LooksKeepTheStateInCAndOfferTouchTargets) {
    QmlHarness harness;
    harness.load(buttonScene, "import Pneumora.Style");
    auto* slider = harness.find<SliderWidget>("Slider");
    auto* toggle = harness.find<ToggleWidget>("Toggle");
    auto* button = harness.find<ButtonWidget>("Save");
    const double touchTarget = harness.root()->property("touchTarget").toDouble();
    // A missing property would read as 0 and let the height checks below pass without testing
    // anything.
    ASSERT_GT(touchTarget, 0.0);
    EXPECT_GE(button->height(), touchTarget);
    EXPECT_GE(toggle->height(), touchTarget);
    EXPECT_GE(slider->height(), touchTarget);

    EXPECT_EQ(slider->value(), 6.0) << "a value set before its bounds is kept once they are in";
    auto* boundsFirst = harness.find<SliderWidget>("BoundsFirst");
    // The given 6 is clamped to the maximum of 4, and the scene's handler must not hear of it.
    EXPECT_EQ(boundsFirst->value(), 4.0);
    EXPECT_EQ(boundsFirst->property("notifications").toInt(), 0)
        << "the value a scene starts with is no change";

    QSignalSpy released(slider, &SliderWidget::released);
    // Two pixels inside the right edge, so the click still hits the slider. The exact value
    // depends on the look, hence the loose check against 9.
    const QPointF end = slider->mapToScene({slider->width() - 2, slider->height() / 2});
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, end.toPoint());
    EXPECT_GT(slider->value(), 9.0) << "a tap near the end moves the value there";
    EXPECT_EQ(released.count(), 1);

    QTest::mouseClick(&harness.window(), Qt::LeftButton, {},
                      toggle->mapToScene({toggle->width() / 4, toggle->height() / 2}).toPoint());
    EXPECT_TRUE(toggle->isOn());
    toggle->setIsOnWithoutNotify(false);
    // The tap has just turned the look on and the silent setter turns the state off; the run lets
    // pending updates finish before the look's checked property is read.
    harness.run();
    EXPECT_FALSE(toggle->childItems().first()->property("checked").toBool())
        << "the look shows the state set from code";
}

} // namespace
