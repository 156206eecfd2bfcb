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

/// A piece's vertices end with their first again; those of an outline never do.
std::span<const Vec2> ringOf(const Outline& vertices) {
    const bool isClosed = vertices.size() > 1 && vertices.front() == vertices.back();
    return std::span(vertices).first(vertices.size() - (isClosed ? 1 : 0));
}

/// A piece's vertices, about the middle of their bounds and closed.
std::shared_ptr<const Outline> pieceOf(const Outline& vertices) {
    const Vec2 middle = boundsOf(vertices).center();
    Outline piece;
    piece.reserve(vertices.size() + 1);
    for (const Vec2 vertex : vertices)
        piece.push_back(vertex - middle);
    piece.push_back(piece.front());
    return std::make_shared<const Outline>(std::move(piece));
}

} // namespace

/// A picture, and the outline cut out of it: its own or the one given, with the middle of its bounds moved to
/// the origin, then scaled.
struct Sliceable::Cutout {
    Cutout(Engine& engine, const File& picture, const SliceableOptions& options)
        : image(engine.textures().load(picture)) {
        Outline outline = options.vertices.empty() ? outlineOf(*image) : options.vertices;
        if (outline.empty())
            throw Error("There is nothing to cut out of {}", picture.name);
        vertices =
            std::make_shared<const Outline>(std::move(normalizePolygon(outline, options.polygonScale)));
    }

    TexturePtr image;
    std::shared_ptr<const Outline> vertices;
};

/// Drawn with fewer corners within the bounds of all of them. Two pieces that still touch meet without a
/// seam: the soft edge of each lies outside it, over the other.
Sliceable::Sliceable(Engine& engine, std::shared_ptr<const Outline> vertices)
    : Polygon(engine, simplified(ringOf(*vertices), kFinestOutline), boundsOf(*vertices)),
      pPolygonVertices(std::move(vertices)) {
    rim = Rim::Outside;
}

Sliceable::Sliceable(Engine& engine, const File& picture, const SliceableOptions& options)
    : Sliceable(engine, picture, Cutout(engine, picture, options), options.size) {}

/// The picture lies over the polygon's bounds, at its own size or at `size`.
Sliceable::Sliceable(Engine& engine, const File& picture, const Cutout& cutout, std::optional<Size> size)
    : Sliceable(engine, cutout.vertices) {
    pPicture = picture;
    name = picture.name;
    fill.image = cutout.image;
    layPicture(size.value_or(this->size()), {});
}

Sliceable::Sliceable(Engine& engine, const Sliceable& whole, const Outline& vertices)
    : Sliceable(engine, pieceOf(vertices)) {
    const Vec2 center = boundsOf(vertices).center();
    pPicture = whole.pPicture;
    name = whole.name;
    position = whole.toParent()(center);
    rotation = whole.rotation;
    scale = whole.scale;
    fill = whole.fill;
    layPicture(whole.originalSize(), whole.fill.offset * whole.originalSize().asVector() + center);
}

Sliceable::Sliceable(Engine& engine, const Sliceable& whole) : Sliceable(engine, whole.pPolygonVertices) {
    pPicture = whole.pPicture;
    name = whole.name;
    position = whole.toParent()(Vec2{});
    rotation = whole.rotation;
    scale = whole.scale;
    fill = whole.fill;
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
    return simplifyPolygon(*pPolygonVertices, kBodyCorners);
}

std::span<const Vec2> Sliceable::ring() const {
    return ringOf(*pPolygonVertices);
}

Ref<Sliceable> Sliceable::newPiece(const Outline& vertices) const {
    return parent()->add<Sliceable>(*this, vertices);
}

} // namespace daybook
