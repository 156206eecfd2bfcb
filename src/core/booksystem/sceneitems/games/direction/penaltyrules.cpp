/*
 * Turns an aim and a power into a finished Kick, and a diving point into the keeper's movement,
 * without touching any display object. The landing point is tested against the goal's two
 * rectangles first; chance comes in only afterwards, for the keeper's behaviour.
 */
#include "core/booksystem/sceneitems/games/direction/penaltyrules.hpp"

#include "core/coreinit.hpp"
#include "engine/base/random.hpp"

#include <algorithm>

namespace daybook::direction {
namespace {

constexpr double kShortestKick = 390;
/// Shots on target up to this length are always saved, and those beyond the next never.
constexpr double kSoftKick = 450;
constexpr double kHardKick = 550;
/// In per cent, for each of the keeper's two mistakes.
constexpr int kMistakeChance = 40;

constexpr double kArmsReach = 60;
constexpr double kLyingY = 530;
constexpr double kFlat = 90;

constexpr Duration kSlowestSwing = 2000ms;
constexpr Duration kSwingGainPerLevel = 100ms;
constexpr Duration kQuickestSwing = 500ms;

constexpr double kNetUpperRowEnd = 330;
constexpr double kNetLeftColumnEnd = 580;
constexpr double kNetMiddleColumnEnd = 770;

void diveInVain(Kick& kick, Random& random) {
    const int side = kick.landing().x < kKeeperHome.x ? -1 : 1;
    kick.divePoint = kKeeperHome + Vec2{side * random.between(200, 300), -random.between(50, 150)};
}

void diveLate(Kick& kick, Random& random) {
    kick.outcome = Outcome::Goal;
    kick.diveDelay = random.between(100, 250) * 1ms;
}

void diveTheWrongWay(Kick& kick, Random& random) {
    kick.outcome = Outcome::Goal;
    // The diving point is mirrored about the keeper's home: a shot landing at x = 800 sends him to
    // 532.
    kick.divePoint = {2 * kKeeperHome.x - kick.landing().x, kKeeperHome.y - random.between(10, 100)};
}

void tryToSave(Kick& kick, Random& random) {
    kick.outcome = Outcome::Saved;
    kick.divePoint = kick.landing();
    if (kick.length <= kSoftKick)
        return;
    // Between 450 and 550 the two mistakes are drawn independently, so 0.6 * 0.6, or 36 per cent,
    // of those shots are saved. Beyond 550 the late start is certain, and the draws can only add
    // to it.
    if (kick.length > kHardKick)
        diveLate(kick, random);
    if (random.percentBelow(kMistakeChance))
        diveTheWrongWay(kick, random);
    if (random.percentBelow(kMistakeChance))
        diveLate(kick, random);
}

} // namespace

Kick resolveKick(double angle, double power, Random& random) {
    Kick kick{.angle = angle, .length = kShortestKick * power};
    if (isPointInside(kick.landing(), kGoal)) {
        tryToSave(kick, random);
    } else {
        // Straight up, power 1.5 gives a length of 585 and lands at y = 185, above the mouth but
        // within the frame: Post. Power 1.6 lands at y = 146: Out.
        kick.outcome = isPointInside(kick.landing(), kPosts) ? Outcome::Post : Outcome::Out;
        diveInVain(kick, random);
    }
    return kick;
}

Dive diveFor(Vec2 point) {
    const Vec2 way = point - kKeeperHome;
    // The body stops 60 short, so that the arms reach the point. For (866, 290) the way is (200,
    // -150), the end (818, 326) and the lean about 53 degrees; the landing's x is 970, as far
    // beyond the end as the end is from home.
    const Vec2 end = point - way.normalized() * kArmsReach;
    const bool fallsRight = way.x > 0 || (way.x == 0 && way.y < 0);
    return {.end = end,
            .lean = std::clamp(Vec2{-way.y, way.x}.angle(), -kFlat, kFlat),
            .landing = {2 * end.x - kKeeperHome.x, kLyingY},
            .fall = fallsRight ? kFlat : -kFlat};
}

Duration swingTime(int level) {
    // Level 1 gives 2000 ms and level 5 gives 1600 ms; from level 16 on it stays at 500 ms.
    return std::max<Duration>(kSlowestSwing - kSwingGainPerLevel * (level - 1), kQuickestSwing);
}

std::string netAnimation(Vec2 point) {
    const char* row = point.y <= kNetUpperRowEnd ? "up" : "center";
    const char* column = point.x <= kNetLeftColumnEnd     ? "left"
                         : point.x <= kNetMiddleColumnEnd ? "center"
                                                          : "right";
    return fmt::format("goal{}{}", row, column);
}

} // namespace daybook::direction
