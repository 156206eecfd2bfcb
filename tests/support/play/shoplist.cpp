/*
 * Turns the written list into boxes and counts, drags each box to the basket as often as asked,
 * and presses the check button once per round.
 */
#include "support/play/shoplist.hpp"

#include "engine/display/group.hpp"
#include "support/play/rounds.hpp"

namespace daybook {

std::vector<ShoppingLine> readShoppingList(JourneyTest& test) {
    std::vector<ShoppingLine> lines;
    for (int k = 1; test.shows(fmt::format("statement{}", k)); ++k) {
        const auto number = test.find(fmt::format("statement{}", k)).as<Group>();
        // The picture is the first child beside the number, and its file name gives the box's:
        // apple.png becomes applebox.png. The count is the text of the number's last child.
        std::string picture = number->parent()->children().front()->name;
        lines.push_back({picture.insert(picture.rfind('.'), "box"),
                         std::stoi(number->children().back().as<Text>()->text())});
    }
    return lines;
}

Vec2 shoppingBasket(JourneyTest& test) {
    const Bounds bounds = test.find("basket.png")->contentBounds();
    return {bounds.center().x, bounds.yMax - 70};
}

void playShopList(JourneyTest& test) {
    playRounds(test, [&] {
        for (const ShoppingLine& line : readShoppingList(test))
            for (int i = 0; i < line.count; ++i)
                test.drag(line.box, shoppingBasket(test));
        test.tap("checkbutton");
    });
}

} // namespace daybook
