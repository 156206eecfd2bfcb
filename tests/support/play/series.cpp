/*
 * Reads the row from the screen, works out its shortest repeating pattern and drags a matching
 * source onto each cell past the laid pieces. Pieces and sources are matched by the name of their
 * first child.
 */
#include "support/play/series.hpp"

#include "engine/display/group.hpp"
#include "support/play/rounds.hpp"

namespace daybook {
namespace {

/// Those named `id` + 1, `id` + 2 and so on.
std::vector<Ref<Group>> findNumbered(JourneyTest& test, const std::string& id) {
    std::vector<Ref<Group>> found;
    while (test.shows(id + std::to_string(found.size() + 1)))
        found.push_back(test.find(id + std::to_string(found.size() + 1)).as<Group>());
    return found;
}

const std::string& pictureOf(const Ref<Group>& item) {
    return item->children().front()->name;
}

} // namespace

std::vector<SeriesMove> solveSeries(JourneyTest& test) {
    std::vector<std::string> laid;
    for (const auto& piece : findNumbered(test, "solution"))
        laid.push_back(pictureOf(piece));
    std::size_t period = 1;
    // Compares the row with itself shifted by the period, so a pattern cut off part-way still
    // counts. A B A B A gives 2, and the next cell (i = 5) takes laid[1], B. Without a repeat the
    // period is the whole row.
    while (period < laid.size() && !std::equal(laid.begin() + period, laid.end(), laid.begin()))
        ++period;

    std::map<std::string, Vec2> sources;
    for (const auto& source : findNumbered(test, "sourceItemImage"))
        sources[pictureOf(source)] = test.centerOf(source);
    const auto wagons = findNumbered(test, "cell");
    std::vector<SeriesMove> moves;
    for (std::size_t i = laid.size(); i < wagons.size(); ++i)
        moves.push_back({sources.at(laid.at(i % period)), test.centerOf(wagons[i])});
    return moves;
}

void playSeries(JourneyTest& test) {
    playRounds(test, [&] {
        for (const SeriesMove& move : solveSeries(test))
            test.drag(move.source, move.wagon);
    });
}

} // namespace daybook
