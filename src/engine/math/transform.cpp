/*
 * Builds, chains, inverts and applies affine maps, with the matrix columns (a, b) and (c, d) as
 * the images of the x and y axes.
 */
#include "engine/math/transform.hpp"

#include <cmath>

namespace daybook {

Transform Transform::of(Vec2 position, double rotation, Vec2 scale) {
    if (rotation == 0)
        return {scale.x, 0, 0, scale.y, position};
    const double cos = std::cos(radians(rotation));
    const double sin = std::sin(radians(rotation));
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position};
}

Bounds Transform::operator()(const Bounds& box) const {
    // The absolute values add up each side's reach along an axis. A 4 by 2 box turned by 90
    // degrees has b = 1 and c = -1, so it becomes 2 wide and 4 high.
    const Size size{std::abs(a) * box.width() + std::abs(c) * box.height(),
                    std::abs(b) * box.width() + std::abs(d) * box.height()};
    return Bounds::around((*this)(box.center()), size);
}

Transform Transform::operator*(const Transform& first) const {
    return {a * first.a + c * first.b, b * first.a + d * first.b, a * first.c + c * first.d,
            b * first.c + d * first.d, (*this)(first.offset)};
}

std::optional<Transform> Transform::inverse() const {
    const double determinant = a * d - b * c;
    if (determinant == 0 || !std::isfinite(determinant))
        return std::nullopt;
    Transform result{d / determinant, -b / determinant, -c / determinant, a / determinant, {}};
    // The offset is still zero here, so the call applies the matrix alone. The result then takes
    // this map's offset back to the origin.
    result.offset = -result(offset);
    return result;
}

} // namespace daybook
