// Rectangles, images, circles, polygons and lines. The origin of each, but for the line, is its centre.
#pragma once

#include "engine/display/displayobject.hpp"

namespace daybook {

/// An image in a fill is stretched over the shape's bounds, then scaled about their centre.
struct Fill : Paint {
    Vec2 scale{1, 1};
    /// The part of the image that lies at the centre, counted from the image's own centre in image sizes.
    Vec2 offset;
};

struct Stroke {
    double width = 0;
    Color color = kWhite;
    TexturePtr image;
};

class Shape : public DisplayObject {
public:
    Fill fill;
    Stroke stroke;

    /// Replaces the whole fill by a plain image.
    void setImage(const File& file);
    void setImage(TexturePtr image);

protected:
    using DisplayObject::DisplayObject;

    /// Maps the shape's coordinates into its fill's image.
    Transform toUv() const;
    void drawFilled(Canvas& canvas, std::span<const Vec2> outline, std::span<const int> triangles,
                    Rim rim = Rim::Across) const;
    void drawConvex(Canvas& canvas, std::span<const Vec2> outline) const;
    void drawStroke(Canvas& canvas, std::span<const Vec2> points, bool closed) const;
    void onRemove() override;
};

class Rect : public Shape {
public:
    Rect(Engine& engine, Size size, Color color = kWhite);

    double width;
    double height;
    double cornerRadius = 0;
    /// Moves the corners as drawn: top-left, bottom-left, bottom-right, top-right.
    Quad cornerOffsets;

    std::optional<Bounds> localBounds() const override { return Bounds::around({}, {width, height}); }

protected:
    void draw(Canvas& canvas) const override;
};

/// A rectangle that never shows and always takes touches.
class TouchArea : public Rect {
public:
    TouchArea(Engine& engine, Size size);
};

class Image : public Rect {
public:
    /// At the file's own size unless told. Throws when the file is missing or is no image.
    Image(Engine& engine, const File& file, std::optional<Size> size = {});
    Image(Engine& engine, TexturePtr texture, std::optional<Size> size = {});
};

class Circle : public Shape {
public:
    Circle(Engine& engine, double ofRadius, Color color = kWhite);

    double radius;

    std::optional<Bounds> localBounds() const override { return Bounds{-radius, -radius, radius, radius}; }

protected:
    void draw(Canvas& canvas) const override;
    bool covers(Vec2 local) const override { return local.length() <= radius; }
};

class Polygon : public Shape {
public:
    /// The outline may be concave. It is moved so that the centre of its bounds is the origin.
    Polygon(Engine& engine, std::vector<Vec2> outline, Color color = kWhite);
    /// The same within `frame`, which holds the outline: the centre of the frame becomes the origin, and the
    /// frame the polygon's bounds.
    Polygon(Engine& engine, std::vector<Vec2> outline, const Bounds& frame, Color color = kWhite);

    /// Where its soft edge lies.
    Rim rim = Rim::Across;

    const std::vector<Vec2>& outline() const { return pOutline; }
    std::optional<Bounds> localBounds() const override { return pBounds; }

protected:
    void draw(Canvas& canvas) const override { drawFilled(canvas, pOutline, pTriangles, rim); }
    bool covers(Vec2 local) const override;

private:
    std::vector<Vec2> pOutline;
    std::vector<int> pTriangles;
    Bounds pBounds;
};

/// Drawn with its `stroke`. It takes no touches.
class Line : public Shape {
public:
    Line(Engine& engine, std::vector<Vec2> through, double width = 1, Color color = kWhite);
    Line(Engine& engine, Vec2 from, Vec2 to, double width = 1, Color color = kWhite)
        : Line(engine, std::vector{from, to}, width, color) {}

    std::vector<Vec2> points;

    std::optional<Bounds> localBounds() const override;

protected:
    void draw(Canvas& canvas) const override { drawStroke(canvas, points, false); }
    bool isAnchored() const override { return false; }
    bool covers(Vec2) const override { return false; }
};

} // namespace daybook
