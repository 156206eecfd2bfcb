// What the things that the code draws have in common with each other and with the pictures.
#pragma once

#include "engine/math/color.hpp"

namespace daybook {

/// Of outlines and lettering.
inline constexpr Color kInk = Color::hex(0x4a3352);
inline constexpr Color kCream = Color::hex(0xfffaf0);

/// The scale of what is yet to spring up or has shrunk away.
inline constexpr double kVanished = 0.0001;

} // namespace daybook
