// Where the pictures and sounds of "count sheep" lie, and what its scene is called.
#pragma once

#include "specialgames/common/gamenames.hpp"

namespace daybook::sheepcounting {

inline constexpr GameFolder kFolder{"sheepcounting"};
inline constexpr GameIdentity kGame{"sheepcounting", "specialgames.sheepcounting.sheepcounting"};

} // namespace daybook::sheepcounting
