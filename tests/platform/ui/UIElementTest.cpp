/*
 * Checks UIElement from class lists and transitions through notifications, display, attributes,
 * lookup, clicks, geometry and scheduling to coordinate mapping. Most tests load a QML snippet
 * into a QmlHarness, fetch elements by objectName, act on them from C++ and then let harness.run()
 * pass time before they compare. The transition tests share one snippet through Fixture, where the
 * class "x-hidden" sets the target of a 300 ms fade and "x-transition" decides whether the value
 * moves or snaps. Tests that need no window work on a bare object instead.
 */
#include "UIElement.h"

#include "DocumentAttributes.h"
#include "ElementQuery.h"
#include "PointerOverUi.h"
#include "QmlHarness.h"
#include "SceneObject.h"
#include "TextElements.h"
#include "UIEvent.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using platform::UIElement;
using platform::UIEvent;
using platform::test::QmlHarness;

namespace {

// A panel whose look fades with the class "x-hidden": the usual shape of a document element.
constexpr char fadingPanel[] = R"(
Item {
    UIElement {
        objectName: "Outer"
        width: 400; height: 300
        UIElement {
            id: panel
            objectName: "Panel"
            width: 200; height: 100
            UITransition {
                objectName: "Fade"
                name: "opacity"
                duration: 300
                to: panel.classes.includes("x-hidden") ? 0 : 1
            }
        }
    }
}
)";

// Loads the fading panel and keeps pointers into it. The QML tree owned by the harness owns these
// objects, so a pointer is valid only until its element is deleted or the fixture ends.
struct Fixture {
    QmlHarness harness;
    UIElement* outer = nullptr;
    UIElement* panel = nullptr;
    QObject* fade = nullptr;

    Fixture() {
        harness.load(fadingPanel);
        outer = harness.find<UIElement>("Outer");
        panel = harness.find<UIElement>("Panel");
        fade = harness.find<QObject>("Fade");
    }
    // Reads the transition's current value: 1 when the panel is fully shown, 0 when hidden, in
    // between while it moves.
    double value() const { return fade->property("value").toDouble(); }
};

