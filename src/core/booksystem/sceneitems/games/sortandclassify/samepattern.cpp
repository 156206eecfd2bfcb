/*
 * Shows a model kite and four buttons with kites, one of them coloured like the model, and judges
 * each tap at once. After the first iteration a change takes two steps: nextIteration slides the
 * old model and the character out and fades the buttons, and nextIteration2, run when the model's
 * slide ends, replaces model and buttons. Colourings come from createKites, whose first entry
 * serves both as the model and as the solution.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/samepattern.hpp"

#include "core/libs/instructions/tap.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/libs/tablehelper.hpp"

#include <utility>

namespace daybook::sortandclassify {
namespace {

constexpr Vec2 kCharacterPlace{140, 700};
constexpr Size kCharacterSize{212, 252};
constexpr Vec2 kModelPlace{450, 270};
constexpr std::array<Vec2, 4> kButtonPlaces{{{710, 320}, {710, 640}, {1050, 320}, {1050, 640}}};
constexpr Size kButtonSize{267, 259};
constexpr Vec2 kKiteOnButton{20, -20};
constexpr double kButtonKiteScale = 0.7;
constexpr double kSlideDistance = 600;
constexpr Duration kSlideTime = 500ms;
constexpr Duration kFadeTime = 200ms;
constexpr Duration kRetryDelay = 500ms;

void setSlotColor(const SpineObject& kite, const std::string& name, Color color) {
    // Names that the skeleton lacks are skipped.
    if (Slot* slot = kite.findSlot(name))
        slot->color = color;
}

void tintSlots(const SpineObject& kite, const Coloring& coloring) {
    for (const auto& [name, color] : coloring)
        setSlotColor(kite, name, color);
}

void slideOut(DisplayObject& object, Callback onGone = {}) {
    object.to({.x = object.position.x - kSlideDistance,
               .time = kSlideTime,
               .easing = easing::inQuad,
               .onComplete = std::move(onGone)});
}

void slideIn(DisplayObject& object, Vec2 place) {
    object.cancelTweens();
    object.to({.x = place.x, .time = kSlideTime, .easing = easing::outQuad});
}

} // namespace

void SamePattern::build() {
    pCharacter = pGameGroup->addAt<Image>(kCharacterPlace, file("kites/character.png"), kCharacterSize);
}

void SamePattern::nextIteration() {
    beforeNextIteration();
    // No model yet means nothing to clear away, so the first set is built at once.
    if (!pOriginalItem) {
        nextIteration2();
        return;
    }
    slideOut(*pCharacter);
    // The slide lasts 500 ms and the fade below 200 ms, so the old buttons have time to vanish
    // before they are destroyed.
    slideOut(*pOriginalItem, asStep([this] { nextIteration2(); }));
    for (const Button& button : pButtons)
        button.group->to({.alpha = 0, .time = kFadeTime});
}

void SamePattern::nextIteration2() {
    pOriginalItem.discard();
    destroyButtons();

    // Shuffling the colours lets the fixed numbers of a pattern stand for different colours each
    // time.
    const auto kites = createKites(pIteration, unsortTable(random(), pColors));
    showModel(kites.front());
    // Kite 0 is the solution and gets places[0], so shuffling the places is what moves the right
    // answer about, and places.front() aims the hint at it.
    const auto places = unsortTable(random(), kButtonPlaces);
    for (std::size_t i = 0; i < kites.size(); ++i)
        addButton(places[i], kites[i], i == 0);

    if (pIteration == 1)
        showHint(newTapHint(*pGameGroup, places.front()));
    pGameFinished = false;
}

Ref<SpineObject> SamePattern::newKite(Group& parent, Vec2 at, double size, const Coloring& coloring) const {
    const auto kite = parent.add<SpineObject>(
        SpineOptions{.skeletonFile = pResourcePath + "kites/kite.json", .position = at});
    kite->standUpright(size);
    tintSlots(*kite, coloring);
    return kite;
}

void SamePattern::showModel(const Coloring& coloring) {
    pOriginalItem = newKite(*pGameGroup, kModelPlace, 1, coloring);
    // Once pIsFirst is false, a model starts 600 to the left, at x -150, and slides in to 450. The
    // first one already stands in place, so its slide covers no distance.
    if (!std::exchange(pIsFirst, false))
        pOriginalItem->position.x -= kSlideDistance;
    slideIn(*pOriginalItem, kModelPlace);
    slideIn(*pCharacter, kCharacterPlace);
}

void SamePattern::addButton(Vec2 at, const Coloring& coloring, bool isSolution) {
    const auto group = pGameGroup->addAt<Group>(at);
    group->add<Image>(file("kites/buttonbg.png"), kButtonSize);
    const auto window = group->add<Group>();
    window->setMask(file("kites/buttonmask.png"));
    const Button button{group, newKite(*window, kKiteOnButton, kButtonKiteScale, coloring), isSolution};
    button.pKite->setAnimation(0, "static", true);

    group->alpha = 0;
    group->to({.alpha = 1, .time = kFadeTime});
    // The handlers copy the button, so they do not depend on this local or on pButtons, which may
    // reallocate or be cleared.
    makeButton(*group, onButtonTouch(button));
    pButtons.push_back(button);
}

Squash SamePattern::onButtonTouch(const Button& button) {
    // A press cancels the fade-in, which must not leave the button faint for good.
    return {.onPress = [button] { button.group->alpha = 1; },
            .onRelease = [this, button] { choose(button); },
            .consumes = false};
}

void SamePattern::choose(const Button& button) {
    if (!button.pIsSolution) {
        badAnswerThenRetry(kRetryDelay);
        return;
    }
    burstStars(*pGameGroup, button.group->position);
    goodAnswer();
    destroyInstructions();
}

void SamePattern::destroyButtons() {
    for (Button& button : pButtons)
        button.group.discard();
    pButtons.clear();
}

} // namespace daybook::sortandclassify
