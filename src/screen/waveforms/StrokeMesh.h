#pragma once

#include <cstdint>
#include <vector>

namespace pneumora {

// A colour of the mesh, straight (not premultiplied) 8-bit channels.
struct MeshColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    MeshColor withAlpha(float alpha) const;
    friend bool operator==(const MeshColor&, const MeshColor&) = default;
};

// One vertex as the scene graph's coloured two-dimensional point lays it out: position, then the colour
// premultiplied by its alpha.
struct MeshVertex {
    float x;
    float y;
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;
};

struct MeshPoint {
    float x = 0.0F;
    float y = 0.0F;
};

// The triangles of everything a waveform, loop or maneuver graph draws, in the drawing's own pixels with
// y up. Lines are ribbons: a core of the line's width with a feather on both sides that fades to
// transparent, so they come out anti-aliased without multisampling; joints are mitred from the average
// of the neighbouring directions. Areas (the band under a curve, the trigger marks) are plain triangles.
// Everything lands in one vertex and one index list in drawing order, so one draw call paints it all.
//
// Clearing keeps the capacity: once a mesh has grown to its usual size, rebuilding it allocates nothing.
class StrokeMesh {
public:
    // Width of the fading edge, in the drawing's pixels; about one device pixel looks smooth.
    void setFeather(float width) { feather_ = width; }
    float feather() const { return feather_; }
    // How far, in the drawing's pixels, a line may pass from a point it leaves out: a run of samples
    // that lie on a straight line within this draws as one segment. Zero (the default) keeps every point.
    void setSimplifyTolerance(float distance) { tolerance_ = distance; }

    void clear();
    void reserve(std::size_t vertices, std::size_t indices);

    // A connected line through the points added until it ends; a break starts a new line with the same
    // look, no segment bridging the two. With a band, the area between the line and `bandBaseY` is
    // filled first in `bandColor`, so the line lies on top.
    void beginLine(float width, MeshColor color);
    void beginLineWithBand(float width, MeshColor color, float bandBaseY, MeshColor bandColor);
    void addPoint(float x, float y);
    void breakLine();
    void endLine();

    void addSegment(MeshPoint from, MeshPoint to, float width, MeshColor color);
    void addTriangle(MeshPoint a, MeshPoint b, MeshPoint c, MeshColor color);
    void addQuad(MeshPoint a, MeshPoint b, MeshPoint c, MeshPoint d, MeshColor color);

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    bool empty() const { return indices_.empty(); }

private:
    void flushRun();
    void simplifyRun();
    void emitBand();
    void emitRibbon();
    std::uint32_t addVertex(float x, float y, MeshColor color);

    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<MeshPoint> run_; // the points of the line being built, since its last break
    float feather_ = 1.0F;
    float tolerance_ = 0.0F;
    float lineWidth_ = 1.0F;
    MeshColor lineColor_;
    bool band_ = false;
    float bandBaseY_ = 0.0F;
    MeshColor bandColor_;
};

} // namespace pneumora