// The steps act on one element and build on each other, so expectedChanges is a running total and
// the order of the table matters. Repeating an add or removing a missing class leaves the total as
// it was.
TEST(UIElementClasses, NotifyOnlyOnARealChange) {
    UIElement element;
    QSignalSpy changes(&element, &UIElement::classesChanged);
    struct Step {
        std::function<void()> act;
        int expectedChanges;
        QStringList expectedClasses;
    };
    const Step steps[] = {
        {[&] { element.addClass("a"); }, 1, {"a"}},
        {[&] { element.addClass("a"); }, 1, {"a"}},
        {[&] { element.toggleClass("b"); }, 2, {"a", "b"}},
        {[&] { element.removeClass("missing"); }, 2, {"a", "b"}},
        {[&] { element.enableClass("a", false); }, 3, {"b"}},
        {[&] { element.toggleClass("b"); }, 4, {}},
        {[&] {
             // Starts from the empty list the step before left. The duplicate and the empty string
             // are dropped, and the whole replacement counts as one change, from 4 to 5.
             element.setClasses({"c", "c", ""});
         },
         5,
         {"c"}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(changes.count(), step.expectedChanges);
        EXPECT_EQ(element.classes(), step.expectedClasses);
    }
    EXPECT_TRUE(element.hasClass("c"));
    EXPECT_FALSE(element.hasClass("a"));
}

// One row of the table below: act runs at time zero, thenAct after millisecondsBetween, and the
// last two fields are compared once everything has had time to settle. transitionEnds counts the
// signals seen on the panel, so 0 means the value snapped or never moved.
struct TransitionCase {
    const char* name;
    std::function<void(UIElement&)> act;
    int millisecondsBetween;
    std::function<void(UIElement&)> thenAct;
    double valueAtEnd;
    int transitionEnds;
};

TEST(UIElementTransitions, MoveOnlyWhileATransitionClassIsOn) {
    const TransitionCase cases[] = {
        {"a change without a transition class snaps", [](UIElement& e) { e.addClass("x-hidden"); }, 0,
         [](UIElement&) {}, 0.0, 0},
        {"a transition class added after the change in the same call still animates",
         [](UIElement& e) {
             // The hidden class comes first on purpose. The one expected end shows that whether to
             // animate is settled after both calls, not at the moment the target changes.
             e.addClass("x-hidden");
             e.addClass("x-transition");
         },
         0, [](UIElement&) {}, 0.0, 1},
        {"removing the transition class mid-move snaps to the target without an end",
         [](UIElement& e) {
             // After 100 of the 300 ms the fade is still under way, so taking the class off has to
             // jump to 0 and must not report an end.
             e.addClass("x-transition");
             e.addClass("x-hidden");
         },
         100, [](UIElement& e) { e.removeClass("x-transition"); }, 0.0, 0},
        {"a class change without transition class mid-move snaps",
         [](UIElement& e) {
             e.addClass("x-transition");
             e.addClass("x-hidden");
         },
         100,
         [](UIElement& e) {
             // Here the target itself goes back from 0 to 1 in mid-move; without the transition
             // class the value is at 1 at once, again with no end.
             e.removeClass("x-transition");
             e.removeClass("x-hidden");
         },
         1.0, 0},
        {"hiding and showing again in one call moves nothing",
         [](UIElement& e) {
             // The target goes from 1 to 0 and back to 1 before a frame passes, so there is
             // nothing to move and no end to report. The panel test further down relies on the
             // same behaviour.
             e.addClass("x-transition");
             e.addClass("x-hidden");
             e.removeClass("x-hidden");
         },
         0, [](UIElement&) {}, 1.0, 0},
    };
    for (const TransitionCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new fixture for each case keeps classes and running fades from leaking into the next.
        // It is declared after the trace, so a warning reported by the harness destructor still
        // carries the case's name.
        Fixture fixture;
        QSignalSpy ends(fixture.panel, &UIElement::transitionEnded);
        testCase.act(*fixture.panel);
        // With 0 no time passes, but queued events and polishing are still handled before thenAct
        // runs.
        fixture.harness.run(testCase.millisecondsBetween);
        testCase.thenAct(*fixture.panel);
        // Twice the fade's length, so a late or second end would also be counted.
        fixture.harness.run(600);
        EXPECT_DOUBLE_EQ(fixture.value(), testCase.valueAtEnd);
        EXPECT_EQ(ends.count(), testCase.transitionEnds);
    }
}

// Follows one fade through its middle and past its end, and records who hears of the end and in
// what order.
TEST(UIElementTransitions, AMoveTakesItsDurationAndItsEndBubbles) {
    Fixture fixture;
    QStringList seen;
    QObject::connect(fixture.panel, &UIElement::transitionEnded, [&](UIEvent* event) {
        seen << QStringLiteral("panel:%1:%2").arg(event->target()->name(), event->name());
    });
    QObject::connect(fixture.outer, &UIElement::transitionEnded, [&](UIEvent* event) {
        seen << QStringLiteral("outer:%1").arg(event->target()->name());
    });
    fixture.panel->addClass("x-transition");
    fixture.panel->addClass("x-hidden");
    // Half of the 300 ms. The test asks only for a value strictly between 0 and 1, so it does not
    // depend on the easing curve.
    fixture.harness.run(150);
    EXPECT_GT(fixture.value(), 0.0);
    EXPECT_LT(fixture.value(), 1.0);
    EXPECT_TRUE(seen.isEmpty());
    // Brings the total to 450 ms, well past the end.
    fixture.harness.run(300);
    EXPECT_EQ(fixture.value(), 0.0);
    // The element that ended hears it first, then its parent. The event's target stays Panel while
    // it travels, and its name is the one given to the UITransition, "opacity".
    EXPECT_EQ(seen, QStringList({"panel:Panel:opacity", "outer:Panel"}));
}

// The handler deletes the sender in the middle of its own signal, so the code that emits and
// bubbles the end must not touch the element afterwards without checking that it still exists.
TEST(UIElementTransitions, AHandlerMayDeleteTheElementThatEnded) {
    Fixture fixture;
    // Becomes null when the element is destroyed, which makes it usable after the run;
    // fixture.panel would dangle by then.
    QPointer<UIElement> panel(fixture.panel);
    QObject::connect(fixture.panel, &UIElement::transitionEnded, [&](UIEvent* event) {
        if (event->target() == panel) {
            delete panel.data();
        }
    });
    fixture.panel->addClass("x-transition");
    fixture.panel->addClass("x-hidden");
    fixture.harness.run(400);
    EXPECT_TRUE(panel.isNull());
}

// The panel's own handler stops the event, so the outer element's signal must stay silent although
// the fade runs to its end.
TEST(UIElementTransitions, StopPropagationKeepsTheEndFromAncestors) {
    Fixture fixture;
    QObject::connect(fixture.panel, &UIElement::transitionEnded,
                     [](UIEvent* event) { event->stopPropagation(); });
    QSignalSpy outerEnds(fixture.outer, &UIElement::transitionEnded);
    fixture.panel->addClass("x-transition");
    fixture.panel->addClass("x-hidden");
    fixture.harness.run(400);
    EXPECT_EQ(outerEnds.count(), 0);
}

// A panel that shows and hides itself by classes, as the panels of the documents do: an animated hide
// keeps it displayed until its own transition has ended.
struct Panel {
    // The end handlers keep a pointer to this Panel, so it must stay in place, neither moved nor
    // destroyed, while a transition end is still awaited.
    UIElement& element;

    // The element is displayed at once, whether or not the fade plays. For an animated show, the
    // end handler merely takes the transition class off again.
    void show(bool instant) {
        prepare(instant, [this] { element.removeClass("x-transition"); });
        element.removeClass("x-hidden");
        element.setDisplay(UIElement::Display::Flex);
    }
    // An instant hide undisplays right away; an animated one leaves that to the end handler, so
    // the fade stays visible. Both add "x-hidden", which moves the fade's target to 0.
    void hide(bool instant) {
        if (instant) {
            element.removeClass("x-transition");
            element.setDisplay(UIElement::Display::None);
        } else {
            prepare(false, [this] {
                element.removeClass("x-transition");
                element.setDisplay(UIElement::Display::None);
            });
        }
        element.addClass("x-hidden");
    }
    // Arranges for onEnd to run when the element's own transition ends, at most once per call. An
    // instant change takes the transition class off and never calls onEnd, so the caller has to do
    // the final work itself.
    void prepare(bool instant, std::function<void()> onEnd) {
        if (instant) {
            element.removeClass("x-transition");
            return;
        }
        element.addClass("x-transition");
        // The element is also the context object, so the connection goes away with it.
        QObject::connect(
            &element, &UIElement::transitionEnded, &element,
            [this, onEnd](UIEvent* event) {
                if (event->target() == &element) {
                    onEnd();
                }
            },
            Qt::SingleShotConnection);
    }
};

// Plays the panel through hide and show in turn. The waits of 400 ms outlast the 300 ms fade,
// while the 150 ms wait stops halfway through it.
TEST(UIElementTransitions, APanelStaysDisplayedUntilItsHideEndsAndHideThenShowEndsShown) {
    Fixture fixture;
    Panel panel{*fixture.panel};
    // An instant hide gives the following show a real distance to fade, from 0 to 1.
    panel.hide(true);
    fixture.harness.run(16);
    EXPECT_FALSE(fixture.panel->isDisplayed());

    panel.show(false);
    EXPECT_TRUE(fixture.panel->isDisplayed()) << "displayed straight after show";
    fixture.harness.run(400);
    EXPECT_DOUBLE_EQ(fixture.value(), 1.0);
    EXPECT_FALSE(fixture.panel->hasClass("x-transition")) << "the show's end took the class off";

    panel.hide(false);
    fixture.harness.run(150);
    EXPECT_TRUE(fixture.panel->isDisplayed()) << "displayed while the hide plays";
    // 150 and 300 ms make 450, so the hide's end handler has run and set the display to None.
    fixture.harness.run(300);
    EXPECT_FALSE(fixture.panel->isDisplayed());

    panel.show(false);
    fixture.harness.run(400);
    // Both calls happen before a frame passes, so "x-hidden" goes on and off again and the fade's
    // target is back at 1. Nothing moves, no end arrives, and the hide's handler, which would
    // undisplay the panel, does not run.
    panel.hide(false);
    panel.show(false);
    fixture.harness.run(400);
    EXPECT_TRUE(fixture.panel->isDisplayed()) << "hide then show in one call ends shown";
    EXPECT_DOUBLE_EQ(fixture.value(), 1.0);
}

// The group's handler is written in QML and logs name, target and payload as one string; the
// button sends from C++.
TEST(UIElementNotifications, TravelUpUntilStoppedAndCarryTheirPayload) {
    QmlHarness harness;
    harness.load(R"(
UIElement {
    objectName: "Group"
    property var seen: []
    onNotified: (event) => seen.push(event.name + ":" + event.target.name + ":" + event.payload)
    UIElement { objectName: "Button" }
}
)");
    auto* group = harness.find<UIElement>("Group");
    auto* button = harness.find<UIElement>("Button");
    // The result tells whether the notification went all the way: true here, false once a handler
    // has stopped it.
    EXPECT_TRUE(button->sendNotification("change", 2));
    QObject::connect(button, &UIElement::notified, [](UIEvent* event) { event->stopPropagation(); });
    EXPECT_FALSE(button->sendNotification("change", 3));
    // The log still holds just the first entry, so the stopped notification with payload 3 never
    // reached the group.
    EXPECT_EQ(group->property("seen").toStringList(), QStringList({"change:Button:2"}));
}

// Panel units are pixels times the style's scale. 800 giving 400 means a starting scale of 0.5,
// and after the snippet sets 0.25 the same 800 gives 200.
TEST(UIElementUnits, PanelUnitsFollowTheStyleScale) {
    {
        QmlHarness harness;
        harness.load(R"(UIElement {})");
        auto* element = qobject_cast<UIElement*>(harness.root());
        EXPECT_DOUBLE_EQ(element->panelUnits(800), 400.0) << "the style's scale before any window sets it";
    }
    // The first harness is gone by now, closed in by its block, so this one starts with an engine
    // of its own.
    QmlHarness harness;
    harness.load(R"(UIElement { Component.onCompleted: Style.scale = 0.25 })", "import Pneumora.Style");
    EXPECT_DOUBLE_EQ(qobject_cast<UIElement*>(harness.root())->panelUnits(800), 200.0);
    // Created in C++ without a QML context, this element gives the number back unscaled.
    UIElement notFromQml;
    EXPECT_DOUBLE_EQ(notFromQml.panelUnits(800), 800.0);
}

// Uses a Column because its positioning shows whether an element still takes up room: the second
// element sits at y 50 below the first and moves to 0 when the first drops out.
TEST(UIElementDisplay, NoneLeavesLayoutAndInvisibleKeepsIt) {
    QmlHarness harness;
    harness.load(R"(
Column {
    UIElement { objectName: "First"; width: 100; height: 50 }
    UIElement { objectName: "Second"; width: 100; height: 50 }
}
)");
    auto* first = harness.find<UIElement>("First");
    auto* second = harness.find<UIElement>("Second");
    EXPECT_FALSE(first->isDisplayed()) << "an unset display counts as not displayed";
    EXPECT_TRUE(first->isVisible());

    first->setDisplay(UIElement::Display::Flex);
    EXPECT_TRUE(first->isDisplayed());

    first->setInvisible(true);
    // The column arranges its children when polished, so y is read only after a run.
    harness.run(16);
    EXPECT_EQ(second->y(), 50.0) << "an invisible element keeps its place";
    EXPECT_TRUE(first->isDisplayed());

    first->setDisplay(UIElement::Display::None);
    harness.run(16);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(second->y(), 0.0) << "an undisplayed element leaves the layout";

    // The scene object's active flag also sets visible; neither may undo the other.
    platform::SceneObject::setActive(first, false);
    platform::SceneObject::setActive(first, true);
    EXPECT_FALSE(first->isVisible()) << "activating does not display an undisplayed element";
    platform::SceneObject::setActive(first, false);
    first->setDisplay(UIElement::Display::Flex);
    EXPECT_FALSE(first->isVisible()) << "displaying does not show an inactive element";
    // Visible needs both conditions, active and displayed. Whichever is restored last brings the
    // element back.
    platform::SceneObject::setActive(first, true);
    EXPECT_TRUE(first->isVisible());
}

// Hyphenated names turn into property names by dropping each hyphen and raising the letter after
// it. The snippet's unknown attribute must pass without a QML warning, since the harness would
// fail the test for one.
TEST(UIElementAttributes, AppliedTogetherInTheirOrderWithCamelCaseNames) {
    EXPECT_EQ(platform::attributePropertyName("show-extra-icon"), "showExtraIcon");
    EXPECT_EQ(platform::attributePropertyName("text"), "text");

    QmlHarness harness;
    harness.load(R"(
Item {
    UIElement {
        objectName: "Element"
        attributes: ({ "display": "None", "pickable": false, "no-such-attribute": 1 })
    }
}
)");
    auto* element = harness.find<UIElement>("Element");
    EXPECT_EQ(element->display(), UIElement::Display::None) << "enumeration values are given by name";
    EXPECT_FALSE(element->isPickable());
}

// Records the order in which its properties are written.
class AttributeRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(int first READ zero WRITE setFirst)
    Q_PROPERTY(int second READ zero WRITE setSecond)
    Q_PROPERTY(int showExtraIcon READ zero WRITE setShowExtraIcon)

public:
    QStringList written;
    int zero() const { return 0; }
    // The setters ignore the value and note just their own name, because the test is about order.
    void setFirst(int) { written << "first"; }
    void setSecond(int) { written << "second"; }
    void setShowExtraIcon(int) { written << "showExtraIcon"; }
};

