// The cat who watches a game from behind the counter. It is scenery: it takes no touches and never reacts.
#pragma once

#include "core/appscene.hpp"

namespace daybook {

/// Its skeleton is "onlooker.json" in the folder `images`, and its paws lie at a point of the design canvas.
void addOnlooker(const AppScene& scene, const std::string& images, Vec2 paws);

} // namespace daybook
