/*
 * Plays frame sequences by counting steps, in fractions, since the sequence began. `play` hooks
 * `advance` to the frame signal, `advance` adds to the count, and drawing derives the visible
 * frame from it through `frame` and `shownFrame`. Sequences are checked once, in the constructor,
 * and the later arithmetic relies on that.
 */
#include "engine/display/sprite.hpp"

#include <algorithm>
#include <cmath>

namespace daybook {

Sprite::Sprite(Engine& engine, std::vector<SpriteSequence> sequences)
    : DisplayObject(engine), pSequences(std::move(sequences)) {
    if (pSequences.empty())
        throw Error("A sprite needs a sequence");
    for (const auto& each : pSequences) {
        // With 10 frames in the sheet and a start of 8, at most 3 fit. Subtracting avoids the
        // overflow that `start + count` could bring.
        const bool fits = each.start >= 1 && each.count >= 1 &&
                          each.count <= std::ssize(each.sheet.frames) - each.start + 1;
        if (!each.sheet.image || !fits || !(each.time > 0ms))
            throw Error("The sequence \"{}\" has no time or names frames that its sheet lacks", each.name);
    }
}

bool Sprite::setSequence(std::string_view sequenceName) {
    const auto found = std::find_if(pSequences.begin(), pSequences.end(),
                                    [&](const auto& each) { return each.name == sequenceName; });
    if (found == pSequences.end())
        return false;
    pause();
    pCurrent = found - pSequences.begin();
    pSteps = 0;
    return true;
}

void Sprite::play() {
    if (isPlaying())
        return;
    // A sequence that has run out starts over, while one paused midway goes on from there.
    if (const auto last = lastStep(); last && pSteps >= *last)
        pSteps = 0;
    pPlaying = onFrame([this] { advance(); });
}

// Four frames bounce as 1 2 3 4 3 2, which is 6 steps. A single frame would give 0, so 1 is the
// least, as `frame` divides by this.
int Sprite::stepsInPass() const {
    return current().bounce ? std::max(1, 2 * current().count - 2) : current().count;
}

std::optional<double> Sprite::lastStep() const {
    if (current().loopCount <= 0)
        return std::nullopt;
    // A bounce comes to rest on the frame that it left from.
    return static_cast<double>(stepsInPass()) * current().loopCount - (current().bounce ? 0 : 1);
}

int Sprite::frame() const {
    // The small addition keeps a sum that rounding left just below a whole number from showing the
    // previous frame.
    const int step = static_cast<int>(std::fmod(pSteps + 1e-6, stepsInPass()));
    // On the way back, step 4 of 6 gives 1 + (6 - 4), frame 3.
    return 1 + (step < current().count ? step : stepsInPass() - step);
}

void Sprite::setFrame(int number) {
    pSteps = std::clamp(number, 1, current().count) - 1;
}

void Sprite::advance() {
    pSteps += kFrameTime / current().time * current().count;
    // The last step stays visible for its full length, hence the 1. The sprite is paused before
    // the signal, so that a listener's `play` is not ignored as already playing.
    if (const auto last = lastStep(); last && pSteps + 1e-6 >= *last + 1) {
        pSteps = *last;
        pause();
        ended.emit();
    }
}

const Bounds& Sprite::shownFrame() const {
    // Both numbers count from 1 and the vector from 0: start 5 and frame 1 give index 4.
    return current().sheet.frames[current().start + frame() - 2];
}

void Sprite::draw(Canvas& canvas) const {
    const TexturePtr& image = current().sheet.image;
    const Transform toUv = Transform::of({}, 0, {1 / image->size().width, 1 / image->size().height});
    canvas.quad(cornersOf(*localBounds()), toUv(shownFrame()), {.image = image});
}

void Sprite::onRemove() {
    for (auto& each : pSequences)
        each.sheet.image = nullptr;
}

} // namespace daybook
