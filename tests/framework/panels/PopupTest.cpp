/*
 * Drives one popup document over the UI event bus and checks what the popup shows, which answer a
 * requester gets and when the panel hides. The scene's settings give each kind a title, buttons
 * and the events those buttons publish. Tests open a kind either by publishing a pooled message
 * themselves or through a PopupRequest, which also collects the answer. Because showing and hiding
 * are animated, the expectations depend on how long the harness has run: 400 ms is taken as enough
 * for a fade, and shorter runs look into the middle of one.
 */
#include "PanelFixture.h"
#include "PneumoraButtonGroup.h"
#include "PopupPanelManager.h"
#include "PopupRequest.h"

#include <QTest>
#include <gtest/gtest.h>

using pneumora::PopupPanelManager;
using pneumora::PopupRequest;
using pneumora::PopupType;
using pneumora::UIEventType;

namespace {

// A popup document with its manager and three kinds: a quit confirmation with a body and a background
// that closes it, a consent that only OK closes, and a help text without body that hides itself.
constexpr char popupScene[] = R"(
Item {
    width: 1280; height: 720
    UIElement {
        id: document
        objectName: "PopupDocument"
        anchors.fill: parent
        PopupPanel {
            objectName: "Popup"
            Column {
                width: parent.width
                UIElement {
                    name: "Header"; width: parent.width; height: 80
                    Text { objectName: "Title" }
                }
                UIElement {
                    name: "Content"; width: parent.width; height: childrenRect.height
                    property real topPadding
                }
                UIElement {
                    name: "Footer"; width: parent.width; height: 120
                    PneumoraButtonGroup { objectName: "FooterGroup"; anchors.fill: parent; value: -1 }
                }
            }
        }
        PopupPanelManager { objectName: "Manager"; uiDocument: document; popupSettings: settings }
    }
    PopupSettings {
        id: settings
        UIPopupData {
            popupType: 5; title: "Quit?"
            contentTemplate: Component { Text { objectName: "QuitBody"; text: "Leave the simulation?" } }
            buttons: [PopupButton { name: "ButtonOk"; text: "OK" }, PopupButton { name: "ButtonCancel"; text: "Cancel" }]
            buttonActions: [
                UIButtonAction { buttonName: "ButtonOk"; uiEventType: 46 },
                UIButtonAction { buttonName: "ButtonCancel"; uiEventType: 57 },
                UIButtonAction { buttonName: "ButtonBackgroundClose"; uiEventType: 22 }
            ]
        }
        UIPopupData {
            popupType: 24; title: "Consent"
            buttons: [PopupButton { name: "ButtonOk"; text: "OK" }]
            buttonActions: [UIButtonAction { buttonName: "ButtonOk"; uiEventType: 46 }]
        }
        UIPopupData { popupType: 14; title: "Help"; displayTime: 2; showHeader: false; flexHeight: false; height: 500 }
        UIPopupData { popupType: 5; title: "Second entry of a kind" }
    }
}
)";

struct PopupFixture : pneumora::test::PanelFixture {
    PopupPanelManager* manager = nullptr;
    pneumora::PopupPanel* popup = nullptr;

    // The scene has to be loaded before the lookups, which search by object name among the objects
    // it created.
    PopupFixture() {
        load(popupScene);
        manager = find<PopupPanelManager>("Manager");
        popup = find<pneumora::PopupPanel>("Popup");
    }
    // Publishes directly on the bus, so no requester waits for an answer. The short run lets the
    // scene take up the change before the caller looks, but leaves the fade still under way.
    void open(PopupType type) {
        auto message = pneumora::PopupEventMessage::GetPooled(type);
        ui().Publish(UIEventType::OPEN_POPUP_PANEL, message);
        run(16);
    }
    // Read as a dynamic property, because Qt keeps the C++ class behind the QML Text element
    // private.
    QString title() { return find<QQuickItem>("Title")->property("text").toString(); }
    // A real click at the middle of the named element.
    void click(const char* name) {
        QQuickItem* item = find<QQuickItem>(name);
        // A failed assertion returns from this helper only; the calling test carries on without
        // the click.
        ASSERT_NE(item, nullptr) << name;
        // The window takes clicks in scene coordinates, while the item knows its own. An unscaled
        // item of 300 by 80 whose corner lies at scene (100, 100) is clicked at (250, 140).
        const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, middle.toPoint());
        run(16);
    }
    // For places that are better given by position than by an element's middle, such as the
    // background beside the popup.
    void clickAt(QPoint point) {
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, point);
        run(16);
    }
};

