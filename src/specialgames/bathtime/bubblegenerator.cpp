/*
 * Keeps a stream of bubbles going with a chain of one-shot timers: making a bubble also sets the
 * timer for the next one. Each bubble rises on its own tween and ends in `destroyBubble`, whether
 * the tween runs out or a touch comes first. Cancelling the pending timer breaks the chain but
 * leaves the bubbles already made to their tweens.
 */
#include "specialgames/bathtime/bubblegenerator.hpp"

#include "engine/audio/audio.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "specialgames/bathtime/names.hpp"

namespace daybook::bathtime {
namespace {

constexpr const char* kBubbleFile = "bubble.png";
constexpr const char* kBurstFile = "explodedbubble.png";
constexpr int kPopSounds = 5;
constexpr double kWaterLevel = 550;

} // namespace

BubbleGenerator::BubbleGenerator(Group& group, std::vector<Ref<DisplayObject>> backObjects)
    : Owner(group.engine()), pGroup(group), pBackObjects(std::move(backObjects)) {
    for (int pop = 1; pop <= kPopSounds; ++pop)
        pSounds.push_back(engine().audio().load(kFolder.sound(fmt::format("bubblepop{}.mp3", pop))));
}

void BubbleGenerator::start() {
    // A pending timer means that the chain is running, so a repeated call adds no bubble out of
    // turn.
    if (!pTimer)
        createBubble();
}

void BubbleGenerator::createBubble() {
    Random& random = engine().random();
    const double side = random.between(15, 50);
    const double x = random.between(470, 1050);
    const auto bubble = pGroup->addAt<Image>({x, kWaterLevel}, kFolder.image(kBubbleFile), Size{side, side});
    sendBack(*bubble);

    listen(bubble->touched, [this, &bubble = *bubble](const Touch& touch) {
        onTap(bubble, touch);
        return true;
    });
    // A smaller y is higher: from 550 a bubble climbs to somewhere between 350 and 50. As it lives
    // 4 to 7 s and a new one comes every 0.5 to 1 s, roughly 4 to 14 are up at once if none is
    // touched.
    tween(*bubble, {.y = kWaterLevel - random.between(200, 500),
                    .time = random.between(4000, 7000) * 1ms,
                    .tag = "bubbles",
                    .onComplete = [this, &bubble = *bubble] { destroyBubble(bubble); }});
    pTimer = after(random.between(500, 1000) * 1ms, [this] { createBubble(); });
}

void BubbleGenerator::onTap(DisplayObject& bubble, const Touch& touch) {
    if (touch.began())
        destroyBubble(bubble);
}

void BubbleGenerator::destroyBubble(DisplayObject& bubble) {
    // The burst takes its place and size from the bubble, so it has to be made before the bubble
    // is removed. It stands for 200 ms, fades in 100 ms and then removes itself.
    const auto burst = pGroup->addAt<Image>(bubble.position, kFolder.image(kBurstFile), bubble.size());
    burst->to(
        {.alpha = 0, .time = 100ms, .delay = 200ms, .onComplete = [&burst = *burst] { burst.remove(); }});
    sendBack(*burst);
    engine().audio().play(engine().random().pick(pSounds));
    bubble.remove();
}

void BubbleGenerator::sendBack(DisplayObject& object) const {
    // Each `toBack` goes beneath the one before it, so the last of `pBackObjects` ends up
    // rearmost. With {A, B} the order from the back becomes B, A, object.
    object.toBack();
    for (const auto& behind : pBackObjects)
        behind->toBack();
}

} // namespace daybook::bathtime
