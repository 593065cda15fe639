#pragma once

#include "StrokeMesh.h"

#include <vector>

namespace pneumora {

// Leaves out the points of a polyline that its neighbours' straight segment passes within `tolerance`
// of, keeping the first and the last point. A sweep samples about one point per pixel, and its flat
// stretches and straight slopes need none of them: every segment costs the rasteriser six thin
// triangles, so fewer points draw faster with no visible change at a tolerance well below a pixel.
void simplifyPolyline(std::vector<MeshPoint>& points, float tolerance);

} // namespace pneumora