TEST(PopupPanelManager, FillsThePopupFromTheFirstEntryOfItsKind) {
    PopupFixture fixture;
    ASSERT_NE(fixture.manager, nullptr);
    EXPECT_FALSE(fixture.manager->IsPanelDisplayed());
    fixture.open(PopupType::QUIT_SIMULATION_CONFIRM);
    EXPECT_TRUE(fixture.manager->IsPanelDisplayed());
    // Two entries have the type 5. This title rather than "Second entry of a kind" shows that the
    // earlier one was used.
    EXPECT_EQ(fixture.title(), "Quit?");
    auto* body = fixture.find<QQuickItem>("QuitBody");
    ASSERT_NE(body, nullptr);
    const QList<pneumora::PneumoraButton*> buttons = fixture.popup->ButtonsGroup()->Buttons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons.at(0)->name(), "ButtonOk");
    EXPECT_EQ(buttons.at(1)->text(), "Cancel");
    EXPECT_EQ(fixture.manager->ShownPopupType(), PopupType::QUIT_SIMULATION_CONFIRM);
}

TEST(PopupPanelManager, OkCancelAndBackgroundAnswerTheRequesterAndHide) {
    struct Case {
        const char* tap;
        PopupRequest::Answer answer;
    };
    const Case cases[] = {{"ButtonOk", PopupRequest::Answer::Ok},
                          {"ButtonCancel", PopupRequest::Answer::Cancel},
                          {"ButtonBackgroundClose", PopupRequest::Answer::Closed}};
    for (const Case& each : cases) {
        // A new scene for each tap, so neither a fading popup nor an answered request carries over
        // into the next case.
        PopupFixture fixture;
        // Declared after the fixture and so destroyed before it, while the bus it refers to still
        // exists.
        PopupRequest request(fixture.ui());
        QList<PopupRequest::Answer> answers;
        request.Open(PopupType::QUIT_SIMULATION_CONFIRM,
                     [&](PopupRequest::Answer answer) { answers << answer; });
        fixture.run(400);
        if (QLatin1String(each.tap) == QLatin1String("ButtonBackgroundClose")) {
            // Close to the window's corner, since the middle of the background can be covered by
            // the popup itself.
            fixture.clickAt({20, 20});
        } else {
            fixture.click(each.tap);
        }
        // Comparing the whole list also catches a requester that is answered twice.
        EXPECT_EQ(answers, QList<PopupRequest::Answer>{each.answer}) << each.tap;
        // The answer comes with the click, but the panel counts as displayed until its fade has
        // ended.
        fixture.run(400);
        EXPECT_FALSE(fixture.manager->IsPanelDisplayed()) << each.tap;
        EXPECT_FALSE(request.IsWaiting());
    }
}

// A request replacing an open popup ends the open one's request first, and takes its wiring away: the
// consent popup does not close on the background the quit popup had wired, and its OK answers only its
// own requester.
TEST(PopupPanelManager, AReplacingPopupEndsTheOpenRequestAndItsWiring) {
    PopupFixture fixture;
    PopupRequest quit(fixture.ui());
    PopupRequest consent(fixture.ui());
    QStringList answers;
    quit.Open(PopupType::QUIT_SIMULATION_CONFIRM,
              [&](auto answer) { answers << "quit:" + QString::number(int(answer)); });
    fixture.run(400);
    // Opened while the quit popup is still up, with no close in between; this is the replacement
    // under test.
    consent.Open(PopupType::DATA_USAGE_CONSENT,
                 [&](auto answer) { answers << "consent:" + QString::number(int(answer)); });
    fixture.run(400);
    // The number is the answer's enum value. The quit request receives 2 although nobody clicked
    // anything.
    EXPECT_EQ(answers, QStringList({"quit:2"}));
    EXPECT_EQ(fixture.title(), "Consent");

    // The same point closes the quit popup in the test above, so wiring left over from it would
    // close this one.
    fixture.clickAt({20, 20});
    fixture.run(400);
    EXPECT_TRUE(fixture.manager->IsPanelDisplayed()) << "the background is no longer wired";
    fixture.click("ButtonOk");
    // Both kinds have a ButtonOk that publishes 46. A quit request still listening would add a
    // third entry here.
    EXPECT_EQ(answers, QStringList({"quit:2", "consent:0"}));
}

