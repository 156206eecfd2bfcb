/*
 * Checks the two calculations of the kitchen that need no scene: the verdict on a dish, from its
 * cooking record and the limits read from its XML item, and the pull and speed that a tilted
 * device gives. The verdict is partly drawn by chance, so it is tested as a set of possible words.
 */
#include "specialgames/deredadovevi/taste.hpp"

#include "core/libs/xmltext.hpp"
#include "engine/base/random.hpp"
#include "specialgames/deredadovevi/tilt.hpp"

#include <gmock/gmock.h>

#include <set>

namespace daybook::kitchen {
namespace {

using Names = std::set<std::string_view>;

// Shows the order of the rules as well as their limits: at 19.5 of 20 cooking time the answer is
// "no", although the pepper of 200 would spoil the dish too. A sauce without a limit does no harm,
// as with ketchup at 500.
TEST(Taste, TheFirstRuleThatMatchesDecides) {
    const Names good{"delicious", "goodtaste"};
    const Names overdone{"badtaste", "sour", "strangetaste"};
    const Names peppery{"badtaste", "sour", "strangetaste", "uneatable"};
    const Names saucy{"badtaste", "strangetaste", "uneatable"};
    const struct {
        std::string limits;
        CookingRecord record;
        Names tastes;
    } cases[] = {
        {"", {}, good},
        {"", {100, 100, 100, 1000000, 1000000, 1000000}, good},
        {"mincookingtime='20'", {.cookingtime = 19.5, .pepper = 200}, {"no"}},
        {"mincookingtime='20'", {.cookingtime = 20}, good},
        {"maxpepper='200'", {.pepper = 150, .salt = 150}, {"hot"}},
        {"", {.pepper = 140, .salt = 150}, peppery},
        {"maxsalt='200'", {.cookingtime = 110, .salt = 150}, {"uneatable"}},
        {"maxsalt='10'", {.cookingtime = 150, .salt = 20}, overdone},
        {"maxcookingtime='200'", {.cookingtime = 141}, {"uneatable"}},
        {"maxmayo='0'", {.cookingtime = 140, .mayo = 10}, overdone},
        {"maxmayo='5'", {.mayo = 10}, saucy},
        {"maxketchup='5'", {.ketchup = 10}, saucy},
        {"maxmustard='5'", {.mustard = 10}, saucy},
        {"maxmayo='5' maxmustard='5'", {.ketchup = 500}, good},
    };
    Random random;
    for (const auto& [attributes, record, expected] : cases) {
        const auto limits = TasteLimits::of(ParseXmlText("<item " + attributes + ">x</item>").child("item"));
        Names tastes;
        // Sixty draws make it very unlikely that a possible word stays out. Comparing whole sets
        // also catches a word that should not appear.
        for (int draw = 0; draw < 60; ++draw)
            tastes.insert(nameOf(tasteOf(record, limits, random)));
        EXPECT_EQ(tastes, expected) << attributes;
    }
}

TEST(KitchenTilt, ASlightOneMovesNothing) {
    EXPECT_EQ(tiltedGravity(20, 0.3), Vec2(0, 20));
    EXPECT_EQ(tiltedGravity(20, 1), Vec2(-20, 0));
    EXPECT_EQ(tiltedGravity(20, -0.5), Vec2(10, 10));
    EXPECT_EQ(slidingSpeed(0, 0.3), 0);
    // The numbers fit adding the tilt and then losing 0.3 towards zero: 2 + 1 - 0.3 = 2.7, and -2
    // + 0.3 = -1.7. A tilt of 0.3 from rest is used up entirely.
    EXPECT_DOUBLE_EQ(slidingSpeed(2, 1), 2.7);
    EXPECT_DOUBLE_EQ(slidingSpeed(-2, 0), -1.7);
}

} // namespace
} // namespace daybook::kitchen
