// How a test rubs: briskly to and fro, as a child scrubs.
#pragma once

#include "support/apptest.hpp"

namespace daybook {

/// Makes that many brisk strokes about `at` with the finger that is down.
inline void rub(AppTest& test, Vec2 at, int strokes) {
    for (int stroke = 0; stroke < strokes; ++stroke)
        test.move(at + Vec2{stroke % 2 == 0 ? 20 : -20, 0});
}

/// Takes up `tool` and rubs until `target` is gone, with a snap on the way.
inline void rubAway(AppTest& test, const std::string& tool, const std::string& target) {
    const auto rubbed = test.find(target);
    const Vec2 at = test.centerOf(rubbed);
    test.down(tool);
    rub(test, at, 120);
    test.snap(tool);
    for (int round = 0; round < 200 && rubbed->alpha > 0; ++round)
        rub(test, at, 2);
    test.up();
    ASSERT_EQ(rubbed->alpha, 0);
}

} // namespace daybook