TEST(PopupPanelManager, APopupWithoutBodyKeepsTheLastBodyAndHidesAfterItsTime) {
    PopupFixture fixture;
    fixture.open(PopupType::QUIT_SIMULATION_CONFIRM);
    // This entry has no contentTemplate, so the quit popup's body is left in place.
    fixture.open(PopupType::MAIN_VIEW_HELP);
    EXPECT_NE(fixture.find<QQuickItem>("QuitBody"), nullptr);
    EXPECT_EQ(fixture.title(), "Help") << "the title is set while the header is hidden";
    EXPECT_FALSE(fixture.popup->HeaderContainer()->isDisplayed());
    // With flexHeight false the entry's height of 500 applies, converted by the panel's own units.
    EXPECT_DOUBLE_EQ(fixture.popup->ContentContainer()->height(), fixture.popup->panelUnits(500));
    EXPECT_TRUE(fixture.manager->IsAutoHideRunning());
    // The entry's displayTime is 2 seconds. With the 16 ms from opening, this makes about 1916 ms,
    // just short of it; the next 600 ms pass the limit and leave some 500 ms for the fade.
    fixture.run(1900);
    EXPECT_TRUE(fixture.manager->IsPanelDisplayed());
    fixture.run(600);
    EXPECT_FALSE(fixture.manager->IsPanelDisplayed());
    EXPECT_FALSE(fixture.manager->IsAutoHideRunning());
}

TEST(PopupPanelManager, AKindWithoutEntryShowsNothingAndAClosedPopupClosesAgain) {
    PopupFixture fixture;
    // The settings hold no entry for this kind, so the open request has no effect. The close and
    // cancel events that follow then meet a popup that is not showing.
    fixture.open(PopupType::LOGIN_OFFLINE);
    EXPECT_FALSE(fixture.manager->IsPanelDisplayed());
    fixture.ui().Publish(UIEventType::CLOSE_POPUP_PANEL);
    fixture.ui().Publish(UIEventType::CLICK_POPUP_CANCEL_BUTTON);
    fixture.run(400);
    EXPECT_FALSE(fixture.manager->IsPanelDisplayed());
}

TEST(PopupPanelManager, APopupReopenedDuringItsFadeOutStaysUp) {
    PopupFixture fixture;
    fixture.open(PopupType::QUIT_SIMULATION_CONFIRM);
    fixture.run(400);
    fixture.click("ButtonOk");
    // Together with the click's own 16 ms this is about 96 ms into the fade-out.
    fixture.run(80);
    EXPECT_TRUE(fixture.manager->IsPanelDisplayed()) << "fading out";
    fixture.open(PopupType::QUIT_SIMULATION_CONFIRM);
    // Long enough for the interrupted fade-out to have ended, so a hide still pending would have
    // taken the panel down by now.
    fixture.run(800);
    EXPECT_TRUE(fixture.manager->IsPanelDisplayed());
    // Full opacity shows that the new fade-in ran to its end and did not stop at the value where
    // the fade-out was cut off.
    EXPECT_DOUBLE_EQ(fixture.popup->opacity(), 1.0);
}

// The mapping is static and needs no scene. An unknown name gives None instead of failing.
TEST(PopupPanelManager, NavigationEventNamesMapToTheirKinds) {
    EXPECT_EQ(PopupPanelManager::PopupTypeForGameEvent("ShowModeNotAvailableForSelectedScenario"),
              PopupType::MODE_NOT_AVAILABLE_FOR_SCENARIO);
    EXPECT_EQ(PopupPanelManager::PopupTypeForGameEvent("ShowFeatureNotAvailableMessage"),
              PopupType::FEATURE_NOT_AVAILABLE);
    EXPECT_EQ(PopupPanelManager::PopupTypeForGameEvent("Unknown"), PopupType::None);
}

} // namespace
