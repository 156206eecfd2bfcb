/*
 * Loads a game's layer and sounds by the naming of its folder, and shows drag hints on the canvas.
 */
#include "specialgames/common/stepgame.hpp"

#include "core/libs/instructions/drag.hpp"

#include <algorithm>

namespace daybook {

Vec2 keepInSight(Vec2 wanted) {
    // Only x is held in: (-20, 900) becomes (0, 900).
    return {std::clamp(wanted.x, 0.0, kDesignCanvas.width), wanted.y};
}

void StepGame::load(GameFolder folder, std::initializer_list<const char*> effects) {
    pLayer.buildFromFile(view(), folder.image(fmt::format("{}.xml", folder.name)), folder.images());
    // Each id is both the effect's key and its file's name, so the two must match.
    for (const char* id : effects)
        sounds().preload(id, folder.sound(fmt::format("{}.mp3", id)));
}

void StepGame::showDragHint(Vec2 from, Vec2 to) {
    showHint(newDragHint(canvas(), {.from = from, .to = to, .duration = 1s}));
}

} // namespace daybook
