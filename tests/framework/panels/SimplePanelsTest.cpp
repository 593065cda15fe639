/*
 * Checks a cover panel that shows itself whenever its manager is enabled, and a consent body whose
 * button opens a page only while the body is attached. Each test builds its scene inline, and the
 * second puts its own function in place of the page opener to record the requested addresses.
 */
#include "SimplePanels.h"

#include "DataUsageConsentPopupContent.h"
#include "PanelFixture.h"
#include "PneumoraButton.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(HideEnvironmentPanelManager, ShowsTheCoverAtOnceOnEveryEnable) {
    pneumora::test::PanelFixture fixture;
    fixture.load(R"(
UIElement {
    id: document
    width: 1280; height: 720
    HideEnvironmentPanel { objectName: "Cover"; anchors.fill: parent; opacity: fade.value; PanelFade { id: fade } }
    HideEnvironmentPanelManager { objectName: "Manager"; uiDocument: document }
})");
    auto* manager = fixture.find<pneumora::HideEnvironmentPanelManager>("Manager");
    ASSERT_NE(manager, nullptr);
    // Checked before any frame is run by the test, so the cover must not wait for a fade or an
    // event.
    EXPECT_TRUE(manager->IsPanelDisplayed());
    // Hides the cover first, so that the later display can only come from enabling the manager
    // again.
    fixture.ui().Publish(pneumora::UIEventType::CLOSE_HIDE_ENVIRONMENT_PANEL);
    fixture.run(400);
    EXPECT_FALSE(manager->IsPanelDisplayed());
    manager->setEnabled(false);
    manager->setEnabled(true);
    EXPECT_TRUE(manager->IsPanelDisplayed());
    EXPECT_FALSE(manager->Panel()->hasClass("pneumora-panel-transition")) << "instantly";
}

// The consent body opens its two pages while it is in a window, once per click however often it was
// attached; a body without one of the buttons wires the other.
TEST(DataUsageConsentPopupContent, OpensEachPageOnceWhileAttached) {
    platform::test::QmlHarness harness;
    harness.load(R"(
Item {
    DataUsageConsentPopupContent {
        objectName: "Body"
        privacyPolicyUrl: "https://example.org/privacy"
        eulaUrl: "https://example.org/eula"
        PneumoraButton { objectName: "ButtonPrivacy"; text: "Privacy policy" }
    }
})",
                 "import Pneumora.Framework.Panels\n");
    auto* body = harness.find<pneumora::DataUsageConsentPopupContent>("Body");
    ASSERT_NE(body, nullptr);
    QList<QUrl> opened;
    body->openPage = [&opened](const QUrl& url) { opened << url; };
    ASSERT_NE(body->PrivacyButton(), nullptr);
    // The scene sets eulaUrl but has no button for it; the missing button must not stop the other
    // from being wired.
    EXPECT_EQ(body->EulaButton(), nullptr);

    QQuickItem* parent = body->parentItem();
    // This changes only the visual parent. The QObject parent stays, so the body lives on outside
    // the window.
    body->setParentItem(nullptr);
    body->setParentItem(parent);
    body->PrivacyButton()->clicked().raise();
    // One entry after attaching twice: a handler left over from the first attachment would have
    // opened the page a second time.
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://example.org/privacy")});

    body->setParentItem(nullptr);
    pneumora::PneumoraButton* privacy = harness.find<pneumora::PneumoraButton>("ButtonPrivacy");
    ASSERT_NE(privacy, nullptr);
    privacy->clicked().raise();
    EXPECT_EQ(opened.size(), 1) << "detached bodies open nothing";
    body->setParentItem(parent);
}

} // namespace
