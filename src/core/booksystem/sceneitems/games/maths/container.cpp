/*
 * Keeps display objects in a fixed row of slots and derives its count from those that are filled.
 * An object is entered in its slot as soon as it is accepted, while it still glides there.
 * Releasing only frees the slot and leaves the object in its display group.
 */
#include "core/booksystem/sceneitems/games/maths/container.hpp"

#include <algorithm>

namespace daybook::maths {
namespace {

constexpr double kScaleInSlot = 0.6;

} // namespace

Container::Container(Engine& engine, const std::vector<Vec2>& slots) : Group(engine) {
    for (const Vec2 slot : slots)
        pPositions.push_back({slot});
}

void Container::centerOn(Vec2 point) {
    // Once, as it is made: an anchored group would shift with every object that flies in or is taken out.
    position = point - localBounds().value_or(Bounds{}).center();
}

bool Container::accept(DisplayObject& object) {
    Slot* slot = findFirstFreePosition();
    if (!slot)
        return false;
    // Adopted first, because the slot's position is in this group's coordinates. A full container
    // returns before this and leaves the object untouched.
    adopt(object);
    slot->pItem = object;
    object.to({.position = slot->position, .scale = kScaleInSlot, .easing = easing::outQuad});
    return true;
}

void Container::release(const DisplayObject& object) {
    for (Slot& slot : pPositions)
        if (slot.pItem.get() == &object)
            slot.pItem = nullptr;
}

int Container::count() const {
    return static_cast<int>(std::count_if(pPositions.begin(), pPositions.end(),
                                          [](const Slot& slot) { return bool(slot.pItem); }));
}

// Each filled slot goes behind the one before it, so the last ends up rearmost.
void Container::updateZIndexs() {
    for (const Slot& slot : pPositions)
        if (slot.pItem)
            slot.pItem->toBack();
}

// Released slots leave gaps, and the earliest gap is filled first.
Container::Slot* Container::findFirstFreePosition() {
    const auto free =
        std::find_if(pPositions.begin(), pPositions.end(), [](const Slot& slot) { return !slot.pItem; });
    return free == pPositions.end() ? nullptr : &*free;
}

} // namespace daybook::maths
