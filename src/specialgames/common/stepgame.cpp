#include "specialgames/common/stepgame.hpp"

#include "core/libs/instructions/drag.hpp"

#include <algorithm>

namespace daybook {

Vec2 keepInSight(Vec2 wanted) {
    return {std::clamp(wanted.x, 0.0, kDesignCanvas.width), wanted.y};
}

void StepGame::load(std::string_view game, std::initializer_list<const char*> effects) {
    const std::string images = fmt::format("specialgames/{}/images/", game);
    pLayer.buildFromFile(view(), fmt::format("{}{}.xml", images, game), images);
    for (const char* id : effects)
        sounds().preload(id, fmt::format("specialgames/{}/sound/{}.mp3", game, id));
}

void StepGame::showDragHint(Vec2 from, Vec2 to) {
    showHint(newDragHint(canvas(), {.from = from, .to = to, .duration = 1s}));
}

} // namespace daybook
