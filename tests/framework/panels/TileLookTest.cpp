#include "QmlHarness.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The pixels that differ from the other picture by more than a rounding step in any channel.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > 8 || std::abs(p.green() - q.green()) > 8 ||
                std::abs(p.blue() - q.blue()) > 8) {
                ++count;
            }
        }
    }
    return count;
}

// The opaque tiles draw as the rounded Rectangle they stand for, on a background of another colour: no
// gap, no piece drawn twice in a wrong colour, the corners round. Each case is the tile beside the
// Rectangle, at whole pixels.
TEST(OpaqueTiles, LookLikeTheRoundedRectangleTheyStandFor) {
    struct Case {
        const char* tile;
        const char* rectangle;
    };
    const Case cases[] = {
        {"RoundedTile { anchors.fill: parent; radius: 12; color: '#22324A' }",
         "Rectangle { anchors.fill: parent; radius: 12; color: '#22324A' }"},
        {"RoundedTile { anchors.fill: parent; radius: 40; color: '#2FB8C6' }",
         "Rectangle { anchors.fill: parent; radius: 40; color: '#2FB8C6' }"},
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
        platform::test::QmlHarness qml;
        const QByteArray body = QByteArray("Rectangle { width: 400; height: 200; color: '#0A1018'\n") +
                                "  Item { x: 10; y: 10; width: 180; height: 120; " + c.tile + " }\n" +
                                "  Item { x: 210; y: 10; width: 180; height: 120; " + c.rectangle + " }\n}";
        QQuickItem* root = qml.load(body, "import Pneumora.Style\n");
        ASSERT_NE(root, nullptr);
        qml.window().resize(400, 200);
        qml.window().show();
        qml.run(50);
        const QImage shot = qml.window().grabWindow();
        ASSERT_FALSE(shot.isNull());
        const QImage tile = shot.copy(0, 0, 200, 140);
        const QImage rectangle = shot.copy(200, 0, 200, 140);
        // A few antialiased corner pixels may round differently.
        EXPECT_LT(differingPixels(tile, rectangle), 12);
        // And the picture is not empty: the fill shows in the middle.
        EXPECT_NE(tile.pixelColor(100, 70), shot.pixelColor(5, 5));
    }
}

} // namespace
