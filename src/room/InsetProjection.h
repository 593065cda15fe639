#pragma once

#include <QMatrix4x4>
#include <QRect>
#include <QSize>
#include <QVector3D>
#include <vector>

namespace pneumora::room {

// A perspective camera's lens, as the 3D view reads it from the camera.
struct PerspectiveLens {
    float fieldOfViewDegrees = 60.0F;
    bool horizontal = false; // the field of view spans the width, not the height
    float clipNear = 0.1F;
    float clipFar = 10000.0F;
};

// The projection the 3D view draws with through that lens, into a view of that width / height.
QMatrix4x4 lensProjection(const PerspectiveLens& lens, float aspect);

// The whole pixels of a view (`viewSize` in pixels) that the points, carried by `viewProjection` from
// scene space, fall in, with a pixel to spare on each side, the edges out to the next lines of a grid of
// `grid` pixels from the view's top left, and within the view. Empty when a point lies at or behind the
// camera, where no rectangle of the view holds it.
QRect coveredPixels(const std::vector<QVector3D>& scenePoints, const QMatrix4x4& viewProjection,
                    QSize viewSize, int grid = 1);

// The projection that draws `pixels` of a view of `viewSize`, drawn with `projection`, into a view of
// their own size: each of its pixels sees what the same pixel of the whole view sees.
QMatrix4x4 croppedProjection(const QMatrix4x4& projection, const QRect& pixels, QSize viewSize);

} // namespace pneumora::room
