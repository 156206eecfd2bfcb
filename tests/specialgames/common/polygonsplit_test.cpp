/*
 * Checks splitPolygon, which cuts an outline along the endless line through two points and returns
 * either two outlines or nothing. Small hand-made cuts pin down corners, their order and the
 * areas. The last test feeds the pieces of random shapes back into further cuts and compares the
 * area before and after.
 */
#include "specialgames/common/polygonsplit.hpp"

#include "engine/base/random.hpp"

#include <gtest/gtest.h>

namespace daybook {
namespace {

const Outline kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(PolygonSplit, AVerticalLineCutsLikeAnyOther) {
    const auto pieces = splitPolygon(kSquare, {4, 2}, {4, 3});
    ASSERT_TRUE(pieces);
    EXPECT_EQ((*pieces)[0], (Outline{{4, 0}, {10, 0}, {10, 10}, {4, 10}}));
    EXPECT_EQ((*pieces)[1], (Outline{{4, 10}, {0, 10}, {0, 0}, {4, 0}}));
}

TEST(PolygonSplit, ALineThatMissesOrGrazesCutsNothing) {
    // In order: a line wide of the square, one along an edge in both directions, one that touches
    // only the corner (10, 0) in both directions, and two equal points, which give no direction.
    const std::pair<Vec2, Vec2> lines[] = {{{20, 0}, {20, 5}}, {{0, 0}, {10, 0}},  {{10, 0}, {0, 0}},
                                           {{5, -5}, {15, 5}}, {{15, 5}, {5, -5}}, {{5, 5}, {5, 5}}};
    for (const auto& [from, to] : lines)
        EXPECT_FALSE(splitPolygon(kSquare, from, to));
    EXPECT_TRUE(splitPolygon(kSquare, {0, 0}, {10, 10})) << "through two corners";
}

TEST(PolygonSplit, AConcaveOutlineLosesOneArmAndItsGapStaysEmpty) {
    // The walk's first two crossings lie on either side of the gap.
    const Outline cup{{10, 0}, {10, 20}, {20, 20}, {20, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 0}};
    // The whole cup measures 900 - 200 = 700. Only one arm's top, 10 by 10, comes off; the other
    // arm stays with the 600.
    const auto pieces = splitPolygon(cup, {0, 10}, {1, 10});
    ASSERT_TRUE(pieces);
    EXPECT_DOUBLE_EQ(signedArea((*pieces)[0]), 600);
    EXPECT_DOUBLE_EQ(signedArea((*pieces)[1]), 100);
}

TEST(PolygonSplit, PiecesOfManyRandomCutsAddUpToWhatWasCut) {
    Random random(7);
    int cuts = 0;
    for (int round = 0; round < 20; ++round) {
        Outline jagged;
        for (int angle = 0; angle < 360; angle += 15)
            jagged.push_back(Vec2{random.between(30, 120), 0}.rotated(angle));
        std::vector<Outline> pieces{jagged};
        for (int attempt = 0; attempt < 40; ++attempt) {
            Outline& piece = pieces[random.between(0, std::ssize(pieces) - 1)];
            // Every other line runs exactly through a corner.
            const Vec2 from = attempt % 2 ? piece[1] : boundsOf(piece).center();
            if (const auto halves =
                    splitPolygon(piece, from, from + Vec2{1, 0}.rotated(random.between(0, 359)))) {
                // The first half must be stored before push_back, which may move the vector's
                // storage and leave the reference dangling.
                piece = (*halves)[0];
                pieces.push_back((*halves)[1]);
                ++cuts;
            }
        }
        // Measured by what would be drawn, so that a piece that crosses itself shows up.
        double total = 0;
        for (const Outline& piece : pieces)
            for (const Outline& part : convexParts(piece, 3))
                total += signedArea(part);
        EXPECT_NEAR(total, signedArea(jagged), 0.01);
    }
    EXPECT_GT(cuts, 400);
}

} // namespace
} // namespace daybook
