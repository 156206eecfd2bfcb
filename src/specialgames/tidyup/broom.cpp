/*
 * Compares where the broom's head was with where it is now, and flicks away the rubbish that lay
 * under the old place. beginStroke() forgets the earlier moves, and each sweep() then adds one;
 * their mean decides how far the bits slide before they fade. A hidden rectangle stands for the
 * head.
 */
#include "specialgames/tidyup/broom.hpp"

#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "specialgames/tidyup/mess.hpp"
#include "specialgames/tidyup/names.hpp"

#include <numeric>
#include <utility>

namespace daybook::tidyup {
namespace {

constexpr std::size_t kMovesRemembered = 10;

} // namespace

Broom::Broom(Engine& engine) : Group(engine) {
    add<Image>(kFolder.image("broom.png"), Size{112, 259});
    pCollisionRect = addAt<Rect>({-25, 100}, Size{60, 50});
    pCollisionRect->visible = false;
}

void Broom::beginStroke() {
    pSpeeds.clear();
    pHead = pCollisionRect->contentBounds();
}

void Broom::sweep(std::vector<Ref<DisplayObject>>& rubbish) {
    const Bounds swept = std::exchange(pHead, pCollisionRect->contentBounds());
    const double speed = meanMoveWith(pHead.center() - swept.center()).x;
    // Goes backwards, so that erasing an entry does not shift those still to be tested.
    for (auto index = std::ssize(rubbish) - 1; index >= 0; --index) {
        DisplayObject& bit = *rubbish[index];
        if (!bit.contentBounds().overlaps(swept))
            continue;
        // A mean move of 6 to the right slides a bit 30 to 60 units; a negative mean sends it
        // left.
        const double slide = engine().random().between(5, 10) * speed;
        bit.to({.x = bit.position.x + slide, .time = 200ms, .easing = easing::outQuad});
        fadeAway(bit);
        rubbish.erase(rubbish.begin() + index);
    }
}

Vec2 Broom::meanMoveWith(Vec2 move) {
    pSpeeds.push_back(move);
    if (pSpeeds.size() > kMovesRemembered)
        pSpeeds.erase(pSpeeds.begin());
    return std::accumulate(pSpeeds.begin(), pSpeeds.end(), Vec2{}) / static_cast<double>(pSpeeds.size());
}

void fadeAway(DisplayObject& bit) {
    // The fade waits until the 200 ms slide of sweep() is over.
    bit.to({.alpha = 0, .time = 200ms, .delay = 250ms, .onComplete = [&bit] { bit.remove(); }});
}

} // namespace daybook::tidyup
