// An affine map of the plane: p -> (a p.x + c p.y, b p.x + d p.y) + offset.
#pragma once

#include "engine/math/vec2.hpp"

namespace daybook {

struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    Vec2 offset;

    /// Scales, then turns, then moves.
    static Transform of(Vec2 position, double rotation = 0, Vec2 scale = {1, 1});

    Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + offset.x, b * p.x + d * p.y + offset.y}; }
    /// The box around the mapped corners.
    Bounds operator()(const Bounds& box) const;
    /// Applies `first`, then this.
    Transform operator*(const Transform& first) const;
    /// Nothing when the map flattens the plane.
    std::optional<Transform> inverse() const;
};

} // namespace daybook
