/*
 * Each touch adds a point to its finger's short history and draws lines from the older points, at
 * most four, to the newest; together they make the streak. The lines thin, fade and then remove
 * themselves. A long enough step also swishes, through one gate that all fingers share.
 */
#include "specialgames/common/slashtrail.hpp"

#include "engine/audio/audio.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

namespace daybook {
namespace {

constexpr std::size_t kMostPoints = 5;
constexpr double kLineWidth = 15;
constexpr Duration kLineLife = 250ms;
constexpr double kSwishDistance = 20;
constexpr Duration kSwishInterval = 100ms;

void fadeAway(Line& line) {
    line.to({.alpha = 0, .values = {{&line.stroke.width, 0}}, .time = kLineLife, .onComplete = [&line] {
                 line.remove();
             }});
}

} // namespace

SlashTrail::SlashTrail(Engine& engine, GameFolder gameFolder)
    : pGameFolder(gameFolder), pLines(engine.stage().add<Group>()) {
    pLines->name = "slashtrail";
}

void SlashTrail::drawSlashLine(const Touch& touch) {
    std::vector<Vec2>& points = pPoints[touch.finger];
    // A new finger's list is still empty, so its first touch is silent; after that a step has to
    // be longer than 20.
    if (!points.empty() && distance(points.back(), touch.position) > kSwishDistance)
        swish();
    points.push_back(touch.position);
    if (points.size() > kMostPoints)
        points.erase(points.begin());

    pLines->toFront();
    for (Vec2 point : points)
        if (point != touch.position)
            fadeAway(*pLines->add<Line>(point, touch.position, kLineWidth));
    // This comes last because `points` refers to the entry erased here.
    if (touch.phase == Touch::Phase::Ended)
        pPoints.erase(touch.finger);
}

void SlashTrail::swish() {
    if (pSoundGate)
        return;
    Engine& engine = pLines->engine();
    engine.audio().play(pGameFolder.sound(fmt::format("slash{}.mp3", engine.random().between(1, 3))));
    // The timer does nothing when it ends; while it runs, its handle holds the next swish back.
    pSoundGate = pLines->after(kSwishInterval, [] {});
}

} // namespace daybook
