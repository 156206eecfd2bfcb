/*
 * Steps the game frame by frame and taps the head of a sheep whose position lies in the pool of
 * light, until sh.mp3 is heard or the frame limit is reached.
 */
#include "support/play/sheepcounting.hpp"

#include "specialgames/sheepcounting/sheep.hpp"

namespace daybook {

void playSheepCounting(JourneyTest& test) {
    using sheepcounting::Sheep;
    constexpr int kMostFrames = 60 * kFramesPerSecond;
    constexpr Bounds kPoolOfLight{380, 560, 480, 560};
    constexpr Vec2 kHead{70, -140};

    test.snap("veil");
    // Empties the record, so that an sh.mp3 from before the game cannot end the loop at once.
    test.takeSounds();
    test.tap("playbutton");
    bool isFirstJump = true;
    for (int frame = 0; frame < kMostFrames && !test.heard("sh.mp3"); ++frame) {
        test.step();
        for (const auto& sheep : test.findAll<Sheep>()) {
            if (!kPoolOfLight.contains(sheep->position))
                continue;
            if (isFirstJump)
                test.snap("walking");
            test.tap(sheep->localToContent() + kHead);
            test.wait(300ms);
            if (std::exchange(isFirstJump, false))
                test.snap("jumping");
        }
    }
    test.snap("asleep");
    test.waitForVictory();
}

} // namespace daybook
