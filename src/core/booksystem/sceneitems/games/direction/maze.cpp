/*
 * Makes a maze as a grid of walled cells, with rows and columns counted from 1. generate starts
 * from a straight path along the first row, then lets createMaze walk at random from the first
 * cell towards the last column, keeping the longest result. extendPath records the path and opens
 * the exit; complicateMaze then opens walls of the cells off the path. The order matters, as the
 * path marks tell complicateMaze which cells to pass over.
 */
#include "core/booksystem/sceneitems/games/direction/maze.hpp"

#include "core/libs/tablehelper.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"

namespace daybook::direction {
namespace {

constexpr int kSmallestSide = 2;
/// They would be too small to touch long before.
constexpr int kMostCells = 1000;
constexpr double kPathCellsPerColumn = 1.5;
constexpr int kMostWalks = 500;

} // namespace

Maze::Place Maze::Place::next(Direction direction) const {
    // Rows grow southwards and columns eastwards: north of {2, 3} is {1, 3}.
    const auto towards = [direction](Direction side) { return direction == side ? 1 : 0; };
    return {pRow + towards(Direction::South) - towards(Direction::North),
            pColumn + towards(Direction::East) - towards(Direction::West)};
}

std::optional<Maze::Direction> Maze::Place::directionTo(Place other) const {
    for (const Direction direction : kDirections)
        if (next(direction) == other)
            return direction;
    return std::nullopt;
}

// Making one

Maze::Maze(int rows, int columns)
    : pRows(rows), pColumns(columns), pCells(static_cast<std::size_t>(rows) * columns) {
    // The path starts in the first cell. front() needs at least one cell, which generate's checks
    // ensure.
    pCells.front().pIsPath = true;
}

Maze Maze::generate(int rows, int columns, Random& random, const Log& log) {
    if (rows < kSmallestSide || columns < kSmallestSide)
        throw Error("a maze needs at least {0} rows and {0} columns, but has {1} and {2}", kSmallestSide,
                    rows, columns);
    // Dividing avoids an overflow of rows * columns: with 30 columns 1000 / 30 is 33, so 33 rows
    // pass and 34 throw. The check above has ruled out zero columns.
    if (rows > kMostCells / columns)
        throw Error("a maze has at most {} cells, not {} by {}", kMostCells, rows, columns);

    // No path is shorter than this one, which serves should every walk run into a dead end.
    Maze longest = straight(rows, columns);
    // With 6 columns a path length of 9 is enough to stop early.
    for (int walk = 0; walk < kMostWalks && longest.pathLength() < kPathCellsPerColumn * columns; ++walk) {
        const auto maze = createMaze(rows, columns, random);
        if (!maze)
            log.print("No solution");
        else if (maze->pathLength() > longest.pathLength())
            longest = *maze;
    }
    longest.complicateMaze(random);
    return longest;
}

Maze Maze::straight(int rows, int columns) {
    Maze maze(rows, columns);
    for (int column = 1; column < columns; ++column)
        maze.extendPath({1, column}, Direction::East);
    return maze;
}

std::optional<Maze> Maze::createMaze(int rows, int columns, Random& random) {
    Maze maze(rows, columns);
    if (!maze.createPath({1, 1}, random))
        return std::nullopt;
    return maze;
}

/// Walks without ever turning back, until the last column or a dead end.
bool Maze::createPath(Place start, Random& random) {
    std::optional<Place> cell = start;
    // Ends for certain, since a step marks one more cell as path and marked cells aren't entered
    // again.
    while (cell && cell->pColumn < pColumns)
        cell = addNextCell(*cell, random);
    return cell.has_value();
}

std::optional<Maze::Place> Maze::addNextCell(Place cell, Random& random) {
    for (const Direction direction : shuffledWays(cell, random))
        if (!isPath(cell.next(direction)))
            return extendPath(cell, direction);
    return std::nullopt;
}

Maze::Place Maze::extendPath(Place cell, Direction direction) {
    const Place next = cell.next(direction);
    open(cell, direction);
    pCells[indexOf(next)].pIsPath = true;
    ++pPathCellsNumber;
    if (next.pColumn == pColumns) {
        // open finds no cell beyond the last column, so this takes down just the outer wall and
        // makes the exit.
        open(next, Direction::East);
        pExitRow = next.pRow;
    }
    return next;
}

void Maze::complicateMaze(Random& random) {
    for (const Place place : places()) {
        if (isPath(place))
            continue;
        const auto ways = shuffledWays(place, random);
        // Only ways inside the grid are listed, so the outer walls stay up. Nothing is opened if
        // the inner walls are already down.
        const auto closed =
            std::find_if(ways.begin(), ways.end(), [&](Direction side) { return !isOpen(place, side); });
        if (closed != ways.end())
            open(place, *closed);
    }
}

/// Never in the order of `kDirections`. So from the first cell east comes first, where the game's hint
/// points.
std::vector<Maze::Direction> Maze::shuffledWays(Place place, Random& random) const {
    std::vector<Direction> ways;
    for (const Direction direction : kDirections)
        if (contains(place.next(direction)))
            ways.push_back(direction);
    return unsortTable(random, ways);
}

void Maze::open(Place place, Direction side) {
    const auto removeWall = [this](Place of, Direction wall) {
        pCells[indexOf(of)].pWalls[static_cast<int>(wall)] = false;
    };
    removeWall(place, side);
    // A wall between two cells is kept twice, once in each: opening {1, 1} to the east also clears
    // the west wall of {1, 2}. Beyond the edge there is no second one.
    if (const Place beyond = place.next(side); contains(beyond))
        removeWall(beyond, *beyond.directionTo(place));
}

// Reading one

std::vector<Maze::Place> Maze::places() const {
    std::vector<Place> all;
    for (int row = 1; row <= pRows; ++row)
        for (int column = 1; column <= pColumns; ++column)
            all.push_back({row, column});
    return all;
}

bool Maze::contains(Place place) const {
    return 1 <= place.pRow && place.pRow <= pRows && 1 <= place.pColumn && place.pColumn <= pColumns;
}

bool Maze::isOpen(Place place, Direction side) const {
    return !pCells[indexOf(place)].pWalls[static_cast<int>(side)];
}

} // namespace daybook::direction
