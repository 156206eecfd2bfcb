// Where the objects of one type are gathered: a few slots, and a counter that tells how many are filled.
#pragma once

#include "core/booksystem/sceneitems/simpletext.hpp"

namespace daybook::maths {

class Container : public Group {
public:
    /// The slots are filled in their order.
    Container(Engine& engine, const std::vector<Vec2>& slots);

    /// Moves it so that what it holds, as yet only its counter, is centred on `point`.
    void centerOn(Vec2 point);
    /// Takes the object in, to glide to the first free slot. False when there is none.
    bool accept(DisplayObject& object);
    /// Frees the object's slot, if it has one.
    void release(const DisplayObject& object);
    int count() const;

    void updateNumbers() { pText->changeText(std::to_string(count())); }
    /// Earlier slots lie in front of later ones, and all behind the counter.
    void updateZIndexs();

    Ref<SimpleText> pText;

private:
    struct Slot {
        Vec2 position;
        Ref<DisplayObject> pItem;
    };

    Slot* findFirstFreePosition();

    std::vector<Slot> pPositions;
};

} // namespace daybook::maths
