/*
 * Opens popups through requests on the application's UI bus, works them by tap and touch, and
 * checks both the screen and the answer that comes back. Each test has its own fixture, which must
 * be started before it can ask for anything. Answers gather in one list over the whole test, so
 * the checks read either its last entry or its full content. Popups fade, so simulated time is
 * stepped between an action and a check on visibility.
 */
#include "AppDriver.h"
#include "EventBuses.h"
#include "Injector.h"
#include "PopupPanelManager.h"
#include "PopupRequest.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using pneumora::PopupRequest;
using pneumora::PopupType;

namespace {

// The application with its popup, and a requester waiting on the UI bus as the application's own do.
struct PopupJourney {
    support::AppDriver driver;
    // Held by pointer because the request needs the bus, which is reached through the application
    // that the driver starts.
    std::unique_ptr<PopupRequest> request;
    QList<PopupRequest::Answer> answers;

    // On failure the request stays null, so a test must assert this result before it calls ask().
    bool start() {
        if (!driver.start()) {
            return false;
        }
        request = std::make_unique<PopupRequest>(bus());
        return true;
    }
    // The request was built on the application's bus, so it goes before the application stops. At
    // this point the answer list its callback writes to still exists as well.
    ~PopupJourney() {
        request.reset();
        driver.stop();
    }
    pneumora::EventManager<pneumora::UIEventType>& bus() {
        return driver.application().runScope().get<pneumora::EventManager<pneumora::UIEventType>>();
    }
    // The callback captures the fixture, and the half second lets the popup appear before the test
    // looks at it.
    void ask(PopupType type) {
        request->Open(type, [this](PopupRequest::Answer answer) { answers << answer; });
        driver.stepSeconds(0.5);
    }
    // Also true while the popup fades out, so tests step time before they expect false.
    bool popupUp() { return driver.item(QStringLiteral("PopupPanel"))->isVisible(); }
    double popupOpacity() { return driver.item(QStringLiteral("PopupPanel"))->opacity(); }
};

TEST(PopupJourney, APopupIsConfirmedByATapAndCancelledByATouch) {
    PopupJourney journey;
    ASSERT_TRUE(journey.start());
    EXPECT_FALSE(journey.popupUp()) << "hidden from the start";

    journey.ask(PopupType::QUIT_SIMULATION_CONFIRM);
    ASSERT_TRUE(journey.popupUp());
    EXPECT_EQ(journey.driver.text(QStringLiteral("Title")), QStringLiteral("Leave the simulation?"));
    journey.driver.saveScreenshot(QStringLiteral("popup-quit"));
    ASSERT_TRUE(journey.driver.tap(QStringLiteral("ButtonOk")));
    // Comparing the whole list proves exactly one answer. It is checked before any further step,
    // so the answer must not wait for the fade-out to end.
    EXPECT_EQ(journey.answers, QList<PopupRequest::Answer>{PopupRequest::Answer::Ok});
    journey.driver.stepSeconds(0.5);
    EXPECT_FALSE(journey.popupUp());

    journey.ask(PopupType::DOWNLOAD_ERROR_RETRY_CANCEL);
    EXPECT_EQ(journey.driver.text(QStringLiteral("Title")), QStringLiteral("Download failed"));
    journey.driver.saveScreenshot(QStringLiteral("popup-download-error"));
    ASSERT_TRUE(journey.driver.touch(QStringLiteral("ButtonCancel")));
    journey.driver.stepSeconds(0.5);
    EXPECT_EQ(journey.answers.last(), PopupRequest::Answer::Cancel);
    EXPECT_FALSE(journey.popupUp());

    journey.ask(PopupType::FEATURE_NOT_AVAILABLE);
    ASSERT_TRUE(journey.driver.tapAt(QStringLiteral("ButtonBackgroundClose"), {40, 40}));
    journey.driver.stepSeconds(0.5);
    EXPECT_EQ(journey.answers.last(), PopupRequest::Answer::Closed) << "the background closes an info popup";
    EXPECT_FALSE(journey.popupUp());
}

// From the smallest to the largest window the box fits, its title is not cut and its buttons keep a
// touch target's height.
TEST(PopupJourney, ThePopupFitsFromSmallToLargeWindows) {
    PopupJourney journey;
    ASSERT_TRUE(journey.start());
    for (const QSize requested : {QSize(1280, 720), QSize(2560, 1440)}) {
        journey.driver.window().resize(requested);
        // The display server answers a resize later, in its own time (a busy machine takes a while): wait,
        // in real time, until the scene has the new size.
        QQuickItem* content = journey.driver.window().contentItem();
        // Waits for at least 150 × 20 ms = 3 s, and running out is not a failure.
        for (int wait = 0; wait < 150 && content->size() != QSizeF(requested); ++wait) {
            QTest::qWait(20);
            journey.driver.stepFrames(1);
        }
        journey.driver.stepFrames(2);
        journey.ask(PopupType::DOWNLOAD_ERROR_RETRY_CANCEL);
        // The display may not grant the size (a shared display, a smaller screen): measure against what
        // the scene has now.
        const QSize size = content->size().toSize();
        QQuickItem* box = journey.driver.item(QStringLiteral("pneumora-popup-container"));
        QQuickItem* title = journey.driver.item(QStringLiteral("Title"));
        QQuickItem* retry = journey.driver.item(QStringLiteral("ButtonOk"));
        ASSERT_TRUE(box && title && retry);
        // Mapped to scene coordinates so that the box can be compared with a rectangle that starts
        // at the window's origin.
        const QRectF boxInWindow = box->mapRectToScene(box->boundingRect());
        EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(boxInWindow)) << size.width();
        // The text's own width may not exceed the width its item has, or the title would be cut.
        EXPECT_LE(title->property("contentWidth").toDouble(), title->width()) << size.width();
        // The minimum scales with the window's height, less one pixel of tolerance: 112 - 1 = 111
        // at 1440 high, and 56 - 1 = 55 at 720.
        EXPECT_GE(retry->height(), 112.0 * size.height() / 1440.0 - 1) << size.width();
        journey.driver.saveScreenshot(QStringLiteral("popup-%1").arg(size.width()));
        // Closes the popup so that the next size starts without one.
        ASSERT_TRUE(journey.driver.tap(QStringLiteral("ButtonOk")));
        journey.driver.stepSeconds(0.5);
    }
}

