#include "PolylineSimplify.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pneumora {

namespace {

// The directions from a kept point that pass within the tolerance of every point left out since it,
// as an interval of angles around the first such point's direction, and how far the farthest lies.
class Cone {
public:
    void reset(MeshPoint apex) {
        apex_ = apex;
        open_ = true;
        farthest_ = 0.0F;
    }
    // Whether a segment from the apex to the point passes near every point left out and reaches past
    // the farthest of them (a loop that turns back must not lose its tip).
    bool admits(MeshPoint point, float tolerance) const {
        const float distance = distanceTo(point);
        if (distance <= tolerance) {
            return farthest_ <= tolerance;
        }
        if (distance < farthest_) {
            return false;
        }
        if (open_) {
            return true;
        }
        const float angle = relative(angleTo(point));
        return angle >= low_ && angle <= high_;
    }
    // Leaves the point out: the directions narrow to those that pass within the tolerance of it.
    void narrow(MeshPoint point, float tolerance) {
        const float distance = distanceTo(point);
        farthest_ = std::max(farthest_, distance);
        if (distance <= tolerance) {
            return;
        }
        const float spread = std::asin(tolerance / distance);
        if (open_) {
            open_ = false;
            reference_ = angleTo(point);
            low_ = -spread;
            high_ = spread;
            return;
        }
        const float angle = relative(angleTo(point));
        low_ = std::max(low_, angle - spread);
        high_ = std::min(high_, angle + spread);
    }

private:
    float distanceTo(MeshPoint point) const { return std::hypot(point.x - apex_.x, point.y - apex_.y); }
    float angleTo(MeshPoint point) const { return std::atan2(point.y - apex_.y, point.x - apex_.x); }
    // An angle as the difference to the reference direction, in (-pi, pi].
    float relative(float angle) const {
        constexpr auto pi = std::numbers::pi_v<float>;
        float difference = angle - reference_;
        while (difference > pi) {
            difference -= 2.0F * pi;
        }
        while (difference <= -pi) {
            difference += 2.0F * pi;
        }
        return difference;
    }

    MeshPoint apex_;
    bool open_ = true;
    float reference_ = 0.0F;
    float low_ = 0.0F;
    float high_ = 0.0F;
    float farthest_ = 0.0F;
};

} // namespace

void simplifyPolyline(std::vector<MeshPoint>& points, float tolerance) {
    if (tolerance <= 0.0F || points.size() < 3) {
        return;
    }
    Cone cone;
    std::size_t kept = 0; // points[0..kept] are the output so far; points[kept] is the cone's apex
    cone.reset(points[0]);
    // The point before `next` is left out while the segment from the apex to `next` covers it.
    for (std::size_t next = 2; next < points.size(); ++next) {
        const MeshPoint candidate = points[next - 1];
        cone.narrow(candidate, tolerance);
        if (!cone.admits(points[next], tolerance)) {
            points[++kept] = candidate;
            cone.reset(candidate);
        }
    }
    points[++kept] = points.back();
    points.resize(kept + 1);
}

} // namespace pneumora
