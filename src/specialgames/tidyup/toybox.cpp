/*
 * Builds the box from two pictures and fills a fixed table of slots by counting the toys taken in.
 * A slot is given in the box's own coordinates, for a toy that is its child by then.
 */
#include "specialgames/tidyup/toybox.hpp"

#include "engine/display/shapes.hpp"
#include "specialgames/tidyup/mess.hpp"
#include "specialgames/tidyup/names.hpp"

#include <array>

namespace daybook::tidyup {
namespace {

constexpr Size kSize{281, 129};

/// For the toys' base points.
constexpr std::array<Vec2, 14> kPositions{{{-82, 44},
                                           {-37, 48},
                                           {-82, 23},
                                           {-29, 22},
                                           {29, 23},
                                           {79, 12},
                                           {34, 11},
                                           {-23, 6},
                                           {21, -6},
                                           {67, -4},
                                           {110, -4},
                                           {85, -13},
                                           {23, -4},
                                           {-22, 7}}};

} // namespace

// The members are set up in the order of their declaration, so the back is added first and the
// front is drawn over it.
ToyBox::ToyBox(Engine& engine)
    : Group(engine), pBack(add<Image>(kFolder.image("toyboxback.png"), kSize)),
      pFront(addAt<Image>({0, 12}, kFolder.image("toyboxfront.png"), kSize)) {}

Vec2 ToyBox::takeIn(DisplayObject& toy) {
    // Read before the toy is added, so the first one gets slot 0. For a fifteenth toy at() throws.
    const Vec2 slot = kPositions.at(pPlacedObjects.size());
    pPlacedObjects.emplace_back(toy);
    adopt(toy);
    // Keeps the front over the toy that has just joined.
    pFront->toFront();
    return slot;
}

} // namespace daybook::tidyup
