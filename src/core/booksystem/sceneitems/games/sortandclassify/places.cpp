/*
 * Keeps track of which piece sits in which place and moves released pieces with one shared glide.
 * Taking a place and moving there are separate steps: the caller passes the position from
 * occupyNearest to snapTo, and calls vacate when the piece is picked up again.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/places.hpp"

#include <algorithm>

namespace daybook::sortandclassify {
namespace {

constexpr Duration kSnapTime = 100ms;
constexpr Duration kReturnTime = 400ms;

void glide(DisplayObject& piece, Vec2 to, double scale, Duration time) {
    piece.cancelTweens();
    piece.to({.position = to, .scale = scale, .alpha = 1, .time = time, .easing = easing::outQuad});
}

} // namespace

std::optional<Vec2> occupyNearest(std::vector<Place>& places, DisplayObject& piece, double reach) {
    const auto distanceTo = [&piece](const Place& place) { return distance(piece.position, place.position); };
    const auto nearest = std::min_element(places.begin(), places.end(), [&](const Place& a, const Place& b) {
        return distanceTo(a) < distanceTo(b);
    });
    // The end test comes first, as an empty list has nothing to dereference. With a reach of 200,
    // a distance of 199 is accepted and 200 is not.
    if (nearest == places.end() || nearest->occupant || distanceTo(*nearest) >= reach)
        return std::nullopt;
    nearest->occupant = piece;
    return nearest->position;
}

void vacate(std::vector<Place>& places, const DisplayObject& piece) {
    for (Place& place : places)
        if (place.occupant.get() == &piece)
            place.occupant = nullptr;
}

void snapTo(DisplayObject& piece, Vec2 place) {
    glide(piece, place, 1, kSnapTime);
}

void slideBack(DisplayObject& piece, Vec2 home, double scale) {
    glide(piece, home, scale, kReturnTime);
}

} // namespace daybook::sortandclassify