// A QVariantMap is sorted by key, so on its own it would give first, missing, second,
// show-extra-icon. The list passed in puts show-extra-icon and second ahead, and first follows as
// the one left over.
TEST(UIElementAttributes, TheTypesOrderComesFirstAndBadOnesAreSkipped) {
    AttributeRecorder recorder;
    const QVariantMap attributes{{"first", 1}, {"second", 2}, {"show-extra-icon", 3}, {"missing", 4}};
    const int written =
        platform::applyDocumentAttributes(recorder, attributes, {"show-extra-icon", "second"});
    EXPECT_EQ(recorder.written, QStringList({"showExtraIcon", "second", "first"}));
    // Counts the properties really written: three of four, as "missing" has no matching property.
    EXPECT_EQ(written, 3);
}

// The snippet holds two elements named Button, told apart by their classes, so a result shows
// which way the search went.
TEST(UIElementLookup, FirstMatchDepthFirstHiddenIncluded) {
    QmlHarness harness;
    harness.load(R"(
UIElement {
    objectName: "Root"
    UIElement {
        objectName: "Branch"
        display: UIElement.None
        UIElement { objectName: "Button"; classes: ["deep"] }
    }
    UIElement { objectName: "Button"; classes: ["shallow"] }
    Text { objectName: "Label" }
}
)");
    auto* root = qobject_cast<UIElement*>(harness.root());
    auto* byName = qobject_cast<UIElement*>(root->find("Button"));
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->hasClass("deep")) << "depth first reaches into the hidden branch first";
    // Empty name and type place no condition, so the class alone decides. Having the root as
    // parent proves it is the shallow button.
    auto* byClass = qobject_cast<UIElement*>(root->find({}, {}, "shallow"));
    ASSERT_NE(byClass, nullptr);
    EXPECT_EQ(byClass->parentItem(), root);
    // The type is given as a C++ class name, here that of a plain Text, so lookup is not limited
    // to UIElement.
    EXPECT_EQ(root->find({}, "QQuickText"), harness.find<QQuickItem>("Label"));
    // All given conditions must hold together: an item named Label exists, but it is of another
    // type.
    EXPECT_EQ(root->find("Label", "platform::UIElement"), nullptr);
    EXPECT_EQ(platform::findFirst<UIElement>(root, "Branch"), harness.find<UIElement>("Branch"));
    EXPECT_EQ(platform::findAll(root, {"Button", {}, {}}).size(), 2);
}

