// Where the kitchen's pictures and sounds lie, and what its scenes are called.
#pragma once

#include <string>

namespace daybook::kitchen {

inline constexpr const char* kGameFolder = "specialgames/deredadovevi/";

inline std::string imageFile(const std::string& name) {
    return kGameFolder + ("images/" + name);
}

inline std::string soundFile(const std::string& name) {
    return kGameFolder + ("sound/" + name);
}

inline constexpr const char* kKitchenScene = "specialgames.deredadovevi.kitchen";
inline constexpr const char* kBoilScene = "specialgames.deredadovevi.boil";
inline constexpr const char* kFryScene = "specialgames.deredadovevi.fry";
inline constexpr const char* kGrillScene = "specialgames.deredadovevi.grill";
inline constexpr const char* kMicrowaveScene = "specialgames.deredadovevi.microwave";
inline constexpr const char* kCutScene = "specialgames.deredadovevi.cut";
inline constexpr const char* kMixScene = "specialgames.deredadovevi.mix";
inline constexpr const char* kFoodEditorScene = "specialgames.deredadovevi.foodeditor";

} // namespace daybook::kitchen
