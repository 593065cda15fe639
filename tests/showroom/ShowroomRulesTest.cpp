#include "AnalyticsInfo.h"
#include "DeveloperFlyCamera.h"
#include "InfoPointTexts.h"
#include "SceneObject.h"
#include "SettingsStore.h"
#include "ShowroomLeftovers.h"
#include "ShowroomSpace.h"
#include "SmallShellPanels.h"
#include "mdlAspectUtility.h"
#include "mdlExploreCameraController.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using pneumora::mdlInfoPointsText;

TEST(InfoPointTable, RecordsBecomePagesSplitAtBreaks) {
    const QString table = QStringLiteral("Key,Title,Text\n"
                                         "a,Knob,\"Turn it, then press.<break><break>Second page\"\n"
                                         "b,Lamp,\n"
                                         "c,\"Ports \"\"in\"\" and out\",\"One\nline\"\n");
    const QList<mdlInfoPointsText> pages = pneumora::InfoPointTextsFromCsv(table);
    const QList<mdlInfoPointsText> expected{
        {1, 0, QStringLiteral("Knob"), QStringLiteral("Turn it, then press.")},
        {1, 1, QStringLiteral("Knob"), QStringLiteral("Second page")},
        {2, 0, QStringLiteral("Lamp"), QString()},
        {3, 0, QStringLiteral("Ports \"in\" and out"), QStringLiteral("One\nline")},
    };
    EXPECT_EQ(pages, expected);
}

