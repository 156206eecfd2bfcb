// Where the pictures and sounds of "feed the fish" lie, and what its scene is called.
#pragma once

#include "specialgames/common/gamenames.hpp"

namespace daybook::feedfishes {

inline constexpr GameFolder kFolder{"feedfishes"};
inline constexpr GameIdentity kGame{"fish", "specialgames.feedfishes.feedfishes"};

} // namespace daybook::feedfishes
