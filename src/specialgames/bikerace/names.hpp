// Where the pictures and sounds of the bike race lie, and what its scene is called.
#pragma once

#include "specialgames/common/gamenames.hpp"

namespace daybook::bikerace {

inline constexpr GameFolder kFolder{"bikerace"};
inline constexpr GameIdentity kGame{"bikerace", "specialgames.bikerace.bikerace"};

} // namespace daybook::bikerace
