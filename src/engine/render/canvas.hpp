// What display objects draw on. They draw in their own coordinates; `state` says where that is.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/transform.hpp"
#include "engine/render/texture.hpp"

#include <array>
#include <span>

namespace daybook {

enum class BlendMode { Normal, Add, Multiply, Screen };

/// Where the soft edge of a filled outline lies.
enum class Rim {
    /// Across the outline, half inside it.
    Across,
    /// Wholly outside it, so that shapes which meet along an edge show no seam between them.
    Outside,
};

/// A second image laid over the first, at the same texture coordinates. The first one's alpha is kept.
struct Composite {
    enum class Effect { Darken, Average, Multiply };

    TexturePtr image;
    Effect effect = Effect::Darken;
    double amount = 0;
};

struct Paint {
    /// Without an image the paint is its plain colour; with one the colour tints it.
    TexturePtr image;
    Color color = kWhite;
    Composite composite;
    /// Added to red, green and blue: -1 to 1.
    double brightness = 0;
};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color = kWhite;
};

/// Corners in the order top-left, bottom-left, bottom-right, top-right.
using Quad = std::array<Vec2, 4>;

constexpr Quad cornersOf(const Bounds& box) {
    return {{{box.xMin, box.yMin}, {box.xMin, box.yMax}, {box.xMax, box.yMax}, {box.xMax, box.yMin}}};
}

inline constexpr Bounds kWholeTexture{0, 0, 1, 1};

class Canvas {
public:
    struct State {
        /// To content coordinates.
        Transform transform;
        double alpha = 1;
        BlendMode blend = BlendMode::Normal;
    };

    virtual ~Canvas() = default;

    State state;

    /// Stretches the part `uv` of the paint's image over the corners.
    virtual void quad(const Quad& corners, const Bounds& uv, const Paint& paint) = 0;
    /// Fills an outline, given with its triangles, with a smooth edge. `toUv` maps points into the paint's
    /// image.
    virtual void polygon(std::span<const Vec2> outline, std::span<const int> triangles, const Transform& toUv,
                         const Paint& paint, Rim rim) = 0;
    /// A smooth line centred on the points. The paint's image, if any, spans its width.
    virtual void stroke(std::span<const Vec2> points, bool closed, double width, const Paint& paint) = 0;
    /// Every three vertices are a triangle; their colours tint the paint.
    virtual void triangles(std::span<const Vertex> vertices, const Paint& paint) = 0;

    /// Until it is popped, drawing shows only inside the unit square, which `placement` maps to the current
    /// coordinates, and there only where `image`, if any, is white and opaque. Masks nest.
    virtual void pushMask(const TexturePtr& image, const Transform& placement) = 0;
    virtual void popMask() = 0;
};

} // namespace daybook
