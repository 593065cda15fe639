#include "PanelFixture.h"
#include "PneumoraButton.h"
#include "SafeAreaPanel.h"
#include "SimplePanels.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using pneumora::InfoPanel;
using pneumora::InfoPanelManager;
using pneumora::UIEventType;

namespace {

// An info panel that fades, with two actions on one button and one on a button the document lacks.
constexpr char infoScene[] = R"(
Item {
    width: 1280; height: 720
    UIElement {
        id: document
        objectName: "Document"
        anchors.fill: parent
        InfoPanel {
            objectName: "Panel"
            anchors.fill: parent
            opacity: fade.value
            PanelFade { id: fade }
            PneumoraButton { objectName: "ButtonClose"; x: 100; y: 100; width: 300; text: "Close" }
        }
        InfoPanelManager {
            objectName: "Manager"
            uiDocument: document
            buttonActions: [
                UIButtonAction { buttonName: "ButtonClose"; uiEventType: 117 },
                UIButtonAction { buttonName: "ButtonClose"; uiEventType: 22 },
                UIButtonAction { buttonName: "ButtonMissing"; uiEventType: 22 },
                UIButtonAction { buttonName: "ButtonClose" }
            ]
        }
    }
}
)";

struct InfoFixture : pneumora::test::PanelFixture {
    InfoPanel* panel = nullptr;
    InfoPanelManager* manager = nullptr;
    QStringList published;

    InfoFixture() {
        load(infoScene);
        panel = find<InfoPanel>("Panel");
        manager = find<InfoPanelManager>("Manager");
        ui().Subscribe(UIEventType::CLOSE_INFO_PANEL, this, &InfoFixture::noteClose);
        ui().Subscribe(UIEventType::CLOSE_POPUP_PANEL, this, &InfoFixture::notePopupClose);
    }
    ~InfoFixture() {
        ui().Unsubscribe(UIEventType::CLOSE_INFO_PANEL, this, &InfoFixture::noteClose);
        ui().Unsubscribe(UIEventType::CLOSE_POPUP_PANEL, this, &InfoFixture::notePopupClose);
    }
    void noteClose() { published << "117"; }
    void notePopupClose() { published << "22"; }

    void clickClose() {
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, QPoint(250, 120));
        run(16);
    }
};

TEST(PanelManager, StartsHiddenAndShowsAndHidesThroughItsEvents) {
    InfoFixture fixture;
    ASSERT_NE(fixture.panel, nullptr);
    EXPECT_FALSE(fixture.manager->IsPanelDisplayed()) << "hidden instantly when enabled";
    EXPECT_TRUE(fixture.panel->hasClass("pneumora-panel-hidden"));

    fixture.ui().Publish(UIEventType::OPEN_INFO_PANEL);
    EXPECT_TRUE(fixture.manager->IsPanelDisplayed());
    fixture.run(400);
    EXPECT_FALSE(fixture.panel->hasClass("pneumora-panel-transition")) << "the show's end took it off";

    fixture.ui().Publish(UIEventType::CLOSE_INFO_PANEL);
    fixture.run(100);
    EXPECT_TRUE(fixture.manager->IsPanelDisplayed()) << "displayed while the fade plays";
    fixture.run(300);
    EXPECT_FALSE(fixture.manager->IsPanelDisplayed());
    EXPECT_FALSE(fixture.panel->hasClass("pneumora-panel-transition"));
}

TEST(PanelManager, WiresEachActionOnceAcrossDisableAndEnableInListOrder) {
    InfoFixture fixture;
    EXPECT_EQ(fixture.manager->WiredActionCount(), 2) << "a missing button and an action without effect skip";
    fixture.manager->setEnabled(false);
    fixture.manager->setEnabled(true);
    EXPECT_EQ(fixture.manager->WiredActionCount(), 2);

    fixture.manager->ShowPanel(true);
    fixture.clickClose();
    EXPECT_EQ(fixture.published, QStringList({"117", "22"}));
}

// The orientation starts undetermined, so the first frame sees a change; an unchanged one sends nothing.
TEST(PanelManager, SeesTheScreenOrientationChangeOnlyInTheFrameOfTheChange) {
    InfoFixture fixture;
    EXPECT_TRUE(fixture.manager->ScreenOrientationChanged()) << "the first frame";
    QSignalSpy geometry(fixture.panel, &platform::UIElement::geometryChanged);
    fixture.run(32);
    EXPECT_FALSE(fixture.manager->ScreenOrientationChanged());
    EXPECT_EQ(geometry.count(), 0);
}

