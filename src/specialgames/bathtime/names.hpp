// Where the pictures and sounds of bath time lie, and what its scene is called.
#pragma once

#include "specialgames/common/gamenames.hpp"

namespace daybook::bathtime {

inline constexpr GameFolder kFolder{"bathtime"};
inline constexpr GameIdentity kGame{"bathtime", "specialgames.bathtime.bathtime"};

} // namespace daybook::bathtime
