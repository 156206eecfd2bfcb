#include "specialgames/common/sliceable.hpp"

#include "core/libs/geometry.hpp"
#include "engine/display/outline.hpp"
#include "engine/engine.hpp"

#include <algorithm>
#include <cmath>

namespace daybook {
namespace {

constexpr std::size_t kBodyCorners = 8;
// In content units, which are about pixels. An outline traced at a picture's pixels runs in steps finer than
// the fringe that smooths its edge once the picture is drawn smaller, and every corner costs triangles.
// Half a unit only shaves the faint rim of the picture.
constexpr double kFinestOutline = 0.5;

/// With a point every few units, so that an even stride through the points is an even stride around the rim.
Outline dotted(const Outline& outline) {
    constexpr double kSpacing = 2;
    Outline points;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const double steps = std::ceil(distance(from, to) / kSpacing);
        for (int step = 0; step < steps; ++step)
            points.push_back(lerp(from, to, step / steps));
    }
    return points;
}

Vec2 inSharesOf(Vec2 point, Size size) {
    return {point.x / size.width, point.y / size.height};
}

} // namespace

/// A picture, and an outline on it that is counted from the picture's middle.
struct Sliceable::Cutout {
    Cutout(Engine& engine, const File& picture, const SliceableOptions& options)
        : image(engine.textures().load(picture)),
          size(options.size.value_or(image->size() * options.polygonScale)),
          outline(options.vertices.empty() ? outlineOf(*image) : options.vertices) {
        if (outline.empty())
            throw Error("There is nothing to cut out of {}", picture.name);
        const Vec2 middle = options.vertices.empty() ? Vec2{} : image->size().center();
        for (Vec2& point : outline)
            point = (point - middle) * options.polygonScale;
        outline = simplified(outline, kFinestOutline);
    }

    TexturePtr image;
    Size size;
    Outline outline;
};

Sliceable::Sliceable(Engine& engine, const File& picture, const SliceableOptions& options)
    : Sliceable(engine, picture, Cutout(engine, picture, options)) {}

Sliceable::Sliceable(Engine& engine, const File& picture, const Cutout& cutout)
    : Polygon(engine, cutout.outline), pPicture(picture) {
    name = picture.name;
    fill.image = cutout.image;
    layPicture(cutout.size, boundsOf(cutout.outline).center());
}

Sliceable::Sliceable(Engine& engine, const Sliceable& whole, const Outline& vertices)
    : Polygon(engine, vertices), pPicture(whole.pPicture) {
    const Vec2 center = boundsOf(vertices).center();
    name = whole.name;
    position = whole.toParent()(center);
    rotation = whole.rotation;
    scale = whole.scale;
    fill = whole.fill;
    layPicture(whole.originalSize(), whole.fill.offset * whole.originalSize().asVector() + center);
}

void Sliceable::layPicture(Size drawn, Vec2 center) {
    fill.scale = inSharesOf(drawn.asVector(), size());
    fill.offset = inSharesOf(center, drawn);
}

Size Sliceable::originalSize() const {
    return {size().width * fill.scale.x, size().height * fill.scale.y};
}

void Sliceable::setPicture(const File& picture, Size drawn) {
    setImage(picture);
    pPicture = picture;
    layPicture(drawn, {});
}

void Sliceable::setPicture(const File& picture, TexturePtr image, Size drawn) {
    setImage(std::move(image));
    pPicture = picture;
    layPicture(drawn, {});
}

Outline Sliceable::bodyShape() const {
    return simplifyPolygon(dotted(outline()), kBodyCorners);
}

Ref<Sliceable> Sliceable::newPiece(const Outline& vertices) const {
    return parent()->add<Sliceable>(*this, vertices);
}

} // namespace daybook