TEST(UIElementClicks, RunInOrderAndBubbleUnlessStopped) {
    QmlHarness harness;
    harness.load(R"(
UIElement {
    objectName: "Outer"
    width: 400; height: 400
    UIElement { objectName: "Inner"; width: 100; height: 100 }
}
)");
    auto* outer = harness.find<UIElement>("Outer");
    auto* inner = harness.find<UIElement>("Inner");
    QStringList calls;
    QObject::connect(inner, &UIElement::clicked, [&](UIEvent*) { calls << "inner 1"; });
    // The connection is kept so that the middle handler can be taken out later without disturbing
    // its neighbours.
    auto second = QObject::connect(inner, &UIElement::clicked, [&](UIEvent*) { calls << "inner 2"; });
    QObject::connect(inner, &UIElement::clicked, [&](UIEvent*) { calls << "inner 3"; });
    QObject::connect(outer, &UIElement::clicked,
                     [&](UIEvent* event) { calls << "outer from " + event->target()->name(); });

    // The point lies inside both elements. Inner is on top and becomes the target, and its three
    // handlers run before the click bubbles to Outer.
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(calls, QStringList({"inner 1", "inner 2", "inner 3", "outer from Inner"}));

    calls.clear();
    QObject::disconnect(second);
    // Connected last, so "inner 1" and "inner 3" have already run when it stops the click; what it
    // cuts off is the way to Outer.
    QObject::connect(inner, &UIElement::clicked, [](UIEvent* event) { event->stopPropagation(); });
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(calls, QStringList({"inner 1", "inner 3"}));

    calls.clear();
    // Outside the 100 by 100 Inner, so Outer is the target itself.
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(calls, QStringList({"outer from Outer"}));
}

