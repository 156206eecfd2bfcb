/*
 * Pins down the list helpers with small inputs whose results can be worked out by hand: splitting,
 * shuffling, drawing, editing and printing. The random tests start from a fixed seed, so a run can
 * be repeated exactly, and the shuffle is judged by counting how often orders turn up.
 */
#include "core/libs/tablehelper.hpp"

#include "core/libs/jsontable.hpp"
#include "engine/base/error.hpp"
#include "engine/base/random.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>

namespace daybook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TableHelper, ExplodeKeepsEmptyPieces) {
    EXPECT_THAT(explode(",a, b,,c", ","), ElementsAre("", "a", " b", "", "c"));
    // The delimiter is plain text, not a pattern, and a trailing one leaves an empty last piece.
    EXPECT_THAT(explode("a.*b.*", ".*"), ElementsAre("a", "b", ""));
    EXPECT_THAT(explode("", ","), ElementsAre(""));
    EXPECT_THAT(explode("a", ""), IsEmpty());
}

TEST(TableHelper, ShufflesAreEvenAndAvoidTheFirstOrderUnlessAllowed) {
    constexpr int kDraws = 6000;
    Random random(1);
    const std::vector<char> letters{'a', 'b', 'c'};
    for (const bool allowIdentity : {false, true}) {
        std::map<std::vector<char>, int> counts;
        for (int i = 0; i < kDraws; ++i)
            ++counts[unsortTable(random, letters, allowIdentity)];
        // Three letters have 3! = 6 orders, or 5 without the original one. The 6000 draws should
        // then give about 1000 or 1200 of each, within 100.
        const int orders = allowIdentity ? 6 : 5;
        EXPECT_EQ(getLength(counts), orders);
        EXPECT_EQ(counts.contains(letters), allowIdentity);
        for (const auto& [order, count] : counts)
            EXPECT_NEAR(count, kDraws / orders, 100);
    }
    EXPECT_THAT(unsortedTable(random, 1), ElementsAre(1));
    EXPECT_THAT(unsortedTable(random, 0), IsEmpty());
}

TEST(TableHelper, DrawsWhatIsLeftAndStopsWhenNothingIs) {
    Random random(1);
    // Of the numbers 1 to 4 only 3 is not in the list, so the result is certain whatever the
    // generator yields.
    EXPECT_EQ(randomNotRepeated(random, {1, 4, 2}, 4), 3);
    EXPECT_THROW(randomNotRepeated(random, {1, 2}, 2), Error);
}

TEST(TableHelper, BuildsAndEditsLists) {
    std::vector<int> list = consecutiveTable(3, 5);
    // Source and target are the same vector, and merge changes it in place: the removals below
    // work on the six items.
    EXPECT_THAT(merge(list, list), ElementsAre(3, 4, 5, 3, 4, 5));
    EXPECT_EQ(removeItem(list, 4), 1);
    EXPECT_FALSE(removeItem(list, 9));
    EXPECT_THAT(list, ElementsAre(3, 5, 3, 4, 5));
    EXPECT_THAT(consecutiveTable(3, 3), IsEmpty());
}

TEST(TableHelper, WritesTablesForTheLog) {
    const auto table =
        nlohmann::json::parse(R"([0.5, "a\nb", "\"x\"", "'\"", {"game_id": "x", "2 b": true}])");
    EXPECT_EQ(tostring(table), R"({0.5,"a\nb",'"x"',"'\"",{["2 b"]=true,game_id="x"}})");
    // Keys 1 and 2 continue the count from 1, so their values are written without keys. There is
    // no 3, so 4 keeps its key.
    EXPECT_EQ(tostring({{"game_id", "x"}, {"2", "a"}, {"1", 12.0}, {"4", false}}),
              R"({12,"a",["4"]=false,game_id="x"})");
}

} // namespace
} // namespace daybook
