// A contact sheet of a rig, for whoever is animating it. The engine's own code poses the baked skeleton.
#pragma once

#include "image.hpp"

namespace daybook::bake {

// A row of moments for each of the named animations, or for all when none is named. Tints are not shown.
Image previewRig(const Content& content, const fs::path& source, std::vector<std::string> names);

} // namespace daybook::bake
