// What a result depends on besides its recipe: the baker itself, and all that it has do its work.
#pragma once

#include <string>

namespace daybook::bake {

inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// A text that changes when any of them does.
std::string describeToolset();

} // namespace daybook::bake
