#include "engine/render/mesh.hpp"

#include "engine/render/imagefile.hpp"

#include <algorithm>
#include <cmath>

namespace daybook {
namespace {

constexpr double kHalfFringe = 0.5;
constexpr double kShortestSegment = 1e-3;
// The cosine of the sharpest turn that is still mitred: a little more than a right angle.
constexpr double kSharpestMitre = -0.2;
constexpr int kRoundingSteps = 6;
// The fringe texture has this many texels a side, and its alpha rises evenly from the centre of the first to
// the centre of the last: under linear filtering, exactly as a fringe of triangles fades.
constexpr int kFringeTexels = 4;
constexpr double kFringeStart = 0.5 / kFringeTexels;
constexpr double kFringeLength = 1 - 2 * kFringeStart;

/// Points outwards on an outline that runs clockwise.
Vec2 normalOf(Vec2 from, Vec2 to) {
    return Vec2{to.y - from.y, from.x - to.x}.normalized();
}

/// Where a corner goes when the two edges that meet there each move by their normal.
Vec2 mitre(Vec2 before, Vec2 after) {
    return (before + after) / (1 + std::max(dot(before, after), kSharpestMitre));
}

void addQuad(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    mesh.insert(mesh.end(), {a, b, c, a, c, d});
}

/// A cut across a line: its centre, and the way to its edge for a width of 2.
struct Rib {
    Vec2 center;
    Vec2 across;
    double alpha = 1;
};

std::vector<Vec2> withoutRepeats(std::span<const Vec2> points, bool closed) {
    std::vector<Vec2> path;
    for (const Vec2 point : points)
        if (path.empty() || distance(path.back(), point) > kShortestSegment)
            path.push_back(point);
    if (closed && path.size() > 1 && distance(path.back(), path.front()) <= kShortestSegment)
        path.pop_back();
    return path;
}

void addCorner(std::vector<Rib>& ribs, Vec2 from, Vec2 corner, Vec2 to) {
    const Vec2 before = normalOf(from, corner);
    const Vec2 after = normalOf(corner, to);
    if (dot(before, after) >= kSharpestMitre) {
        ribs.push_back({corner, mitre(before, after)});
        return;
    }
    const double turn = degrees(std::atan2(cross(before, after), dot(before, after)));
    for (int step = 0; step <= kRoundingSteps; ++step)
        ribs.push_back({corner, before.rotated(turn * step / kRoundingSteps)});
}

std::vector<Rib> ribsOfLoop(const std::vector<Vec2>& path) {
    const std::size_t count = path.size();
    std::vector<Rib> ribs;
    for (std::size_t at = 0; at < count; ++at)
        addCorner(ribs, path[(at + count - 1) % count], path[at], path[(at + 1) % count]);
    ribs.push_back(ribs.front());
    return ribs;
}

/// The ends fade beyond the points, so that lines laid end to end show no seam.
std::vector<Rib> ribsOfLine(const std::vector<Vec2>& path) {
    const Vec2 first = normalOf(path[0], path[1]);
    const Vec2 last = normalOf(path[path.size() - 2], path.back());
    std::vector<Rib> ribs{{path.front() + first.rotated(-90) * kHalfFringe, first, 0}, {path.front(), first}};
    for (std::size_t at = 1; at + 1 < path.size(); ++at)
        addCorner(ribs, path[at - 1], path[at], path[at + 1]);
    ribs.insert(ribs.end(), {{path.back(), last}, {path.back() + last.rotated(90) * kHalfFringe, last, 0}});
    return ribs;
}

std::vector<Rib> ribsOf(std::span<const Vec2> points, bool closed) {
    const std::vector<Vec2> path = withoutRepeats(points, closed);
    if (path.size() < 2)
        return {};
    return closed ? ribsOfLoop(path) : ribsOfLine(path);
}

} // namespace

Mesh smoothFill(std::span<const Vertex> outline, std::span<const int> triangles, Rim rim) {
    const std::size_t count = outline.size();
    const auto point = [&](std::size_t at) { return outline[at % count].position; };
    double twiceArea = 0;
    double perimeter = 0;
    for (std::size_t at = 0; at < count; ++at) {
        twiceArea += cross(point(at), point(at + 1));
        perimeter += distance(point(at), point(at + 1));
    }
    if (twiceArea == 0)
        return {};

    // What is thinner than its own fringe grows fainter instead of thinner. A fringe outside the outline
    // takes nothing from it.
    const bool isOutside = rim == Rim::Outside;
    const double thickness = isOutside ? 0 : std::min(std::abs(twiceArea) / perimeter, 1.0);
    Mesh inner(outline.begin(), outline.end());
    Mesh outer = inner;
    for (std::size_t at = 0; at < count; ++at) {
        const Vec2 out =
            mitre(normalOf(point(at + count - 1), point(at)), normalOf(point(at), point(at + 1))) *
            std::copysign(kHalfFringe, twiceArea);
        inner[at].position -= out * thickness;
        inner[at].color.a = isOutside ? 1 : thickness;
        outer[at].position += isOutside ? out * 2 : out;
        outer[at].color.a = 0;
    }

    Mesh mesh;
    mesh.reserve(triangles.size() + 6 * count);
    for (const int index : triangles)
        mesh.push_back(inner.at(index));
    for (std::size_t at = 0; at < count; ++at)
        addQuad(mesh, inner[at], outer[at], outer[(at + 1) % count], inner[(at + 1) % count]);
    return mesh;
}

Mesh smoothStroke(std::span<const Vec2> points, bool closed, double width) {
    const std::vector<Rib> ribs = ribsOf(points, closed);
    const double core = std::max(width / 2 - kHalfFringe, 0.0);
    const double edge = core + 2 * kHalfFringe;
    const std::array offsets{-edge, -core, core, edge};
    const auto vertex = [&](const Rib& rib, double offset) -> Vertex {
        const double alpha = std::abs(offset) == edge ? 0 : rib.alpha * std::min(width, 1.0);
        return {rib.center + rib.across * offset, {0.5, 0.5 + offset / edge / 2}, kWhite.withAlpha(alpha)};
    };

    Mesh mesh;
    mesh.reserve(18 * ribs.size());
    for (std::size_t at = 1; at < ribs.size(); ++at)
        for (std::size_t lane = 1; lane < offsets.size(); ++lane)
            addQuad(mesh, vertex(ribs[at - 1], offsets[lane - 1]), vertex(ribs[at - 1], offsets[lane]),
                    vertex(ribs[at], offsets[lane]), vertex(ribs[at], offsets[lane - 1]));
    return mesh;
}

Mesh fringedStroke(std::span<const Vec2> points, bool closed, double width) {
    const std::vector<Rib> ribs = ribsOf(points, closed);
    const double edge = std::max(width / 2 - kHalfFringe, 0.0) + 2 * kHalfFringe;
    // How far into the fringe texture a point lies, `inwards` from an edge.
    const auto reach = [](double inwards) {
        return kFringeStart + kFringeLength * inwards / (2 * kHalfFringe);
    };
    const auto vertex = [&](const Rib& rib, double offset) -> Vertex {
        return {rib.center + rib.across * offset,
                {reach(edge + offset), reach(edge - offset)},
                kWhite.withAlpha(rib.alpha * std::min(width, 1.0))};
    };

    Mesh mesh;
    mesh.reserve(6 * ribs.size());
    for (std::size_t at = 1; at < ribs.size(); ++at)
        addQuad(mesh, vertex(ribs[at - 1], -edge), vertex(ribs[at - 1], edge), vertex(ribs[at], edge),
                vertex(ribs[at], -edge));
    return mesh;
}

Bitmap fringeBitmap() {
    Bitmap bitmap = blankBitmap({kFringeTexels, kFringeTexels});
    std::uint8_t* pixel = bitmap.pixels.data();
    for (int v = 0; v < kFringeTexels; ++v)
        for (int u = 0; u < kFringeTexels; ++u, pixel += 4) {
            std::fill_n(pixel, 3, 0xff);
            pixel[3] = static_cast<std::uint8_t>(std::lround(255.0 * u * v / std::pow(kFringeTexels - 1, 2)));
        }
    return bitmap;
}

} // namespace daybook
