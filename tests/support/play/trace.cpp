/*
 * Follows the guide points with the finger down until the star, stroke by stroke and shape by
 * shape. The limits keep a guide point that stays from holding the test for ever: a stroke ends
 * after 20 points, or 200 frames.
 */
#include "support/play/trace.hpp"

namespace daybook {
namespace {

constexpr int kMostPoints = 20;
constexpr int kMostStrokes = 4;
constexpr int kMostShapes = 15;
constexpr int kFramesToAPoint = 10;

} // namespace

Ref<DisplayObject> activeGuidePoint(AppTest& test) {
    for (const char* file : {"trace/arrow.png", "trace/goal.png"})
        if (test.shows(file))
            return test.find(file);
    return {};
}

void traceStroke(AppTest& test) {
    test.down(activeGuidePoint(test));
    bool isAtStar = false;
    for (int point = 0; point < kMostPoints && !isAtStar; ++point) {
        // Asked before the move, so that the finger still travels to the star before the loop
        // ends.
        isAtStar = test.shows("trace/goal.png");
        test.move(activeGuidePoint(test), kFramesToAPoint);
    }
    test.up();
}

void traceShape(AppTest& test) {
    for (int stroke = 0; stroke < kMostStrokes && activeGuidePoint(test); ++stroke) {
        traceStroke(test);
        test.snap("stroke");
    }
}

void playTrace(JourneyTest& test) {
    for (int shape = 0; shape < kMostShapes; ++shape) {
        test.waitUntil([&] { return activeGuidePoint(test) || !test.overlay().empty(); });
        if (!activeGuidePoint(test))
            break;
        test.snap("shape");
        traceShape(test);
    }
    test.waitForVictory();
}

} // namespace daybook
