// Where the pictures and sounds of "make jam" lie, and what its scenes are called.
#pragma once

#include "specialgames/common/gamenames.hpp"

namespace daybook::cookjam {

inline constexpr GameFolder kFolder{"cookjam"};

inline constexpr const char* kCutFruitsScene = "specialgames.cookjam.cutfruits";
inline constexpr const char* kPreparePotScene = "specialgames.cookjam.preparepot";
inline constexpr const char* kFillBoteScene = "specialgames.cookjam.fillbote";

inline constexpr GameIdentity kGame{"cookjam", kCutFruitsScene};

} // namespace daybook::cookjam
