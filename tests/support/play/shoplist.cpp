#include "support/play/shoplist.hpp"

#include "engine/display/group.hpp"

namespace daybook {

std::vector<ShoppingLine> readShoppingList(JourneyTest& t) {
    std::vector<ShoppingLine> lines;
    for (int k = 1; t.shows(fmt::format("statement{}", k)); ++k) {
        const auto number = t.find(fmt::format("statement{}", k)).as<Group>();
        std::string picture = number->parent()->children().front()->name;
        lines.push_back({picture.insert(picture.rfind('.'), "box"),
                         std::stoi(number->children().back().as<Text>()->text())});
    }
    return lines;
}

Vec2 shoppingBasket(JourneyTest& t) {
    const Bounds bounds = t.find("basket.png")->contentBounds();
    return {bounds.center().x, bounds.yMax - 70};
}

void playShoplist(JourneyTest& t) {
    for (int round = 1; round <= 10 && t.overlay().empty(); ++round) {
        const auto list = t.waitFor("statement1");
        t.wait(700ms);
        t.snap("list");
        for (const ShoppingLine& line : readShoppingList(t))
            for (int i = 0; i < line.count; ++i)
                t.drag(line.box, shoppingBasket(t));
        t.wait(600ms);
        t.snap("bought");
        t.tap("checkbutton");
        t.waitUntil([&] { return !list || !t.overlay().empty(); }, 5s, "the next list");
    }
    t.waitForVictory();
}

} // namespace daybook
