// A random maze: one winding path from the top-left cell into the last column, with a side opened in every
// other cell. Rows and columns count from 1.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace daybook {
class Log;
class Random;
} // namespace daybook

namespace daybook::direction {

class Maze {
public:
    enum class Direction { North, South, West, East };
    static constexpr std::array kDirections{Direction::North, Direction::South, Direction::West,
                                            Direction::East};

    struct Place {
        bool operator==(const Place&) const = default;
        Place next(Direction direction) const;
        /// Nothing unless `other` is one step away.
        std::optional<Direction> directionTo(Place other) const;

        int pRow = 1;
        int pColumn = 1;
    };

    /// Its path is half as long again as the maze is wide or, on a grid that has no room for that, the
    /// longest that was found. Throws an Error for fewer than two rows or columns.
    static Maze generate(int rows, int columns, Random& random, const Log& log);

    int rows() const { return pRows; }
    int columns() const { return pColumns; }
    /// Row by row.
    std::vector<Place> places() const;
    bool contains(Place place) const;
    bool isOpen(Place place, Direction side) const;
    bool isPath(Place place) const { return pCells[indexOf(place)].pIsPath; }
    int pathLength() const { return pPathCellsNumber; }
    Place exit() const { return {pExitRow, pColumns}; }

private:
    struct Cell {
        std::array<bool, kDirections.size()> pWalls{true, true, true, true};
        bool pIsPath = false;
    };

    /// All walls are closed, and the path is the first cell alone.
    Maze(int rows, int columns);

    static std::optional<Maze> createMaze(int rows, int columns, Random& random);
    static Maze straight(int rows, int columns);
    bool createPath(Place start, Random& random);
    std::optional<Place> addNextCell(Place cell, Random& random);
    Place extendPath(Place cell, Direction direction);
    void complicateMaze(Random& random);

    std::vector<Direction> shuffledWays(Place place, Random& random) const;
    void open(Place place, Direction side);
    std::size_t indexOf(Place place) const { return (place.pRow - 1) * pColumns + place.pColumn - 1; }

    int pRows;
    int pColumns;
    std::vector<Cell> pCells;
    int pPathCellsNumber = 1;
    int pExitRow = 1;
};

} // namespace daybook::direction
