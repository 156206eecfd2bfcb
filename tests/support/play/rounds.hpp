// What the play-throughs of the in-book games that go in rounds share.
#pragma once

#include "support/journey.hpp"

namespace daybook {

/// Calls `playRound` for one iteration after the other, until the game is won.
inline void playRounds(JourneyTest& test, const Callback& playRound) {
    constexpr int kMostRounds = 12;
    for (int round = 0; round < kMostRounds && test.overlay().empty(); ++round) {
        test.wait(1700ms);
        test.snap("start");
        playRound();
        test.wait(700ms);
        test.snap("solved");
        test.wait(2500ms);
    }
    test.waitForVictory();
}

/// Returns when the verdict has come and, if it was "wrong", the game takes touches again.
inline void pressCheckButton(AppTest& test) {
    test.tap("checkbutton");
    test.wait(900ms);
}

} // namespace daybook
