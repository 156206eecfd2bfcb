#include "engine/display/shapes.hpp"

#include "engine/engine.hpp"
#include "engine/math/polygon.hpp"

#include <algorithm>
#include <cmath>

namespace daybook {
namespace {

/// Appends a quarter of a circle, clockwise from `fromDegrees`.
void appendQuarter(Outline& outline, Vec2 center, double radius, double fromDegrees, bool withLastPoint) {
    const int steps = static_cast<int>(std::clamp(std::sqrt(std::abs(radius)) * 1.5, 3.0, 24.0));
    for (int step = 0; step < steps + withLastPoint; ++step)
        outline.push_back(center + Vec2{radius, 0}.rotated(fromDegrees + 90.0 * step / steps));
}

Outline roundedOutline(const Bounds& box, double radius) {
    radius = std::min({radius, box.width() / 2, box.height() / 2});
    const Vec2 inner{box.xMax - radius, box.yMax - radius};
    // Where a side has no straight stretch, one arc's last point would be the next one's first.
    const bool acrossWidth = inner.x > 0;
    const bool acrossHeight = inner.y > 0;
    Outline outline;
    appendQuarter(outline, inner, radius, 0, acrossWidth);
    appendQuarter(outline, {-inner.x, inner.y}, radius, 90, acrossHeight);
    appendQuarter(outline, -inner, radius, 180, acrossWidth);
    appendQuarter(outline, {inner.x, -inner.y}, radius, 270, acrossHeight);
    return outline;
}

} // namespace

void Shape::setImage(const File& file) {
    if (!isRemoved())
        fill = {{.image = engine().textures().load(file)}};
}

Transform Shape::toUv() const {
    const Vec2 extent = size().asVector() * fill.scale;
    if (extent.x == 0 || extent.y == 0)
        return {};
    return Transform::of(Vec2{0.5, 0.5} + fill.offset, 0, {1 / extent.x, 1 / extent.y});
}

void Shape::drawFilled(Canvas& canvas, std::span<const Vec2> outline, std::span<const int> triangles) const {
    if (fill.color.a > 0)
        canvas.polygon(outline, triangles, toUv(), fill);
    drawStroke(canvas, outline, true);
}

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
    if (cornerRadius > 0) {
        drawConvex(canvas, roundedOutline(box, cornerRadius));
        return;
    }
    Quad corners = cornersOf(box);
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        corners[corner] += cornerOffsets[corner];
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

Image::Image(Engine& engine, TexturePtr texture, std::optional<Size> size)
    : Rect(engine, size.value_or(texture->size())) {
    fill.image = std::move(texture);
}

Circle::Circle(Engine& engine, double ofRadius, Color color) : Shape(engine), radius(ofRadius) {
    fill.color = color;
}

void Circle::draw(Canvas& canvas) const {
    if (radius > 0)
        drawConvex(canvas, roundedOutline(*localBounds(), radius));
}

Polygon::Polygon(Engine& engine, std::vector<Vec2> outline, Color color)
    : Shape(engine), pOutline(std::move(outline)) {
    const Bounds given = pOutline.empty() ? Bounds{} : boundsOf(pOutline);
    for (Vec2& point : pOutline)
        point -= given.center();
    pBounds = Bounds::around({}, given.size());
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
    for (const Vec2 point : points)
        include(bounds, Bounds::around(point, {stroke.width, stroke.width}));
    return bounds;
}

} // namespace daybook
