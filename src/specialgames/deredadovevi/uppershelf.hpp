// The shelf along the top of the hub and of every station: five bottles to shake over the food and, in a
// station, the other dishes of the table, which can be pulled down.
#pragma once

#include "specialgames/deredadovevi/objecthelper.hpp"

namespace daybook::kitchen {

struct ShelfOptions {
    /// The station's own dish.
    std::optional<DishId> excludedGroupId;
    /// Given each food of a dish that was pulled down, where on the screen it was let go, and whether it is
    /// the last.
    std::function<void(Food& food, Vec2 at, bool isLast)> onTakeObject;
    /// Called at every shake.
    std::function<void(Property condiment)> onCondiment;
    bool showDishes = true;
};

class UpperShelf {
public:
    /// Builds the shelf in front of `parent`'s children, and gives its group.
    Ref<Group> create(Group& parent, const ObjectHelper& collection, const ShelfOptions& options);
    /// Brings a bottle that is being held to the front.
    void toFront() const;
    /// Removes the bottles, held or not.
    void destroy();
    /// Removes the shelf with all that it holds.
    void kill() { pGroup.discard(); }

private:
    Ref<Group> pGroup;
    std::vector<Ref<DisplayObject>> pBottles;
};

} // namespace daybook::kitchen
