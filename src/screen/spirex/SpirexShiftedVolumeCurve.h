#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

namespace pneumora {

// A vertical curve whose caption reads "VOLUME11" in upper case is drawn differently: the samples below
// zero are left out, and from the first sample at which the volume turns from negative to non-negative
// the rest of the curve is drawn shifted left by that sample's horizontal value (in pixels), raised by
// that volume minus the lowest volume met so far, and with its sample indices moved back by the distance
// to the sample of that lowest volume. No caption of the shipped language tables reads so.
bool drawsShiftedVolumeCurve(const QString& verticalCaption);

struct SpirexCurveSegment {
    int index = 0; // the segment's sample index i (from sample i - 1 to i), which decides its limb colour
    QPointF from;
    QPointF to;
};

// The segments of that curve; `point` places a (horizontal, vertical) value in the graph's pixels.
std::vector<SpirexCurveSegment> shiftedVolumeSegments(const std::vector<float>& horizontal,
                                                      const std::vector<float>& vertical,
                                                      const std::function<QPointF(float, float)>& point);

} // namespace pneumora
