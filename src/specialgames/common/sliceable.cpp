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

Vec2 inSharesOf(Vec2 point, Size size) {
    return {point.x / size.width, point.y / size.height};
}

} // namespace

/// A picture, and the outline cut out of it: its own or the one given, with the middle of its bounds moved to
/// the origin, then scaled and thinned.
struct Sliceable::Cutout {
    Cutout(Engine& engine, const File& picture, const SliceableOptions& options)
        : image(engine.textures().load(picture)),
          outline(options.vertices.empty() ? outlineOf(*image) : options.vertices) {
        if (outline.empty())
            throw Error("There is nothing to cut out of {}", picture.name);
        outline = simplified(normalizePolygon(outline, options.polygonScale), kFinestOutline);
    }

    TexturePtr image;
    Outline outline;
};

Sliceable::Sliceable(Engine& engine, const File& picture, const SliceableOptions& options)
    : Sliceable(engine, picture, Cutout(engine, picture, options), options.size) {}

/// The picture lies over the polygon's bounds, at its own size or at `size`.
Sliceable::Sliceable(Engine& engine, const File& picture, const Cutout& cutout, std::optional<Size> size)
    : Polygon(engine, cutout.outline), pPicture(picture), pPolygonVertices(outline()) {
    name = picture.name;
    fill.image = cutout.image;
    layPicture(size.value_or(this->size()), {});
}

Sliceable::Sliceable(Engine& engine, const Sliceable& whole, const Outline& vertices)
    : Polygon(engine, vertices), pPicture(whole.pPicture), pPolygonVertices(outline()) {
    pPolygonVertices.push_back(pPolygonVertices.front());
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
    return simplifyPolygon(pPolygonVertices, kBodyCorners);
}

Ref<Sliceable> Sliceable::newPiece(const Outline& vertices) const {
    return parent()->add<Sliceable>(*this, vertices);
}

} // namespace daybook
