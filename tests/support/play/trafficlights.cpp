/*
 * Finds the way through the town from the positions of the street pictures, and taps its junctions
 * one by one for five rides. Streets and hedges are read alike: a piece's centre lies half-way
 * between two junctions, so doubling the distance to it gives the far one.
 */
#include "support/play/trafficlights.hpp"

#include <deque>

namespace daybook {
namespace {

constexpr int kRides = 5;
constexpr double kNear = 5;

/// The junctions on the far side of those streets or hedges that touch `from`.
std::vector<Vec2> beyond(AppTest& test, const std::string& kind, Vec2 from) {
    // With a cell 100 wide, a piece touches a junction when its centre is less than 55 away. A
    // piece at 150 seen from 100 puts the far junction at 200.
    const double halfPitch = test.find("cell.png")->contentBounds().width() / 2;
    std::vector<Vec2> junctions;
    for (const char* direction : {"across.png", "down.png"})
        for (const auto& piece : test.findAll(kind + direction))
            if (const Vec2 at = test.centerOf(piece); distance(at, from) < halfPitch + kNear)
                junctions.push_back(lerp(from, at, 2));
    return junctions;
}

} // namespace

std::vector<Vec2> routeOnScreen(AppTest& test) {
    const Vec2 goal = test.centerOf("object");
    std::vector<Vec2> seen{test.centerOf("walker")};
    // The queue holds whole routes, shortest first, so the first to reach the goal has the fewest
    // streets. Junctions are marked as seen when queued, which keeps the search from going round
    // in circles.
    for (std::deque<std::vector<Vec2>> routes{seen}; !routes.empty(); routes.pop_front()) {
        const std::vector<Vec2> route = routes.front();
        if (distance(route.back(), goal) < kNear)
            return {route.begin() + 1, route.end()};
        for (const Vec2 next : beyond(test, "street", route.back())) {
            if (std::ranges::any_of(seen, [&](Vec2 other) { return distance(other, next) < kNear; }))
                continue;
            seen.push_back(next);
            routes.emplace_back(route).push_back(next);
        }
    }
    throw Error("No street leads to the passenger");
}

std::optional<Vec2> junctionBehindHedge(AppTest& test) {
    const auto junctions = beyond(test, "hedge", test.centerOf("walker"));
    return junctions.empty() ? std::nullopt : std::optional(junctions.front());
}

void playTrafficLights(JourneyTest& test) {
    test.pressPlayButton();
    test.snap("start");
    bool hasBumped = false;
    for (int ride = 1; ride <= kRides; ++ride) {
        test.waitFor("object");
        for (const Vec2 junction : routeOnScreen(test)) {
            // The flag is set only when a hedge is there, so the one bump of the game waits for
            // the first hedge.
            if (const auto blocked = junctionBehindHedge(test); blocked && !std::exchange(hasBumped, true)) {
                test.tap(*blocked);
                test.wait(600ms);
            }
            test.tap(junction);
            test.wait(350ms);
        }
        if (ride == 3) {
            test.snap("arrived");
            test.waitFor("object");
            test.snap("next");
        }
    }
    test.snap("end");
    test.waitForVictory();
}

} // namespace daybook
