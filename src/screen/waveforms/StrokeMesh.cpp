/*
 * Builds one triangle list for lines, bands and filled shapes. Points gather in run_ until the
 * line breaks, ends or gives way to another; flushRun then thins them and emits the band and the
 * soft-edged ribbon. Triangles and quads bypass run_ and enter the buffers at once, so one added
 * while a line is open comes before that line's pending points in drawing order. Vertices carry
 * premultiplied colours.
 */
#include "StrokeMesh.h"

#include "PolylineSimplify.h"

#include <algorithm>
#include <cmath>

namespace pneumora {

namespace {

// Sharper joints than this are not mitred further, so a spike does not throw a long point.
constexpr float MinimumMiterCosine = 0.3F;
// Points closer than this to the previous one add nothing and would leave the direction undefined.
constexpr float SamePointDistance = 1e-3F;

struct Direction {
    float x = 1.0F;
    float y = 0.0F;
};

Direction directionOf(MeshPoint from, MeshPoint to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::hypot(dx, dy);
    // Coinciding points get the default direction, since dividing by a zero length would give NaN.
    if (length <= 0.0F) {
        return {};
    }
    return {dx / length, dy / length};
}

} // namespace

MeshColor MeshColor::withAlpha(float alpha) const {
    MeshColor color = *this;
    // Replaces the alpha rather than scaling it, and rounds to the nearest step: 0.16 becomes 41.
    color.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0F, 1.0F) * 255.0F + 0.5F);
    return color;
}

void StrokeMesh::clear() {
    vertices_.clear();
    indices_.clear();
    run_.clear();
}

void StrokeMesh::reserve(std::size_t vertices, std::size_t indices) {
    vertices_.reserve(vertices);
    indices_.reserve(indices);
}

void StrokeMesh::beginLine(float width, MeshColor color) {
    // Pending points must go out before the style changes, or they would be drawn with the new
    // width, colour and band.
    flushRun();
    lineWidth_ = width;
    lineColor_ = color;
    band_ = false;
}

void StrokeMesh::beginLineWithBand(float width, MeshColor color, float bandBaseY, MeshColor bandColor) {
    beginLine(width, color);
    // Set after beginLine, which turns the band off.
    band_ = true;
    bandBaseY_ = bandBaseY;
    bandColor_ = bandColor;
}

void StrokeMesh::addPoint(float x, float y) {
    // A NaN or infinite coordinate splits the line like an invalid sample, keeping it out of the
    // vertices.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        flushRun();
        return;
    }
    if (!run_.empty()) {
        const MeshPoint& last = run_.back();
        if (std::abs(last.x - x) < SamePointDistance && std::abs(last.y - y) < SamePointDistance) {
            return;
        }
    }
    run_.push_back({x, y});
}

void StrokeMesh::breakLine() {
    // Style and band stay in force, so points added next start a new piece of the same line;
    // endLine also turns the band off.
    flushRun();
}

void StrokeMesh::endLine() {
    flushRun();
    band_ = false;
}

// Uses the shared run and style: a line still open is flushed, and its width, colour and band are
// not restored afterwards.
void StrokeMesh::addSegment(MeshPoint from, MeshPoint to, float width, MeshColor color) {
    beginLine(width, color);
    addPoint(from.x, from.y);
    addPoint(to.x, to.y);
    endLine();
}

void StrokeMesh::addTriangle(MeshPoint a, MeshPoint b, MeshPoint c, MeshColor color) {
    const std::uint32_t first = addVertex(a.x, a.y, color);
    addVertex(b.x, b.y, color);
    addVertex(c.x, c.y, color);
    indices_.insert(indices_.end(), {first, first + 1, first + 2});
}

