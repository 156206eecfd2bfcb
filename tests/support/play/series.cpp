#include "support/play/series.hpp"

#include "engine/display/group.hpp"

namespace daybook {
namespace {

/// Those named `id` + 1, `id` + 2 and so on.
std::vector<Ref<Group>> findNumbered(JourneyTest& t, const std::string& id) {
    std::vector<Ref<Group>> found;
    while (t.shows(id + std::to_string(found.size() + 1)))
        found.push_back(t.find(id + std::to_string(found.size() + 1)).as<Group>());
    return found;
}

const std::string& pictureOf(const Ref<Group>& item) {
    return item->children().front()->name;
}

} // namespace

std::vector<SeriesMove> solveSeries(JourneyTest& t) {
    std::vector<std::string> laid;
    for (const auto& piece : findNumbered(t, "solution"))
        laid.push_back(pictureOf(piece));
    std::size_t period = 1;
    while (period < laid.size() && !std::equal(laid.begin() + period, laid.end(), laid.begin()))
        ++period;

    std::map<std::string, Vec2> sources;
    for (const auto& source : findNumbered(t, "sourceItemImage"))
        sources[pictureOf(source)] = t.centerOf(source);
    const auto wagons = findNumbered(t, "cell");
    std::vector<SeriesMove> moves;
    for (std::size_t i = laid.size(); i < wagons.size(); ++i)
        moves.push_back({sources.at(laid.at(i % period)), t.centerOf(wagons[i])});
    return moves;
}

void playSeries(JourneyTest& t) {
    for (int round = 1; round <= 10 && t.overlay().empty(); ++round) {
        const auto train = t.waitFor("cell1");
        t.wait(700ms);
        t.snap("begun");
        for (const SeriesMove& move : solveSeries(t))
            t.drag(move.source, move.wagon);
        t.wait(400ms);
        t.snap("full");
        t.waitUntil([&] { return !train || !t.overlay().empty(); }, 5s, "the next train");
    }
    t.waitForVictory();
}

} // namespace daybook