// Panel covers Below completely and lies above it as the later sibling. A click that reaches Below
// must therefore have passed through the panel.
TEST(UIElementClicks, PickingOffAndInvisibleLetThePointerThrough) {
    QmlHarness harness;
    harness.load(R"(
Item {
    width: 400; height: 400
    UIElement { objectName: "Below"; width: 400; height: 400 }
    UIElement {
        objectName: "Panel"
        width: 400; height: 400
        pickable: false
        UIElement { objectName: "Child"; width: 100; height: 100 }
    }
}
)");
    auto* below = harness.find<UIElement>("Below");
    auto* panel = harness.find<UIElement>("Panel");
    auto* child = harness.find<UIElement>("Child");
    QSignalSpy belowClicks(below, &UIElement::clicked);
    QSignalSpy childClicks(child, &UIElement::clicked);
    QQuickItem* content = harness.window().contentItem();

    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(belowClicks.count(), 1) << "the empty part of a panel without picking lets the click through";
    EXPECT_TRUE(platform::isPointerOverUi(content, {300, 300})) << "the element below is UI";

    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(childClicks.count(), 1) << "children of a panel without picking still take clicks";
    // Unchanged: a click on Child bubbles to its parents, and Below is merely a sibling of the
    // panel.
    EXPECT_EQ(belowClicks.count(), 1);

    child->setInvisible(true);
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(childClicks.count(), 1) << "an invisible element takes no click";
    EXPECT_EQ(belowClicks.count(), 2);

    // Now neither Below nor the panel can be picked and Child does not reach this point, so
    // nothing there counts as UI.
    below->setPickable(false);
    EXPECT_FALSE(platform::isPointerOverUi(content, {300, 300}));
    EXPECT_EQ(panel->isPickable(), false);
}