// Every device's table has the seven parts, and the screen's text runs over three pages.
TEST(InfoPointTable, EachDeviceHasItsSevenParts) {
    for (const char* device : {"z9", "y7", "y6", "w8", "qk7", "n7k", "n7"}) {
        QFile file(
            QStringLiteral(PNEUMORA_CONTENT_DIR "/showroom/infopoints/%1.csv").arg(QLatin1String(device)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << device;
        const QList<mdlInfoPointsText> pages =
            pneumora::InfoPointTextsFromCsv(QString::fromUtf8(file.readAll()));
        int points = 0;
        int screenPages = 0;
        for (const mdlInfoPointsText& page : pages) {
            points = std::max(points, page.Id);
            screenPages += page.Id == 1 ? 1 : 0;
            EXPECT_FALSE(page.BodyText.trimmed().isEmpty()) << device << " " << page.Id;
        }
        EXPECT_EQ(points, 7) << device;
        EXPECT_EQ(screenPages, 3) << device;
    }
}

// A camera that looks 10 degrees up is not taken as pitched 350 degrees: the pitch read from the scene
// is wrapped first, then clamped.
TEST(ExploreCamera, PitchIsWrappedBeforeItIsClamped) {
    using pneumora::mdlExploreCameraController;
    EXPECT_FLOAT_EQ(
        mdlExploreCameraController::ClampAngle(pneumora::showroom::NormalizeAngle(350.0F), -45, 45), -10.0F);
    EXPECT_FLOAT_EQ(
        mdlExploreCameraController::ClampAngle(pneumora::showroom::NormalizeAngle(10.0F), -45, 45), 10.0F);
    EXPECT_FLOAT_EQ(mdlExploreCameraController::ClampAngle(400.0F, -45, 45), 40.0F);
    EXPECT_FLOAT_EQ(mdlExploreCameraController::ClampAngle(-60.0F, -45, 45), -45.0F);
}

// The critically damped glide never overshoots and arrives within 1e-5 at showroom coordinates.
TEST(ShowroomSmoothing, GlidesWithoutOvershootAndArrives) {
    QVector3D position(-3.9F, 1.15F, 5.0F);
    const QVector3D target(2.6F, 1.55F, 4.9F);
    QVector3D velocity;
    bool arrived = false;
    for (int frame = 0; frame < 600 && !arrived; ++frame) {
        position = pneumora::showroom::SmoothDamp(position, target, velocity, 0.2F, 1.0F / 60.0F);
        EXPECT_LE(position.x(), target.x() + 1e-6F);
        arrived = (position - target).lengthSquared() < 9.9999994e-11F;
    }
    EXPECT_TRUE(arrived);
    float angleVelocity = 0.0F;
    // The shorter way round: from 350 towards 10 degrees goes up through 360.
    const float angle = pneumora::showroom::SmoothDampAngle(350.0F, 10.0F, angleVelocity, 0.1F, 1.0F / 60.0F);
    EXPECT_GT(angle, 350.0F);
}

// With 8 pictures at speed 1 the busy picture steps every eighth of a second through all eight.
TEST(BusyPicture, StepsThroughEveryPicture) {
    QList<int> shown;
    for (int step = 0; step < 8; ++step) {
        shown.append(pneumora::SendBugReportPanelManager::SpriteIndex(8, 1.0F, step / 8.0 + 0.01));
    }
    EXPECT_EQ(shown, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(pneumora::SendBugReportPanelManager::SpriteIndex(8, 1.0F, 1.01), 0);
    EXPECT_EQ(pneumora::SendBugReportPanelManager::SpriteIndex(0, 1.0F, 1.0), -1);
}

// The consent record keeps its three keys: the id is made once, consent and opt-out as 1 or 0.
TEST(ConsentRecord, PersistsConsentAndMakesTheInstallationIdOnce) {
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("settings.json"));
    QString id;
    {
        platform::SettingsStore store(file);
        pneumora::AnalyticsInfo info(store);
        EXPECT_FALSE(info.UserGaveConsent());
        EXPECT_EQ(info.InstallationId().size(), 36);
        id = info.InstallationId();
        info.SetUserGaveConsent(true);
        EXPECT_TRUE(info.CanTrackUser());
        info.SetUserOptedOut(true);
        EXPECT_FALSE(info.CanTrackUser());
    }
    platform::SettingsStore store(file);
    EXPECT_EQ(store.getInt(QStringLiteral("Analytics_UserGaveConsent")), 1);
    EXPECT_EQ(store.getInt(QStringLiteral("Analytics_UserOptedOut")), 1);
    pneumora::AnalyticsInfo again(store);
    EXPECT_EQ(again.InstallationId(), id);
    EXPECT_TRUE(again.UserGaveConsent());
}

// 16:9 in other windows: bars above and below a 16:10 window, at the sides of a wider one, none at 16:9;
// a window narrower than high counts as turned to landscape.
TEST(Letterbox, KeepsSixteenByNineInAnyWindow) {
    using pneumora::mdlAspectUtility;
    const QRectF taller = mdlAspectUtility::Viewport(2560, 1600, 1.777778, true);
    EXPECT_NEAR(taller.height(), 0.9, 0.001);
    EXPECT_NEAR(taller.y(), 0.05, 0.001);
    const QRectF wider = mdlAspectUtility::Viewport(2400, 1080, 1.777778, true);
    EXPECT_NEAR(wider.width(), 0.8, 0.001);
    EXPECT_NEAR(wider.x(), 0.1, 0.001);
    EXPECT_EQ(mdlAspectUtility::Viewport(1920, 1080, 1.777778, true), QRectF(0, 0, 1, 1));
    EXPECT_EQ(mdlAspectUtility::Viewport(1080, 2400, 2400.0 / 1080.0, true), QRectF(0, 0, 1, 1));
}

} // namespace

namespace {

// The classic version picker: the chosen version's frame and mark show, and start is usable only with a
// version.
TEST(SoftwareVersionSelector, ShowsTheChosenVersionAndAllowsStartOnlyWithOne) {
    pneumora::mdlSoftwareVersionSelector picker;
    QObject twoFrame, twoMark, threeFrame, threeMark, start;
    picker.VersionTwoFrame = &twoFrame;
    picker.VersionTwoSelectedIndicator = &twoMark;
    picker.VersionThreeFrame = &threeFrame;
    picker.VersionThreeSelectedIndicator = &threeMark;
    picker.StartButton = &start;
    start.setProperty("enabled", true);
    using Version = pneumora::mdlVentilatorSoftwareVersion;
    const struct {
        Version version;
        bool two, three;
    } rows[] = {{Version::Two, true, false}, {Version::Three, false, true}, {Version::None, false, false}};
    for (const auto& row : rows) {
        picker.OnSelectSoftwareVersion(row.version);
        EXPECT_EQ(platform::SceneObject::of(&twoFrame)->isActive(), row.two);
        EXPECT_EQ(platform::SceneObject::of(&twoMark)->isActive(), row.two);
        EXPECT_EQ(platform::SceneObject::of(&threeFrame)->isActive(), row.three);
        EXPECT_EQ(platform::SceneObject::of(&threeMark)->isActive(), row.three);
        EXPECT_EQ(start.property("enabled").toBool(), row.two || row.three);
    }
}

TEST(DeveloperFlyCamera, ThePitchStaysWithinEightyDegrees) {
    EXPECT_FLOAT_EQ(pneumora::DeveloperFlyCamera::ClampPitch(95.0F), 80.0F);
    EXPECT_FLOAT_EQ(pneumora::DeveloperFlyCamera::ClampPitch(350.0F), -10.0F);
    EXPECT_FLOAT_EQ(pneumora::DeveloperFlyCamera::ClampPitch(-120.0F), -80.0F);
}

} // namespace
