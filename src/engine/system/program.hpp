// What the programs share in reading their command line and finding their data.
#pragma once

#include "engine/math/vec2.hpp"

#include <string>
#include <string_view>

namespace daybook {

/// From a text such as "1280x960". Nothing for any other, and for a size that no screen has.
std::optional<Size> parseScreenSize(std::string_view text);

/// The baked content: "data" beside the running program, or else where an installation puts it. Throws when
/// it is in neither place.
std::string findResources();

} // namespace daybook
