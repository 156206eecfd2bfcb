// Where the pictures and sounds of breakfast lie, and what its scenes are called.
#pragma once

#include "specialgames/common/gamenames.hpp"

namespace daybook::breakfast {

inline constexpr GameFolder kFolder{"breakfast"};

inline constexpr const char* kSliceFruitScene = "specialgames.breakfast.slicefruit";
inline constexpr const char* kMilkAndCerealsScene = "specialgames.breakfast.milkandcereals";
inline constexpr const char* kSetTheTableScene = "specialgames.breakfast.setthetable";

inline constexpr GameIdentity kGame{"breakfast", kSliceFruitScene};

} // namespace daybook::breakfast