// Size changes are gathered and told once, from the last reported geometry to the current one;
// here two calls become a single 10 to 30.
TEST(UIElementGeometry, OneNotificationAfterLayoutAndOneOnRequest) {
    QmlHarness harness;
    harness.load(R"(UIElement { objectName: "Element"; width: 10; height: 10 })");
    auto* element = qobject_cast<UIElement*>(harness.root());
    QSignalSpy changes(element, &UIElement::geometryChanged);
    element->setWidth(20);
    element->setWidth(30);
    EXPECT_EQ(changes.count(), 0) << "not inside the call that changed the size";
    harness.run();
    ASSERT_EQ(changes.count(), 1);
    // The first argument is the old rectangle, the second the new one. The intermediate width of
    // 20 appears in neither.
    EXPECT_EQ(changes.at(0).at(0).toRectF().width(), 10.0);
    EXPECT_EQ(changes.at(0).at(1).toRectF().width(), 30.0);

    element->setWidth(40);
    element->setWidth(30);
    harness.run();
    EXPECT_EQ(changes.count(), 1) << "back where it was: nothing to tell";

    // An explicit request signals straight away, without a run and without a change of size.
    element->sendGeometryChanged();
    EXPECT_EQ(changes.count(), 2);
}

// Time is counted across runs: after 1 ms the undelayed call has run, after 9 ms the 10 ms call is
// still waiting, and after 25 ms it has run too.
TEST(UIElementScheduler, NextTickAndDelaysRunOnTheAnimationClock) {
    QmlHarness harness;
    harness.load(R"(UIElement {})");
    auto* element = qobject_cast<UIElement*>(harness.root());
    QStringList calls;
    element->schedule([&] { calls << "next tick"; });
    element->schedule([&] { calls << "10 ms"; }, 10);
    EXPECT_TRUE(calls.isEmpty()) << "never inside the call";
    harness.run(1);
    EXPECT_EQ(calls, QStringList({"next tick"}));
    harness.run(8);
    EXPECT_EQ(calls, QStringList({"next tick"}));
    harness.run(16);
    EXPECT_EQ(calls, QStringList({"next tick", "10 ms"}));

    // A parentless element outside the window. Such elements are served as well, as the
    // self-deleting one below shows, so the silence here comes from the deletion.
    auto* owner = new UIElement;
    owner->schedule([&] { calls << "dead"; });
    delete owner;
    harness.run(16);
    EXPECT_EQ(calls.size(), 2) << "a call dies with its element";

    auto* selfDeleting = new UIElement;
    QPointer<UIElement> watch(selfDeleting);
    // The element disappears while its own call is running, so the scheduler must not rely on it
    // once the call returns.
    selfDeleting->schedule([selfDeleting] { delete selfDeleting; });
    harness.run(16);
    EXPECT_TRUE(watch.isNull()) << "a call may delete its own element";
}

