// The cat who watches a game from behind the counter. It is scenery: it takes no touches and never reacts.
#pragma once

#include "core/appscene.hpp"
#include "specialgames/common/gamenames.hpp"

namespace daybook {

/// Its skeleton is "onlooker.json" among the game's images, and its paws lie at a point of the design canvas.
void addOnlooker(const AppScene& scene, GameFolder gameFolder, Vec2 paws);

} // namespace daybook
