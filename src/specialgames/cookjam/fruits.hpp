// The three fruits that jam is made of: their pictures, outlines and colours.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/polygon.hpp"

#include <array>
#include <string>
#include <string_view>

namespace daybook::cookjam {

/// In the order of their bowls and labels.
inline constexpr std::array<const char*, 3> kFruitIds{"strawberry", "raspberry", "blueberry"};

struct FruitPicture {
    std::string file;
    Size size;
    /// The largest scale at which it is shown.
    double scaleFactor = 1;
};

/// For the fruit that falls as number `index`, from 0: each kind has seven pictures, which take turns.
FruitPicture fruitPicture(std::string_view fruitId, int index);

/// The outline of a fruit's picture in its pixels; empty for one that is to be traced.
Outline getPolygon(std::string_view fileName);

/// For the fruit that `id` names, or whose picture it is.
Color juiceColor(std::string_view id);

} // namespace daybook::cookjam