TEST(PanelManager, DisabledManagerLeavesItsButtonsUnwired) {
    InfoFixture fixture;
    fixture.manager->ShowPanel(true);
    fixture.manager->setEnabled(false);
    fixture.panel->Show(true);
    fixture.clickClose();
    EXPECT_TRUE(fixture.published.isEmpty());
}

// A show during a hide's fade cancels the hide: the panel stays up when the fade would have ended.
TEST(PanelManager, AShowDuringTheFadeOutStaysUp) {
    InfoFixture fixture;
    fixture.manager->ShowPanel();
    fixture.run(400);
    fixture.manager->HidePanel();
    fixture.run(100);
    fixture.manager->ShowPanel();
    fixture.run(600);
    EXPECT_TRUE(fixture.manager->IsPanelDisplayed());
    EXPECT_FALSE(fixture.panel->hasClass("pneumora-panel-hidden"));
    EXPECT_FALSE(fixture.panel->hasClass("pneumora-panel-transition"));
}

// A hide of a hidden panel has nothing to animate: it ends at once and leaves no pending end behind
// that would take down a later show.
TEST(PanelManager, AHideWithNothingToAnimateEndsAtOnce) {
    InfoFixture fixture;
    fixture.manager->HidePanel();
    fixture.run(16);
    EXPECT_FALSE(fixture.panel->hasClass("pneumora-panel-transition"));
    EXPECT_FALSE(fixture.panel->IsTransitioning());

    fixture.manager->ShowPanel();
    fixture.run(600);
    EXPECT_TRUE(fixture.manager->IsPanelDisplayed());
}

TEST(PanelBase, WithoutTransitionsAnAnimatedHideEndsAtTheNextTurn) {
    platform::test::QmlHarness harness;
    harness.load("PanelBase { objectName: \"Bare\"; width: 100; height: 100 }",
                 "import Pneumora.Framework.Panels\n");
    auto* panel = harness.find<pneumora::PanelBase>("Bare");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsDisplayed()) << "a display never set counts as not displayed";
    panel->Show(false);
    panel->Hide(false);
    EXPECT_TRUE(panel->IsDisplayed());
    harness.run(0);
    EXPECT_FALSE(panel->IsDisplayed());
    EXPECT_FALSE(panel->hasClass("pneumora-panel-transition"));
}

} // namespace

namespace {

// A full-screen surface on a second screen right of the first, whose desktop keeps a bar of 40 pixels at
// the bottom and one of 30 at the left: the screen-to-panel conversion goes through the desktop's
// coordinates, where the screen begins at (1920, 0) and the surface at the screen's origin.
TEST(SafeAreaPanel, InsetsOnAScreenAwayFromTheOriginAreTheDesktopsBars) {
    const QRect screen(1920, 0, 1920, 1080);
    const QRect available(1950, 0, 1890, 1040);
    const QRectF safeArea = pneumora::DesktopSafeArea(screen, available);
    EXPECT_EQ(safeArea, QRectF(30, 40, 1890, 1040)) << "screen pixels from the bottom left";
    const QPointF surfaceOrigin(1920, 0);
    const auto toPanel = [&](QPointF point) { return point + QPointF(screen.topLeft()) - surfaceOrigin; };
    EXPECT_EQ(pneumora::SafeAreaInsets(safeArea, screen.size(), toPanel), QMarginsF(30, 0, 0, 40));

    // A smaller window well inside the safe area needs no inset at all.
    const QPointF windowOrigin(2200, 200);
    const auto toWindow = [&](QPointF point) { return point + QPointF(screen.topLeft()) - windowOrigin; };
    EXPECT_EQ(pneumora::SafeAreaInsets(safeArea, screen.size(), toWindow), QMarginsF(0, 0, 0, 0));
    // A whole screen to windows gives none either.
    EXPECT_EQ(pneumora::SafeAreaInsets(pneumora::DesktopSafeArea(screen, screen), screen.size(), toPanel),
              QMarginsF(0, 0, 0, 0));
}

} // namespace