TEST(PopupJourney, APopupReopenedDuringItsFadeOutStaysUp) {
    PopupJourney journey;
    ASSERT_TRUE(journey.start());
    journey.ask(PopupType::QUIT_SIMULATION_CONFIRM);
    ASSERT_TRUE(journey.driver.tap(QStringLiteral("ButtonOk")));
    // Short enough to land inside the fade-out. The two checks below prove that it did; otherwise
    // the test would only reopen a closed popup.
    journey.driver.stepSeconds(0.08);
    ASSERT_TRUE(journey.popupUp()) << "still fading out";
    EXPECT_LT(journey.popupOpacity(), 1.0);

    journey.ask(PopupType::QUIT_SIMULATION_CONFIRM);
    // Leaves time for any remainder of the first fade-out to take effect, which would hide the
    // popup or leave it partly transparent.
    journey.driver.stepSeconds(1.0);
    EXPECT_TRUE(journey.popupUp());
    EXPECT_DOUBLE_EQ(journey.popupOpacity(), 1.0);
    ASSERT_TRUE(journey.driver.tap(QStringLiteral("ButtonCancel"))) << "and still answers";
    EXPECT_EQ(journey.answers.last(), PopupRequest::Answer::Cancel);
}

// Every popup kind that code may ask for has its entry, and every element its buttons' actions name is
// in the popup it shows.
TEST(PopupJourney, EveryKindHasAnEntryWhoseActionsFindTheirElements) {
    PopupJourney journey;
    ASSERT_TRUE(journey.start());
    auto* manager = qobject_cast<pneumora::PopupPanelManager*>(
        journey.driver.item(QStringLiteral("PopupDocument"))
            ->findChild<QObject*>(QStringLiteral("PopupPanelManager")));
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->popupSettings, nullptr);
    // The loop covers the enum values 1 to 27, so its bound has to follow when a kind is added.
    for (int value = 1; value <= 27; ++value) {
        const auto type = static_cast<PopupType>(value);
        pneumora::UIPopupData* data = manager->popupSettings->Find(type);
        // Ends the test here because the entry is dereferenced below.
        ASSERT_NE(data, nullptr) << pneumora::popupTypeName(type).toStdString();
        EXPECT_NE(data->ContentTemplate, nullptr) << "its own body: " << value;
        journey.ask(type);
        EXPECT_EQ(journey.driver.text(QStringLiteral("Title")), data->Title) << value;
        for (const pneumora::UIButtonAction* action : std::as_const(data->ButtonActions)) {
            // Looked up only after the popup is shown, since the element must be visible as well
            // as present.
            QQuickItem* element = journey.driver.item(action->ButtonName);
            EXPECT_TRUE(element != nullptr && element->isVisible())
                << value << ": " << action->ButtonName.toStdString();
        }
        // Ends this kind's popup over the bus, so the loop needs no button that all kinds share.
        journey.bus().Publish(pneumora::UIEventType::CLOSE_POPUP_PANEL);
    }
}

// The consent popup closes only by its OK: its background is not wired, also after a popup whose
// background was.
TEST(PopupJourney, TheConsentReplacingAnotherPopupClosesOnlyByItsButton) {
    PopupJourney journey;
    ASSERT_TRUE(journey.start());
    journey.ask(PopupType::FEATURE_NOT_AVAILABLE);
    // A second requester with its own list, so that each answer can be traced to its request.
    // Declared after the fixture, it is destroyed before the application stops.
    PopupRequest consent(journey.bus());
    QList<PopupRequest::Answer> consentAnswers;
    consent.Open(PopupType::DATA_USAGE_CONSENT, [&](auto answer) { consentAnswers << answer; });
    journey.driver.stepSeconds(0.5);
    EXPECT_EQ(journey.answers, QList<PopupRequest::Answer>{PopupRequest::Answer::Closed})
        << "the replaced request ended as closed";
    journey.driver.saveScreenshot(QStringLiteral("popup-consent"));
    QQuickItem* privacy = journey.driver.item(QStringLiteral("ButtonPrivacy"));
    ASSERT_NE(privacy, nullptr);
    EXPECT_TRUE(privacy->isVisible());

    // The tap itself must succeed, yet the popup has to stay. The info popup shown before did
    // close by its background, so wiring left over from it would show here.
    ASSERT_TRUE(journey.driver.tapAt(QStringLiteral("ButtonBackgroundClose"), {40, 40}));
    journey.driver.stepSeconds(0.5);
    EXPECT_TRUE(journey.popupUp());
    ASSERT_TRUE(journey.driver.tap(QStringLiteral("ButtonOk")));
    journey.driver.stepSeconds(0.5);
    // A single Ok in the list also proves that the background tap sent no answer.
    EXPECT_EQ(consentAnswers, QList<PopupRequest::Answer>{PopupRequest::Answer::Ok});
    EXPECT_FALSE(journey.popupUp());
}

} // namespace