// The button is listed once, under its own name; an inner text item of a control would add another
// entry to names. The nested Label shows that the search goes below direct children.
TEST(UIElementText, ListsShownTextsButNotTypedInput) {
    QmlHarness harness;
    harness.load(R"(
UIElement {
    Text { objectName: "Title"; text: "Title" }
    Button { objectName: "Save"; text: "Save" }
    TextField { objectName: "Name"; text: "typed" }
    UIElement { Label { objectName: "Hint"; text: "Hint" } }
}
)",
                 "import QtQuick.Controls");
    QStringList names;
    for (QQuickItem* item : platform::textElements(harness.root())) {
        names << item->objectName();
    }
    EXPECT_EQ(names, QStringList({"Title", "Save", "Hint"}));
}

// Leaf is at 5 + 100 and 5 + 200 from Root, through the plain Item in between. Root's own position
// and the outer offset of 1000 do not count, as coordinates start at Root's corner.
TEST(UIElementMapping, MapsToTheDocumentRoot) {
    QmlHarness harness;
    harness.load(R"(
Item {
    x: 1000
    UIElement {
        objectName: "Root"
        x: 10; y: 20
        Item { x: 5; y: 5; UIElement { objectName: "Leaf"; x: 100; y: 200; width: 50; height: 40 } }
    }
}
)");
    auto* leaf = harness.find<UIElement>("Leaf");
    EXPECT_EQ(leaf->documentRoot(), harness.find<UIElement>("Root"));
    EXPECT_EQ(leaf->mapToRoot({0, 0}), QPointF(105, 205));
    EXPECT_EQ(leaf->boundsInRoot(), QRectF(105, 205, 50, 40));
}

TEST(UIElementMapping, MapsAPointOfA3DSceneToTheRoot) {
    QmlHarness harness;
    harness.load(R"(
UIElement {
    objectName: "Root"
    width: 800; height: 600
    View3D {
        objectName: "View"
        x: 100; y: 50; width: 400; height: 400
        camera: camera
        PerspectiveCamera { id: camera; z: 10 }
    }
}
)",
                 "import QtQuick3D");
    auto* root = qobject_cast<UIElement*>(harness.root());
    auto* view = harness.find<QQuickItem>("View");
    // The view starts at 100, 50 and is 400 wide and high, so its middle is at 100 + 200 and 50 +
    // 200 in the root.
    const QPointF centre = root->sceneToRoot(view, QVector3D(0, 0, 0));
    EXPECT_NEAR(centre.x(), 300.0, 0.5) << "the origin, straight ahead, is in the middle of the view";
    EXPECT_NEAR(centre.y(), 250.0, 0.5);
    // The camera stands at z 10 and looks towards negative z, so z 20 is behind it. NaN marks a
    // point without a place on screen, and it needs isnan because NaN equals nothing, itself
    // included.
    EXPECT_TRUE(std::isnan(root->sceneToRoot(view, QVector3D(0, 0, 20)).x())) << "behind the camera";
    EXPECT_TRUE(std::isnan(root->sceneToRoot(root, QVector3D(0, 0, 0)).x())) << "not a 3D view";
}

} // namespace

#include "UIElementTest.moc"
