// Plays the shopping list.
#pragma once

#include "support/journey.hpp"

namespace daybook {

struct ShoppingLine {
    /// The file of the box that holds what is asked for.
    std::string box;
    int count = 0;
};

std::vector<ShoppingLine> readShoppingList(JourneyTest& test);
/// A point of the basket itself, below its balloon.
Vec2 shoppingBasket(JourneyTest& test);

void playShopList(JourneyTest& test);

} // namespace daybook
