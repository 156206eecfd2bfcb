/*
 * Builds the shelf above a kitchen scene, with bottles to shake and the other dishes to drag in. A
 * bottle compares its vertical steps from frame to frame and reports a shake through onCondiment.
 * A dish that is let go passes its foods one by one to onTakeObject and then disappears. Whatever
 * is carried ends up in the shelf's parent: a bottle while it is held, a food for as long as its
 * new owner leaves it there.
 */
#include "specialgames/deredadovevi/uppershelf.hpp"

#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "engine/input/drag.hpp"
#include "specialgames/deredadovevi/effects.hpp"
#include "specialgames/deredadovevi/names.hpp"

#include <utility>

namespace daybook::kitchen {
namespace {

constexpr double kShelfY = -70;

struct Condiment {
    const char* id;
    Property property;
    Color color;
    const char* particles;
    const char* sound;
    double x;
};

constexpr Condiment kCondiments[] = {
    {"mustard", &CookingRecord::mustard, Color::hex(0xffd000), "sauceemitter.json", "ketchup.mp3", 110},
    {"ketchup", &CookingRecord::ketchup, Color::hex(0xd50b3c), "sauceemitter.json", "ketchup.mp3", 190},
    {"mayo", &CookingRecord::mayo, Color::hex(0xf0f1f1), "sauceemitter.json", "ketchup.mp3", 270},
    {"salt", &CookingRecord::salt, Color::hex(0xffffff), "saltemitter.json", "saltshaker.mp3", 360},
    {"pepper", &CookingRecord::pepper, Color::hex(0x111111), "saltemitter.json", "saltshaker.mp3", 450},
};

/// Whether a bottle that was going down has been stopped short or turned back.
constexpr bool isShake(double oldStep, double step) {
    // Downward steps are positive. Steps of 5 and then 0 or -1 are a shake; 5 then 3 only slows
    // down, 1.5 then 0 is too slight, and -5 then 4 gives -9, since turning back at the top does
    // not count.
    constexpr double kLeastJolt = 2;
    return oldStep != 0 && oldStep * step <= 0 && oldStep - step > kLeastJolt;
}

class Bottle : public Group {
public:
    Bottle(Engine& engine, Group& shelf, const Condiment& condiment, Callback onShake)
        : Group(engine), pShelf(shelf), pOriginal(condiment.x, kTop + kOriginalScale * kSize.height / 2),
          pSound(engine.audio().load(kFolder.sound(condiment.sound))), pOnShake(std::move(onShake)) {
        // The name is set first because the picture's path below is made from it.
        name = condiment.id;
        position = pOriginal;
        setScale(kOriginalScale);
        for (auto& emitter : pEmitters) {
            emitter =
                addParticles(*this, {0, -kSize.height / 3}, condiment.particles, {.color = condiment.color});
            // Nothing may pour before the first shake.
            emitter->stop();
        }
        add<Image>(kFolder.image("uppershelf/" + name + ".png"), kSize);
        makeDraggable(*this, onTouchSauce());
        onFrame([this] { enterFrame(); });
    }

private:
    static constexpr Size kSize{176, 196};
    static constexpr double kOriginalScale = 0.65;
    static constexpr double kTop = 77;

    /// Its place on the shelf, in the coordinates of the group that it is carried in.
    Vec2 homeOutside() const { return pShelf->toParent()(pOriginal); }

    Drag onTouchSauce() {
        return {.onGrab = [this] { lift(); },
                .limit = [this](Vec2 wanted) { return noteStep(wanted); },
                .onDrop = [this] { putBack(); }};
    }

    void lift() {
        // The bottle leaves the shelf so that it can be carried over the whole scene. Its position
        // then counts in the parent's coordinates and has to be set anew: with the shelf at y -70,
        // a home at y 140.7 becomes 70.7.
        pShelf->parent()->insert(*this);
        position = homeOutside();
        pStep = pOldStep = 0;
        cancelTweens();
        to({.scale = 1, .rotation = -170, .time = 200ms});
    }

    Vec2 noteStep(Vec2 wanted) {
        // Must be taken while position is still the old one. The wish is returned unchanged, so
        // this watches the drag without limiting it.
        pStep = wanted.y - position.y;
        return wanted;
    }

    void putBack() {
        // Both are cleared together; clearing pStep alone would look like a sudden stop, and
        // letting go would count as a shake.
        pStep = pOldStep = 0;
        cancelTweens();
        to({.position = homeOutside(),
            .scale = kOriginalScale,
            .rotation = 0,
            .time = 300ms,
            .easing = easing::outQuad,
            .onComplete = [this] {
                // Only at the end of the glide does the bottle go back into the shelf, where its
                // position is again the one relative to the shelf.
                pShelf->insert(*this);
                position = pOriginal;
            }});
    }

