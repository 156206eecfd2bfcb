// Where the pictures and sounds of "brush your teeth" lie, and what its scene is called.
#pragma once

#include "specialgames/common/gamenames.hpp"

namespace daybook::brushteeth {

inline constexpr GameFolder kFolder{"brushteeth"};
inline constexpr GameIdentity kGame{"brushteeth", "specialgames.brushteeth.brushteeth"};

} // namespace daybook::brushteeth
