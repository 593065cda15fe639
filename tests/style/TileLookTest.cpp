#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

int channelDistance(const QColor& p, const QColor& q) {
    return std::max(
        {std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
}

// The pixels that differ from the other picture by more than a quarter of the picture's contrast against
// its backdrop: two smoothed edges may fade out at slightly different rates, while a gap, a missing
// corner or a piece in a wrong colour differs by about the whole contrast.
int differingPixels(const QImage& a, const QImage& b, const QColor& backdrop) {
    int contrast = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            contrast = std::max(contrast, channelDistance(b.pixelColor(x, y), backdrop));
        }
    }
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (channelDistance(a.pixelColor(x, y), b.pixelColor(x, y)) > contrast / 4) {
                ++count;
            }
        }
    }
    return count;
}

// The tiles draw as the rounded Rectangle they stand for, on a background of another colour: no
// gap, no piece drawn twice in a wrong colour, the corners round. Each case is the tile beside the
// Rectangle, at whole pixels.
TEST(Tiles, LookLikeTheRoundedRectangleTheyStandFor) {
    struct Case {
        const char* tile;
        const char* rectangle;
    };
    const Case cases[] = {
        {"RoundedTile { anchors.fill: parent; radius: 12; color: '#22324A' }",
         "Rectangle { anchors.fill: parent; radius: 12; color: '#22324A' }"},
        {"RoundedTile { anchors.fill: parent; radius: 40; color: '#2FB8C6' }",
         "Rectangle { anchors.fill: parent; radius: 40; color: '#2FB8C6' }"},
        // Faded, and in a colour that is itself seen through: the cross blends beside the corners.
        {"RoundedTile { anchors.fill: parent; radius: 12; color: '#2FB8C6'; opacity: 0.4; seeThrough: true }",
         "Rectangle { anchors.fill: parent; radius: 12; color: '#2FB8C6'; opacity: 0.4 }"},
        {"RoundedTile { anchors.fill: parent; radius: 20; color: '#802FB8C6' }",
         "Rectangle { anchors.fill: parent; radius: 20; color: '#802FB8C6' }"},
        {"RoundedTile { anchors.fill: parent; radius: 0; color: '#22324A' }",
         "Rectangle { anchors.fill: parent; color: '#22324A' }"},
        // The dials' ticks, turned: a pill and a plain bar.
        {"RoundedMark { x: 70; y: 20; width: 40; height: 80; radius: 20; rotation: 33; color: '#2FB8C6' }",
         "Rectangle { x: 70; y: 20; width: 40; height: 80; radius: 20; rotation: 33; antialiasing: true; "
         "color: '#2FB8C6' }"},
        {"RoundedMark { x: 75; y: 20; width: 30; height: 80; rotation: -61; color: '#F2C230' }",
         "Rectangle { x: 75; y: 20; width: 30; height: 80; rotation: -61; antialiasing: true; color: "
         "'#F2C230' "
         "}"},
        {"FramedTile { anchors.fill: parent; radius: 12; frameWidth: 2; color: '#141E2B'; frameColor: "
         "'#22324A' }",
         "Rectangle { anchors.fill: parent; radius: 12; color: '#141E2B'; border.width: 2; border.color: "
         "'#22324A' }"},
        {"FramedTile { anchors.fill: parent; radius: 24; frameWidth: 6; color: '#141E2B'; frameColor: "
         "'#F2C230' }",
         "Rectangle { anchors.fill: parent; radius: 24; color: '#141E2B'; border.width: 6; border.color: "
         "'#F2C230' }"},
        {"FramedTile { anchors.fill: parent; radius: 4; frameWidth: 8; color: '#141E2B'; frameColor: "
         "'#E5484D' }",
         "Rectangle { anchors.fill: parent; radius: 4; color: '#141E2B'; border.width: 8; border.color: "
         "'#E5484D' }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        const QByteArray body = QByteArray("import QtQuick\nimport Pneumora.Style\n") +
                                "Rectangle { width: 400; height: 200; color: '#0A1018'\n" +
                                "  Item { x: 10; y: 10; width: 180; height: 120; " + c.tile + " }\n" +
                                "  Item { x: 210; y: 10; width: 180; height: 120; " + c.rectangle + " }\n}";
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral(PNEUMORA_QML_DIR));
        QQmlComponent component(view.engine());
        component.setData(body, QUrl(QStringLiteral("file:///tiles/Tiles.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        view.setContent(component.url(), &component, component.create());
        view.resize(400, 200);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(50);
        const QImage shot = view.grabWindow();
        ASSERT_FALSE(shot.isNull());
        const QImage tile = shot.copy(0, 0, 200, 140);
        const QImage rectangle = shot.copy(200, 0, 200, 140);
        // A few antialiased corner pixels may round differently.
        EXPECT_LT(differingPixels(tile, rectangle, shot.pixelColor(5, 5)), 12);
        // And the picture is not empty: the fill shows in the middle.
        EXPECT_NE(tile.pixelColor(100, 70), shot.pixelColor(5, 5));
    }
}

} // namespace