    void enterFrame() {
        // exchange() hands over the step of the last frame and stores the present one for the
        // next. pStep keeps its value between moves, so a finger that rests gives two equal steps
        // and no shake.
        if (!isShake(std::exchange(pOldStep, pStep), pStep))
            return;
        pOnShake();
        engine().audio().play(pSound);
        pEmitters[pIndex]->start();
        pIndex = (pIndex + 1) % pEmitters.size();
    }

    Ref<Group> pShelf;
    /// Its place on the shelf.
    Vec2 pOriginal;
    Sound pSound;
    Callback pOnShake;
    /// Used in turn, so that quick shakes overlap.
    std::array<Ref<Emitter>, 5> pEmitters;
    std::size_t pIndex = 0;
    /// How far down the latest move went, and the same as the last frame saw it.
    double pStep = 0;
    double pOldStep = 0;
};

void handOver(Group& dish, const Foods& foods, const ShelfOptions& options) {
    // The dish hangs in the shelf, so this is the shelf's parent.
    Group& host = *dish.parent()->parent();
    // The dish is laid out around its bounds, which would shift if a food left before the others are
    // measured.
    const Transform toScreen = dish.toContent();
    for (const auto& food : foods) {
        if (!food)
            continue;
        food->removeListeners();
        // The mark set on lifting ends here; from now on the food is cleared away if it leaves the
        // screen.
        food->pDragging = false;
        food->position = toScreen(food->position);
        host.insert(*food);
        options.onTakeObject(*food, food->position, food == foods.back());
    }
    dish.remove();
}

/// A dish is handed over wherever it is let go. Its food lies so near the top of the screen that the least
/// lift would lose it, were it not marked as dragged.
void onTouchGroup(Group& dish, const Foods& foods, const ShelfOptions& options) {
    const auto lift = [&dish, foods] {
        dish.toFront();
        dish.setScale(1);
        for (const auto& food : foods)
            food->pDragging = true;
    };
    // Foods and options are copied into the handlers, which run long after this call has returned.
    makeDraggable(dish,
                  {.onGrab = lift, .onDrop = [&dish, foods, options] { handOver(dish, foods, options); }});
}

void showDish(Group& shelf, double slotX, const Foods& foods, const ShelfOptions& options) {
    Group& dish = *shelf.addAt<AnchoredGroup>({slotX, 190});
    dish.name = "dish";
    dish.anchor.y = 1;
    dish.setScale(0.6);
    Random& random = shelf.engine().random();
    for (const auto& food : foods) {
        // The place in the former scene is noted before it is overwritten with a random one, from
        // -4 to 5 each way, that heaps the foods up.
        food->pOldPosition = {food->position, food->rotation};
        food->rotation = 0;
        food->position = {random.between(1, 10) - 5, random.between(1, 10) - 5};
        dish.insert(*food);
        // Each food adds a touch area, which makes a dish of small pieces easier to grab.
        dish.addAt<TouchArea>({0, food->size().height / 2}, Size{180, 200})->anchor.y = 1;
    }
    onTouchGroup(dish, foods, options);
}

void showDishes(Group& shelf, const ObjectHelper& collection, const ShelfOptions& options) {
    // There is room for five dishes, oldest first, and the excluded one uses up no slot. Of dishes
    // 1 to 7 without 2, the shelf shows 1, 3, 4, 5 and 6.
    constexpr std::array kSlots{-460, -340, -230, -110, 10};
    std::size_t slot = 0;
    for (const DishId dish : collection.getGroups())
        if (dish != options.excludedGroupId && slot < kSlots.size())
            showDish(shelf, kSlots[slot++], collection.getObjectsByGroup(dish), options);
}

} // namespace

Ref<Group> UpperShelf::create(Group& parent, const ObjectHelper& collection, const ShelfOptions& options) {
    pBottles.clear();
    pGroup = parent.addAt<Group>({parent.engine().screen().center().x, kShelfY});
    pGroup->add<Image>(kFolder.image("uppershelf/uppershelfbg.png"), Size{1208, 281})->anchor.y = 0;
    // The callback below keeps a reference to the condiment, which is valid because the table is a
    // constant that outlives every bottle.
    for (const Condiment& condiment : kCondiments)
        pBottles.push_back(
            pGroup->add<Bottle>(*pGroup, condiment, [onCondiment = options.onCondiment, &condiment] {
                onCondiment(condiment.property);
            }));
    pGroup->addAt<Image>({-230, 188}, kFolder.image("uppershelf/uppershelfplates.png"), Size{573, 36});
    if (options.showDishes)
        showDishes(*pGroup, collection, options);
    return pGroup;
}

void UpperShelf::toFront() const {
    // Only a held bottle is raised, so that food put into the view later does not cover it.
    for (const auto& bottle : pBottles)
        if (bottle->hasFocus())
            bottle->toFront();
}

void UpperShelf::destroy() {
    // Bottles are removed singly because a carried one is no child of the shelf. The list is
    // emptied first, so a second call does nothing.
    for (const auto& bottle : std::exchange(pBottles, {}))
        bottle->remove();
}

} // namespace daybook::kitchen