// Corners must follow the outline in order, because the quad is split along the diagonal from a to
// c.
void StrokeMesh::addQuad(MeshPoint a, MeshPoint b, MeshPoint c, MeshPoint d, MeshColor color) {
    const std::uint32_t first = addVertex(a.x, a.y, color);
    addVertex(b.x, b.y, color);
    addVertex(c.x, c.y, color);
    addVertex(d.x, d.y, color);
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void StrokeMesh::flushRun() {
    simplifyPolyline(run_, tolerance_);
    // A single point has no direction and draws nothing. The band goes first so that the line is
    // painted over it.
    if (run_.size() >= 2) {
        if (band_) {
            emitBand();
        }
        emitRibbon();
    }
    run_.clear();
}

// The band: one quad per segment from the line down (or up) to the base.
void StrokeMesh::emitBand() {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const MeshPoint& point : run_) {
        addVertex(point.x, point.y, bandColor_);
        addVertex(point.x, bandBaseY_, bandColor_);
    }
    for (std::uint32_t i = 0; i + 1 < run_.size(); ++i) {
        // Each point owns two vertices, the line's at an even offset and the base's after it;
        // three points give six vertices and two quads.
        const std::uint32_t at = first + 2 * i;
        indices_.insert(indices_.end(), {at, at + 1, at + 2, at + 1, at + 3, at + 2});
    }
}

// Four vertices per point across the line: outer left (clear), inner left, inner right, outer right
// (clear); three quads per segment join them.
void StrokeMesh::emitRibbon() {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const MeshColor clear = lineColor_.withAlpha(0.0F);
    const float halfWidth = lineWidth_ / 2.0F;
    const std::size_t count = run_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // At the first point the incoming direction is taken from the first segment, and at the
        // last the outgoing one from the last segment, so the ends are cut square. This needs at
        // least two points, which flushRun ensures.
        const Direction in = directionOf(run_[i == 0 ? 0 : i - 1], run_[i == 0 ? 1 : i]);
        const Direction out = directionOf(run_[i + 1 < count ? i : i - 1], run_[i + 1 < count ? i + 1 : i]);
        Direction along{in.x + out.x, in.y + out.y};
        const float length = std::hypot(along.x, along.y);
        // When the line doubles straight back the two directions cancel out, and the outgoing one
        // stands in.
        along = length > 1e-6F ? Direction{along.x / length, along.y / length} : out;
        // The mitre grows as the joint sharpens: the normal of the averaged direction, lengthened by the
        // inverse of the angle it makes with the segment's own normal.
        const float cosine = std::max(MinimumMiterCosine, along.x * out.x + along.y * out.y);
        // At a right-angled turn the cosine is about 0.71, so the offset grows to 1.41 half widths
        // and both segments keep their thickness. The lower limit of 0.3 caps it at 3.33.
        const float nx = -along.y / cosine;
        const float ny = along.x / cosine;
        const MeshPoint p = run_[i];
        const float core = halfWidth;
        // The fade lies outside the line's width: width 2 and feather 0.5 put the solid edge at 1
        // and the clear one at 1.5.
        const float edge = halfWidth + feather_;
        addVertex(p.x + nx * edge, p.y + ny * edge, clear);
        addVertex(p.x + nx * core, p.y + ny * core, lineColor_);
        addVertex(p.x - nx * core, p.y - ny * core, lineColor_);
        addVertex(p.x - nx * edge, p.y - ny * edge, clear);
    }
    for (std::uint32_t i = 0; i + 1 < count; ++i) {
        const std::uint32_t a = first + 4 * i;
        const std::uint32_t b = a + 4;
        // The strips are fade, core and fade. For the first segment the core joins vertices 1, 2,
        // 5 and 2, 6, 5 counted from first.
        for (std::uint32_t strip = 0; strip < 3; ++strip) {
            indices_.insert(indices_.end(),
                            {a + strip, a + strip + 1, b + strip, a + strip + 1, b + strip + 1, b + strip});
        }
    }
}

std::uint32_t StrokeMesh::addVertex(float x, float y, MeshColor color) {
    const float alpha = static_cast<float>(color.a) / 255.0F;
    const auto premultiply = [alpha](std::uint8_t channel) {
        // A channel of 200 at alpha 128 is stored as 100. Qt's vertex colour material blends
        // premultiplied colours, so unscaled channels would make the clear edges glow.
        return static_cast<std::uint8_t>(static_cast<float>(channel) * alpha + 0.5F);
    };
    vertices_.push_back({x, y, premultiply(color.r), premultiply(color.g), premultiply(color.b), color.a});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

} // namespace pneumora
