/*
 * Places three animated kittens and makes them react together. A reaction replaces what each is
 * playing, and a looping idle is queued behind it, so react can be called again at any time.
 */
#include "core/booksystem/sceneitems/games/maths/onlookers.hpp"

#include "core/commonresources.hpp"

namespace daybook::maths {
namespace {

// Blends from one animation into the next instead of jumping.
constexpr Duration kMix = 100ms;

} // namespace

Onlookers::Onlookers(Engine& engine, const Stands& stands) : Group(engine) {
    addKitten("drubbet", stands.drubbet);
    addKitten("plomper", stands.plomper);
    addKitten("zindle", stands.zindle);
}

void Onlookers::addKitten(std::string_view kitten, Stand stand) {
    const auto skeleton = add<SpineObject>(SpineOptions{
        .skeletonFile = characterFile(fmt::format("submenu{}.json", kitten)), .position = stand.feet});
    // Upright, and facing left.
    skeleton->setScale(-stand.scale);
    pKittens.push_back(skeleton);
}

void Onlookers::react(std::string_view animation) {
    for (const auto& kitten : pKittens) {
        // This one does not loop, so that the queued idle gets its turn.
        kitten->setAnimation(0, animation, false, kMix);
        kitten->addAnimation(0, "idle", true, 0s, kMix);
    }
}

} // namespace daybook::maths
