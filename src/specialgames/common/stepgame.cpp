#include "specialgames/common/stepgame.hpp"

#include "core/libs/instructions/drag.hpp"

namespace daybook {

void StepGame::load(std::string_view game, std::initializer_list<const char*> effects) {
    const std::string images = fmt::format("specialgames/{}/images/", game);
    pLayer.buildFromFile(view(), fmt::format("{}{}.xml", images, game), images);
    for (const char* id : effects)
        sounds().preload(id, fmt::format("specialgames/{}/sound/{}.mp3", game, id));
}

void StepGame::showHint(Ref<Hint> hint) {
    dismissHint();
    pHint = std::move(hint);
    pHint->startAnimation();
}

void StepGame::showDragHint(Vec2 from, Vec2 to) {
    showHint(newDragHint(canvas(), {.from = from, .to = to, .duration = 1s}));
}

void StepGame::playToolSound(const char* id, int loops) const {
    sounds().playFX(id, {.loops = loops, .exclusive = true});
}

void StepGame::destroy() {
    sounds().stopFX();
    SpecialGame::destroy();
}

} // namespace daybook
