// Places that hold one piece each, for games in which a dropped piece snaps into the nearest.
#pragma once

#include "engine/display/displayobject.hpp"

namespace daybook::sortandclassify {

struct Place {
    Vec2 position;
    /// What belongs here, as the game numbers it.
    std::size_t kind = 0;
    /// False while the place is empty.
    Ref<DisplayObject> occupant;
};

/// Gives `piece` the nearest place, the earliest of equally near ones, and returns its position. Nothing when
/// that place is taken or not nearer than `reach`: the second nearest is not tried.
std::optional<Vec2> occupyNearest(std::vector<Place>& places, DisplayObject& piece, double reach);

/// Empties the place that `piece` occupies, if any.
void vacate(std::vector<Place>& places, const DisplayObject& piece);

/// The two ways in which a piece that was let go travels.
void snapTo(DisplayObject& piece, Vec2 place);
void slideBack(DisplayObject& piece, Vec2 home, double scale = 1);

} // namespace daybook::sortandclassify
