// A polygon cut out of a picture, which can be cut again and again while the picture stays in place on it.
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "engine/math/polygon.hpp"

#include <memory>

namespace daybook {

struct SliceableOptions {
    /// In the picture's pixels. Traced from the picture unless given.
    Outline vertices;
    double polygonScale = 1;
    /// At which the whole picture is drawn over the outline's bounds: the size of those bounds unless told.
    std::optional<Size> size;
};

class Sliceable : public Polygon {
public:
    /// Throws an error that names a picture which is missing or clear.
    Sliceable(Engine& engine, const File& picture, const SliceableOptions& options = {});
    /// The part of `whole` inside `vertices`, which are in its coordinates, lying just where that part lies.
    Sliceable(Engine& engine, const Sliceable& whole, const Outline& vertices);
    /// A copy of `whole`, at its place, which shares its vertices.
    Sliceable(Engine& engine, const Sliceable& whole);

    File pPicture;
    /// Set on the pieces of a cut.
    bool pModified = false;
    /// The outline as it was made, about the middle of its bounds: cuts follow it, and its body is taken from
    /// it. A piece's ends with its first point again. It is drawn with fewer corners, where they would not
    /// show.
    std::shared_ptr<const Outline> pPolygonVertices;

    /// The size at which the whole picture is drawn.
    Size originalSize() const;
    /// Shows another picture, centred on it.
    void setPicture(const File& picture, Size size);
    /// The same, with the picture's pixels already at hand: they need not be read from its file.
    void setPicture(const File& picture, TexturePtr image, Size size);

    /// Eight of its vertices, at an even stride from the first, for its body.
    Outline bodyShape() const;
    /// Its vertices once round, without the closing copy of a piece's.
    std::span<const Vec2> ring() const;

    /// Puts a part of this beside it in its parent. A derived class makes one of its own kind.
    virtual Ref<Sliceable> newPiece(const Outline& vertices) const;

private:
    struct Cutout;
    Sliceable(Engine& engine, const File& picture, const Cutout& cutout, std::optional<Size> size);
    Sliceable(Engine& engine, std::shared_ptr<const Outline> vertices);

    /// `center` is the point of the picture, counted from its middle, that lies at the polygon's middle.
    void layPicture(Size size, Vec2 center);
};

} // namespace daybook
