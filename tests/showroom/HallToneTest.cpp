#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QQuickView>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The same colour side by side: at the left as an unlit PrincipledMaterial, at the right as the hall's
// precomputed tone, both under the showroom's filmic tone mapping.
QString sceneFor(const QString& colour) {
    return QStringLiteral(R"(
import QtQuick
import QtQuick3D
import "file://%1/scenes/environments"
View3D {
    width: 200; height: 100
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: "black"
        tonemapMode: SceneEnvironment.TonemapModeFilmic
    }
    OrthographicCamera { z: 10 }
    Model {
        source: "#Rectangle"; x: -50; scale: Qt.vector3d(0.6, 0.6, 1)
        materials: [PrincipledMaterial { lighting: PrincipledMaterial.NoLighting; baseColor: "%2" }]
    }
    Model {
        source: "#Rectangle"; x: 50; scale: Qt.vector3d(0.6, 0.6, 1)
        materials: [HallTone { baseColor: "%2" }]
    }
}
)")
        .arg(QStringLiteral(PNEUMORA_CONTENT_DIR), colour);
}

int largestChannelGap(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST(HallTone, DrawsAsTheUnlitMaterialDoesUnderFilmicToneMapping) {
    // The hall's own colours, and the ends and a saturated colour, where a wrong curve shows first.
    const char* colours[] = {"#C9CED2", "#EEF0F2", "#E4E9ED", "#8FC9D1", "#AEB8C1",
                             "#D2D9DF", "#FFFFFF", "#101418", "#2FB8C6", "#C0392B"};
    for (const char* colour : colours) {
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        QTemporaryFile file(QDir::tempPath() + QStringLiteral("/halltone-XXXXXX.qml"));
        ASSERT_TRUE(file.open());
        file.write(sceneFor(QString::fromLatin1(colour)).toUtf8());
        file.close();
        view.setSource(QUrl::fromLocalFile(file.fileName()));
        ASSERT_EQ(view.status(), QQuickView::Ready) << colour;
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(50);
        const QImage picture = view.grabWindow();
        const QRgb unlit = picture.pixel(picture.width() / 4, picture.height() / 2);
        const QRgb tone = picture.pixel(picture.width() * 3 / 4, picture.height() / 2);
        EXPECT_LE(largestChannelGap(unlit, tone), 1)
            << colour << ": unlit " << qPrintable(QColor(unlit).name()) << ", tone "
            << qPrintable(QColor(tone).name());
        // Both halves are drawn, not the background.
        EXPECT_NE(unlit, picture.pixel(0, 0)) << colour;
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
