/*
 * Turns shapes into outlines, triangles and strokes for the canvas. Each `draw` works around the
 * shape's own origin: curved shapes share one outline builder, whose fineness follows their size
 * on the screen, and convex outlines are cut into a fan on each draw, while a polygon keeps the
 * triangles made in its constructor. `drawFilled` then paints the inside through `toUv` and lays
 * the stroke over it. A rectangle with square corners skips the triangles and goes out as a single
 * quad. A removed shape gives up its textures and takes no new ones through `setImage`.
 */
#include "engine/display/shapes.hpp"

#include "engine/engine.hpp"
#include "engine/math/polygon.hpp"

#include <algorithm>
#include <cmath>

namespace daybook {
namespace {

/// Into how many straight pieces a quarter of a circle is cut, so that none of them shows on the screen.
int stepsFor(double radius, const Canvas& canvas, const Screen& screen) {
    const Transform& map = canvas.state.transform;
    // The larger of the two axis scales, so that a shape stretched in one direction is still
    // smooth along its longer side.
    const double zoom = std::max(std::hypot(map.a, map.b), std::hypot(map.c, map.d));
    // The gap between an arc and its chord shrinks with the square of the number of steps, so the
    // root of the radius in pixels keeps it even, at about a seventh of a pixel. A radius of 100
    // pixels gives 15 steps, one of 16 gives 6.
    const double steps = std::sqrt(radius * zoom * screen.pixelsPerUnit()) * 1.5;
    // The upper limit is applied before the cast, which keeps the value in the range of an int.
    // NaN fails the comparison and gives 3.
    return steps > 3 ? static_cast<int>(std::min(steps, 64.0)) : 3;
}

// Expects a box centred on the origin, since three of the arc centres are mirrored from the first.
Outline roundedOutline(const Bounds& box, double radius, int steps) {
    // A box of 100 by 40 with radius 30 gets 20, which makes its short sides half circles. A
    // circle's box leaves no straight side at all.
    radius = std::min({radius, box.width() / 2, box.height() / 2});
    Outline outline;
    // With 3 steps a quarter yields its points at 0, 30 and 60 degrees, and the one at 90 only if
    // `withLastPoint` adds a step.
    const auto appendQuarter = [&](Vec2 center, double fromDegrees, bool withLastPoint) {
        for (int step = 0; step < steps + withLastPoint; ++step)
            outline.push_back(center + Vec2{radius, 0}.rotated(fromDegrees + 90.0 * step / steps));
    };
    const Vec2 inner{box.xMax - radius, box.yMax - radius};
    // Where a side has no straight stretch, one arc's last point would be the next one's first.
    const bool acrossWidth = inner.x > 0;
    // For 100 by 40 with radius 20, `inner` is (30, 0): the first and third arcs keep their last
    // points, while the second and fourth end where the next begins.
    const bool acrossHeight = inner.y > 0;
    appendQuarter(inner, 0, acrossWidth);
    appendQuarter({-inner.x, inner.y}, 90, acrossHeight);
    appendQuarter(-inner, 180, acrossWidth);
    appendQuarter({inner.x, -inner.y}, 270, acrossHeight);
    return outline;
}

} // namespace

void Shape::setImage(const File& file) {
    // Tested here as well, so that no file is loaded for a removed shape.
    if (!isRemoved())
        setImage(engine().textures().load(file));
}

void Shape::setImage(TexturePtr image) {
    // The whole fill is assigned, so an earlier colour, scale and offset go back to their
    // defaults.
    if (!isRemoved())
        fill = {{.image = std::move(image)}};
}

// For a width of 200, x from -100 to 100 maps to 0 to 1. With a scale of 2 the extent is 400 and
// the same edges map to 0.25 and 0.75, the middle half of the image.
Transform Shape::toUv() const {
    const Vec2 extent = size().asVector() * fill.scale;
    // An empty extent would divide by zero below.
    if (extent.x == 0 || extent.y == 0)
        return {};
    return Transform::of(Vec2{0.5, 0.5} + fill.offset, 0, {1 / extent.x, 1 / extent.y});
}

void Shape::drawFilled(Canvas& canvas, std::span<const Vec2> outline, std::span<const int> triangles,
                       Rim rim) const {
    if (fill.color.a > 0)
        canvas.polygon(outline, triangles, toUv(), fill, rim);
    drawStroke(canvas, outline, true);
}

// Each triangle starts at point 0, which fills the outline correctly only because it is convex.
// Five points give (0,1,2), (0,2,3) and (0,3,4); fewer than three give none.
void Shape::drawConvex(Canvas& canvas, std::span<const Vec2> outline) const {
    std::vector<int> fan;
    for (int corner = 2; corner < std::ssize(outline); ++corner)
        fan.insert(fan.end(), {0, corner - 1, corner});
    drawFilled(canvas, outline, fan);
}

void Shape::drawStroke(Canvas& canvas, std::span<const Vec2> points, bool closed) const {
    if (stroke.width > 0 && stroke.color.a > 0)
        canvas.stroke(points, closed, stroke.width, {.image = stroke.image, .color = stroke.color});
}

void Shape::onRemove() {
    fill.image = fill.composite.image = stroke.image = nullptr;
}

Rect::Rect(Engine& engine, Size size, Color color) : Shape(engine), width(size.width), height(size.height) {
    fill.color = color;
}

void Rect::draw(Canvas& canvas) const {
    const Bounds box = *localBounds();
    // Corner offsets count only for square corners, as the rounded outline returns before they are
    // applied.
    if (cornerRadius > 0) {
        drawConvex(canvas,
                   roundedOutline(box, cornerRadius, stepsFor(cornerRadius, canvas, engine().screen())));
        return;
    }
    Quad corners = cornersOf(box);
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        corners[corner] += cornerOffsets[corner];
    // The image coordinates come from the unmoved box, so a shifted corner pulls the image along
    // with it.
    if (fill.color.a > 0)
        canvas.quad(corners, toUv()(box), fill);
    drawStroke(canvas, corners, true);
}

TouchArea::TouchArea(Engine& engine, Size size) : Rect(engine, size) {
    alpha = 0;
    hitTestable = true;
}

Image::Image(Engine& engine, const File& file, std::optional<Size> size)
    : Image(engine, engine.textures().load(file), size) {
    name = file.name;
}

// `value_or` evaluates its argument in either case, so the texture must not be null even when a
// size is given.
Image::Image(Engine& engine, TexturePtr texture, std::optional<Size> size)
    : Rect(engine, size.value_or(texture->size())) {
    fill.image = std::move(texture);
}

Circle::Circle(Engine& engine, double ofRadius, Color color) : Shape(engine), radius(ofRadius) {
    fill.color = color;
}

void Circle::draw(Canvas& canvas) const {
    if (radius > 0)
        drawConvex(canvas,
                   roundedOutline(*localBounds(), radius, stepsFor(radius, canvas, engine().screen())));
}

// The outline is copied, not moved, because `boundsOf` reads it in the same argument list, whose
// order of evaluation is not fixed.
Polygon::Polygon(Engine& engine, std::vector<Vec2> outline, Color color)
    : Polygon(engine, outline, boundsOf(outline), color) {}

Polygon::Polygon(Engine& engine, std::vector<Vec2> outline, const Bounds& frame, Color color)
    : Shape(engine), pOutline(std::move(outline)) {
    for (Vec2& point : pOutline)
        point -= frame.center();
    pBounds = Bounds::around({}, frame.size());
    // These are indices into `pOutline`, whose points must keep their order and number from here
    // on.
    pTriangles = triangulate(pOutline);
    fill.color = color;
}

bool Polygon::covers(Vec2 local) const {
    return pBounds.contains(local) && contains(pOutline, local);
}

Line::Line(Engine& engine, std::vector<Vec2> through, double width, Color color)
    : Shape(engine), points(std::move(through)) {
    stroke = {width, color};
}

std::optional<Bounds> Line::localBounds() const {
    std::optional<Bounds> bounds;
    // Half the stroke's width is added around each point: x from 0 to 100 with a width of 10 gives
    // -5 to 105. Without points there are no bounds.
    for (const Vec2 point : points)
        include(bounds, Bounds::around(point, {stroke.width, stroke.width}));
    return bounds;
}

} // namespace daybook
