#include "InsetProjection.h"

#include <QVector4D>
#include <gtest/gtest.h>

namespace pneumora::room {
namespace {

// Where a scene point falls in a view of that size, in pixels from its top left.
QPointF pixelOf(const QMatrix4x4& viewProjection, const QVector3D& point, QSize size) {
    const QVector4D clip = viewProjection * QVector4D(point, 1.0F);
    return {(clip.x() / clip.w() + 1.0) / 2.0 * size.width(),
            (1.0 - clip.y() / clip.w()) / 2.0 * size.height()};
}

// A camera 5 m back from the origin, turned a little, looking along -z.
QMatrix4x4 viewOf(const QMatrix4x4& projection) {
    QMatrix4x4 pose;
    pose.translate(0.4F, 1.2F, 5.0F);
    pose.rotate(-7.5F, 1.0F, 0.0F, 0.0F);
    pose.rotate(-1.5F, 0.0F, 1.0F, 0.0F);
    return projection * pose.inverted();
}

TEST(InsetProjectionTest, ALensSpansItsFieldOfViewAcrossTheHeightOrTheWidth) {
    const float aspect = 16.0F / 9.0F;
    const QMatrix4x4 vertical = lensProjection({40.0F, false, 0.01F, 40.0F}, aspect);
    const QMatrix4x4 horizontal = lensProjection({40.0F, true, 0.01F, 40.0F}, aspect);
    const float half = std::tan(20.0F * 3.14159265F / 180.0F);
    // A point at the edge of the field of view, 2 m ahead, lands on the edge of the view.
    const QVector4D top = vertical * QVector4D(0.0F, 2.0F * half, -2.0F, 1.0F);
    EXPECT_NEAR(top.y() / top.w(), 1.0F, 1e-5F);
    const QVector4D side = horizontal * QVector4D(2.0F * half, 0.0F, -2.0F, 1.0F);
    EXPECT_NEAR(side.x() / side.w(), 1.0F, 1e-5F);
}

TEST(InsetProjectionTest, TheCroppedViewSeesInEachPixelWhatTheWholeViewSeesThere) {
    const QSize view(1920, 1080);
    const QMatrix4x4 projection = lensProjection({23.82513F, false, 0.01F, 40.0F}, 1920.0F / 1080.0F);
    const QMatrix4x4 whole = viewOf(projection);
    const QMatrix4x4 pose = projection.inverted() * whole;
    struct Case {
        QRect pixels;
        QVector3D point;
    };
    const Case cases[] = {
        {{1450, 320, 190, 110}, {0.9F, 1.15F, 0.1F}},
        {{0, 0, 1920, 1080}, {-0.3F, 0.6F, -1.0F}},
        {{10, 1000, 60, 80}, {-2.0F, -0.4F, 1.0F}},
        {{1001, 3, 7, 919}, {1.7F, 2.3F, -3.0F}},
    };
    for (const Case& test : cases) {
        const QMatrix4x4 cropped = croppedProjection(projection, test.pixels, view) * pose;
        const QPointF inWhole = pixelOf(whole, test.point, view) - QPointF(test.pixels.topLeft());
        const QPointF inCrop = pixelOf(cropped, test.point, test.pixels.size());
        EXPECT_NEAR(inCrop.x(), inWhole.x(), 1e-2) << test.pixels.x();
        EXPECT_NEAR(inCrop.y(), inWhole.y(), 1e-2) << test.pixels.x();
    }
}

TEST(InsetProjectionTest, TheCoveredPixelsHoldThePointsOnTheGridWithinTheView) {
    const QSize view(1920, 1080);
    const QMatrix4x4 whole = viewOf(lensProjection({23.82513F, false, 0.01F, 40.0F}, 1920.0F / 1080.0F));
    const std::vector<QVector3D> glass{
        {0.7F, 1.1F, 0.0F}, {1.1F, 1.1F, 0.0F}, {0.7F, 1.3F, 0.0F}, {1.1F, 1.3F, 0.0F}};
    for (const int grid : {1, 2, 10}) {
        const QRect covered = coveredPixels(glass, whole, view, grid);
        ASSERT_FALSE(covered.isEmpty()) << grid;
        EXPECT_EQ(covered.x() % grid, 0) << grid;
        EXPECT_EQ(covered.y() % grid, 0) << grid;
        EXPECT_EQ((covered.x() + covered.width()) % grid, 0) << grid;
        EXPECT_EQ((covered.y() + covered.height()) % grid, 0) << grid;
        for (const QVector3D& corner : glass) {
            const QPointF pixel = pixelOf(whole, corner, view);
            // A whole pixel to spare around each point.
            EXPECT_TRUE(QRectF(covered).adjusted(1, 1, -1, -1).contains(pixel)) << grid;
        }
    }
    // Reaching out of the view: cut at its edges. Behind the camera: nothing.
    const std::vector<QVector3D> wide{{-30.0F, 1.0F, 0.0F}, {30.0F, 1.2F, 0.0F}};
    const QRect cut = coveredPixels(wide, whole, view, 10);
    EXPECT_EQ(cut.left(), 0);
    EXPECT_EQ(cut.right(), 1919);
    EXPECT_TRUE(coveredPixels({{0.7F, 1.1F, 0.0F}, {0.7F, 1.1F, 9.0F}}, whole, view, 10).isEmpty());
    EXPECT_TRUE(coveredPixels(glass, whole, QSize(), 10).isEmpty());
}

} // namespace
} // namespace pneumora::room
