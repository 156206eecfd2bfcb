// Where the pictures and sounds of the kitchen lie, and what its scenes are called.
#pragma once

#include "specialgames/common/gamenames.hpp"

namespace daybook::kitchen {

inline constexpr GameFolder kFolder{"deredadovevi"};

inline constexpr const char* kKitchenScene = "specialgames.deredadovevi.kitchen";
inline constexpr const char* kBoilScene = "specialgames.deredadovevi.boil";
inline constexpr const char* kFryScene = "specialgames.deredadovevi.fry";
inline constexpr const char* kGrillScene = "specialgames.deredadovevi.grill";
inline constexpr const char* kMicrowaveScene = "specialgames.deredadovevi.microwave";
inline constexpr const char* kCutScene = "specialgames.deredadovevi.cut";
inline constexpr const char* kMixScene = "specialgames.deredadovevi.mix";
inline constexpr const char* kFoodEditorScene = "specialgames.deredadovevi.foodeditor";

} // namespace daybook::kitchen
