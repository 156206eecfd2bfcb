/*
 * Sets up a board with physical walls and hands the food to a Cutter that slices it on swipes.
 * Each cut reports two pieces, which join the collection. The cutter exists from buildAppliance
 * until willHide, and food may be taken in only between the two.
 */
#include "specialgames/deredadovevi/cut.hpp"

#include "engine/physics/physics.hpp"

namespace daybook::kitchen {
namespace {

std::optional<Color> juiceOf(const Sliceable& item) {
    const auto& food = dynamic_cast<const Food&>(item);
    if (food.pXML.attribute("canSplash") != "1")
        return std::nullopt;
    return food.juice();
}

} // namespace

void Cut::buildAppliance() {
    addImage("cut/background.png", {}, kDesignCanvas);
    addImage("cut/table.png", {0, 300}, {1332, 360});
    addWalls();
    const auto keepPieces = [this](Sliceable&, Sliceable& first, Sliceable& second) {
        // The cast relies on Food::newPiece, which makes every piece of a food a Food as well.
        for (const Ref<Sliceable>& piece : {Ref(first), Ref(second)})
            collection().addObjectToCollection(piece.as<Food>());
    };
    pCutter.emplace(engine(), CutterOptions{.gameFolder = kFolder,
                                            .splashColor = juiceOf,
                                            .onCut = keepPieces,
                                            .onSwipe = [this] { shelf().toFront(); }});
}

void Cut::addWalls() {
    const auto [width, height] = screen().content;
    const Vec2 center = screen().center();
    const double left = app().gWideScreenCorrection, right = width - left;
    const Bounds floor{0, center.y + 280, width, center.y + 430};
    // Its top is 70 above the floor's, so food can lie on the board or beside it.
    const Bounds board = Bounds::around(center + Vec2{-30, 260}, {560, 100});
    const Bounds ceiling{0, -100, width, 0};
    for (const Bounds& wall :
         {floor, board, ceiling, {right, 0, right + 100, height}, {left - 100, 0, left, height}})
        engine().physics().addWall(view(), wall);
}

void Cut::takeIn(Food& food, std::optional<Vec2>, bool) {
    food.rotation = 0;
    pCutter->add(food);
    // Keeps newly added food from covering the shelf.
    shelf().toFront();
}

void Cut::willHide() {
    Station::willHide();
    pCutter.reset();
}

} // namespace daybook::kitchen
