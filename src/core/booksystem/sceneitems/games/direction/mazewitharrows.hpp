// A new maze in every iteration. The child leads a walker to an object, by tapping a cell next to it; a step
// against a wall is a wrong answer.
#pragma once

#include "core/booksystem/sceneitems/games/direction/maze.hpp"
#include "core/booksystem/sceneitems/games/gameabstract.hpp"

namespace daybook::direction {

class MazeWithArrows : public GameAbstract {
public:
    explicit MazeWithArrows(App& app) : GameAbstract(app, "mazewitharrows") {}

private:
    struct Pair {
        XmlNode character;
        XmlNode object;
    };

    /// What is drawn between a cell and the next one in a direction.
    struct Separator {
        Maze::Direction side;
        XmlNode closed;
        XmlNode open;
    };

    struct CellImage {
        Maze::Place place;
        Ref<Image> image;
    };

    void build() override;
    void nextIteration() override;
    void createCharacters(const Pair& pair);
    void paintMaze();
    void paintSeparators(Maze::Place place);
    void fitDrawing();
    void highlightAvailableCells();
    Ref<Image> draw(const XmlNode& xml, Vec2 at) const;
    Vec2 positionOf(Maze::Place place) const;

    void onTapCell(Maze::Place place);
    void tryToMoveCharacter(Maze::Direction direction);
    void moveTo(Maze::Place place);
    void bumpTowards(Maze::Place place);
    void finishMove(Tween leg);
    void checkResult() override;

    std::vector<Pair> pXMLObjCharacterPairs;
    std::size_t pPairsTaken = 0;
    XmlNode pXMLCell;
    std::vector<Separator> pSeparators;
    Vec2 pPitch;
    /// What the drawing is scaled to fit.
    Bounds pBox;

    std::optional<Maze> pMaze;
    Maze::Place pCharacterPlace;
    Ref<Group> pMazeRepresentation;
    std::vector<CellImage> pMap;
    Ref<Image> pCharacter;
    Ref<Image> pObject;
    bool pAnimating = false;
};

} // namespace daybook::direction
