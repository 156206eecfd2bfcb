/*
 * Plays the cat's eating and drinking, followed by a reaction to the taste. Both go through
 * swallow, which starts the animation and sets a timer for setCharacterAnimation. Crumbs and their
 * sound come from an event inside the animation, not from the timer.
 */
#include "specialgames/deredadovevi/character.hpp"

#include "engine/engine.hpp"
#include "specialgames/deredadovevi/effects.hpp"
#include "specialgames/deredadovevi/names.hpp"

namespace daybook::kitchen {
namespace {

constexpr Vec2 kMouth{0, -480};
constexpr Vec2 kCrumbs{0, -500};
constexpr Duration kCrossFade = 200ms;
constexpr Duration kTastingTime = 500ms;
constexpr Duration kCrumbsLife = 2s;

std::string voiceFor(Taste taste, Random& random) {
    switch (taste) {
    case Taste::No: return fmt::format("kittyno{}.mp3", random.between(1, 3));
    case Taste::Hot: return "kittyhot.mp3";
    case Taste::Delicious:
    case Taste::GoodTaste: return fmt::format("kittyyummy{}.mp3", random.between(1, 5));
    default: return fmt::format("kittybadtaste{}.mp3", random.between(1, 9));
    }
}

} // namespace

Character::Character(Engine& engine, Group& scene)
    : SpineObject(engine, {.skeletonFile = kFolder.image("kitchen/character.json")}), pScene(scene) {
    standUpright(0.5);
    onSpine([this](const SpineEvent& event) {
        if (event.data && event.data->name == "crunchemitter")
            crunch();
    });
}

Vec2 Character::mouth() const {
    return localToContent() + kMouth;
}

void Character::eat(Taste taste, Color crumbs) {
    // Set before the animation starts, since crunch reads it when the event arrives.
    pEatingColor = crumbs;
    swallow("crunch", taste);
}

void Character::swallow(const char* animation, Taste taste) {
    pReaction = taste;
    setAnimation(0, animation, false);
    // The timer reads pReaction when it fires, so it shows the taste swallowed last.
    pReactionTimer.replace(after(kTastingTime, [this] { setCharacterAnimation(pReaction); }));
}

void Character::crunch() {
    playSound(engine(), "crunch.mp3");
    const auto crumbs =
        addParticles(pScene, localToContent() + kCrumbs, "crunchemitter.json", {.color = pEatingColor});
    after(kCrumbsLife, [crumbs] { crumbs->remove(); });
}

void Character::setCharacterAnimation(Taste taste) {
    setMix(nameOf(taste), "idle", kCrossFade);
    // Idle fades into the reaction, while a crunch or a drink is cut off at once. isIdle is asked
    // before the new animation takes over. Idle is then queued to loop after it.
    setAnimation(0, nameOf(taste), false, isIdle() ? kCrossFade : 0ms);
    addAnimation(0, "idle", true, 0s, kCrossFade);
    playSound(engine(), voiceFor(taste, engine().random()));
}

} // namespace daybook::kitchen
