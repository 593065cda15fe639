/*
 * Holds the arithmetic for drawing part of a perspective view on its own: the full view's
 * projection, the pixel rectangle that scene points cover in it, and the projection cropped to
 * that rectangle. The functions keep no state, and each result feeds the next.
 */
#include "InsetProjection.h"

#include <QVector4D>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace pneumora::room {

QMatrix4x4 lensProjection(const PerspectiveLens& lens, float aspect) {
    const double fieldOfView = qDegreesToRadians(static_cast<double>(lens.fieldOfViewDegrees));
    // QMatrix4x4::perspective takes the vertical angle, so a horizontal one is converted: 90
    // degrees at aspect 2 gives 2 * atan(1 / 2), about 53.13 degrees.
    const double vertical = lens.horizontal
                                ? 2.0 * std::atan(std::tan(fieldOfView / 2.0) / static_cast<double>(aspect))
                                : fieldOfView;
    QMatrix4x4 projection;
    projection.perspective(static_cast<float>(qRadiansToDegrees(vertical)), aspect, lens.clipNear,
                           lens.clipFar);
    return projection;
}

QRect coveredPixels(const std::vector<QVector3D>& scenePoints, const QMatrix4x4& viewProjection,
                    QSize viewSize, int grid) {
    if (scenePoints.empty() || viewSize.isEmpty()) {
        return {};
    }
    double left = std::numeric_limits<double>::max();
    double top = left;
    double right = -left;
    double bottom = -left;
    for (const QVector3D& point : scenePoints) {
        const QVector4D clip = viewProjection * QVector4D(point, 1.0F);
        // Dividing by a w of zero or less would give no usable position on the view, so one such
        // point empties the result.
        if (clip.w() <= 0.0F) {
            return {};
        }
        // Normalised device coordinates have y up; the view's pixels count down from its top.
        const double x = (clip.x() / clip.w() + 1.0) / 2.0 * viewSize.width();
        const double y = (1.0 - clip.y() / clip.w()) / 2.0 * viewSize.height();
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    const double step = std::max(grid, 1);
    const auto down = [step](double value) {
        // The clamp keeps the value within int's range when a point close to the camera plane
        // lands far outside the view.
        return static_cast<int>(std::floor(std::clamp(value - 1.0, -1e6, 1e6) / step) * step);
    };
    const auto up = [step](double value) {
        return static_cast<int>(std::ceil(std::clamp(value + 1.0, -1e6, 1e6) / step) * step);
    };
    // QRect's second corner is inclusive, hence the - 1. On a grid of 10, x from 123.4 to 187.2
    // becomes 120 to 190, so columns 120 to 189, 70 wide.
    const QRect covered(QPoint(down(left), down(top)), QPoint(up(right) - 1, up(bottom) - 1));
    return covered.intersected(QRect(QPoint(0, 0), viewSize));
}

QMatrix4x4 croppedProjection(const QMatrix4x4& projection, const QRect& pixels, QSize viewSize) {
    if (pixels.isEmpty() || viewSize.isEmpty()) {
        return projection;
    }
    // The rectangle's edges in normalised device coordinates, stretched to the whole of them.
    const double width = viewSize.width();
    const double height = viewSize.height();
    const double left = 2.0 * pixels.x() / width - 1.0;
    // Uses x + width because QRect::right() is one pixel less.
    const double right = 2.0 * (pixels.x() + pixels.width()) / width - 1.0;
    const double top = 1.0 - 2.0 * pixels.y() / height;
    const double bottom = 1.0 - 2.0 * (pixels.y() + pixels.height()) / height;
    QMatrix4x4 crop;
    crop(0, 0) = static_cast<float>(2.0 / (right - left));
    // In a view 200 wide, pixels 100 to 150 span 0 to 0.5: the scale is 4 and the offset -1, so 0
    // goes to -1 and 0.5 to 1. The offset sits in the w column, so it survives the perspective
    // divide; depth is untouched.
    crop(0, 3) = static_cast<float>(-(right + left) / (right - left));
    crop(1, 1) = static_cast<float>(2.0 / (top - bottom));
    crop(1, 3) = static_cast<float>(-(top + bottom) / (top - bottom));
    return crop * projection;
}

} // namespace pneumora::room
