// Where the pictures and sounds of "tidy up" lie, and what its scene is called.
#pragma once

#include "specialgames/common/gamenames.hpp"

namespace daybook::tidyup {

inline constexpr GameFolder kFolder{"tidyup"};
inline constexpr GameIdentity kGame{"tidyup", "specialgames.tidyup.tidyup"};

} // namespace daybook::tidyup
