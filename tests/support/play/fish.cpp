/*
 * Feeds the fish by tapping the food button and then leading it with a held finger from piece to
 * piece. The sound of a happy fish ends both loops, and playFish then waits for victory.
 */
#include "support/play/fish.hpp"

namespace daybook {
namespace {

constexpr int kMostHelpings = 12;
constexpr int kFramesToAHelping = 8 * kFramesPerSecond;

/// The nearest piece where the fish can get at it, or else the middle of the tank.
Vec2 nextMorsel(AppTest& test) {
    const Bounds reach = Bounds::around(test.screenCenter() + Vec2{-35, 50}, {1050, 340});
    const Vec2 fish = test.centerOf("fish.json");
    // Stays empty while no piece is within reach, and the finger then waits in the middle. Of two
    // pieces equally near, the first found is kept.
    std::optional<Vec2> nearest;
    for (const auto& piece : fishFood(test))
        if (const Vec2 at = piece->position;
            reach.contains(at) && (!nearest || distance(at, fish) < distance(*nearest, fish)))
            nearest = at;
    return nearest.value_or(reach.center());
}

bool isFull(AppTest& test) {
    return test.heard("happyfish.mp3");
}

} // namespace

std::vector<Ref<DisplayObject>> fishFood(AppTest& test) {
    std::vector<Ref<DisplayObject>> pieces;
    for (const char* file : {"food1.png", "food2.png", "food3.png"})
        for (const auto& piece : test.findAll(file))
            pieces.push_back(piece);
    return pieces;
}

void feedFishUntilFull(AppTest& test) {
    // An earlier happy sound must not count, or the fish would seem full before it is fed.
    test.takeSounds();
    for (int helping = 0; helping < kMostHelpings && !isFull(test); ++helping) {
        test.tap("foodbutton.png");
        test.down(test.screenCenter());
        for (int frame = 0; frame < kFramesToAHelping && !isFull(test); ++frame) {
            test.move(nextMorsel(test));
            if (helping == 0 && frame == 3 * kFramesPerSecond - 2)
                test.snap("feeding");
        }
        // The finger is lifted before the food button is tapped for another helping.
        test.up();
    }
}

void playFish(JourneyTest& test) {
    test.snap("start");
    feedFishUntilFull(test);
    test.wait(900ms);
    test.snap("full");
    test.waitForVictory();
}

} // namespace daybook
