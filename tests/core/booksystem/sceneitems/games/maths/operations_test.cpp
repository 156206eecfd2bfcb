/*
 * Tests the drawing of sums and differences without any game or screen. createComplexOperation
 * picks an operation and the text its result is asked for as, while createEquationFromResult finds
 * another expression with the same result. The vector passed as `asked` carries the history from
 * call to call; the tests never fill it themselves, so the avoidance of repeats rests on what the
 * function records there.
 */
#include "core/booksystem/sceneitems/games/maths/operations.hpp"

#include "engine/base/random.hpp"

#include <gmock/gmock.h>

#include <set>

namespace daybook::maths {
namespace {

using enum OperationType;
using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(Operations, EveryAdditionComesOnceBeforeAnyRepeats) {
    Random random;
    const OperationRules rules{.largest = 9, .repeat = Repeat::SameAddends};
    std::vector<Operation> asked;
    std::set<std::string> seen;
    for (std::size_t count = 1; count <= 40; ++count) {
        const Operation sum = createComplexOperation(random, rules, asked).operation;
        EXPECT_TRUE(sum.a >= 1 && sum.b >= 1 && sum.a + sum.b == sum.c && sum.c <= 9) << sum.text();
        seen.insert(sum.text());
        // A result c from 2 to 9 has c - 1 ordered pairs of addends, and 1 + 2 + ... + 8 makes 36.
        // The last four of the 40 turns must therefore repeat.
        EXPECT_EQ(seen.size(), std::min<std::size_t>(count, 36));
    }
}

TEST(Operations, SumsAndDifferencesShareTheirResultsAndRepeatOnlyWhenNoneIsLeft) {
    Random random;
    std::vector<Operation> asked;
    std::set<std::string> sums;
    for (int i = 0; i < 4; ++i)
        sums.insert(createComplexOperation(random, {.largest = 5}, asked).result);
    EXPECT_THAT(sums, ElementsAre("2", "3", "4", "5"));

    const OperationRules differences{.types = {Subtraction}, .largest = 5};
    // Differences up to 5 can give 1 to 4, and the sums above have used 2, 3 and 4, which leaves
    // 1. After that no result is fresh, so the next call has to repeat one.
    EXPECT_EQ(createComplexOperation(random, differences, asked).result, "1");
    const Operation repeat = createComplexOperation(random, differences, asked).operation;
    EXPECT_EQ(repeat.text(), fmt::format("{}-{}", repeat.a, repeat.a - repeat.c));
}

TEST(Operations, AnExpressionIsAnotherWhereThereIsOne) {
    const struct {
        Operation operation;
        OperationType as;
        // Swapped addends do not count as another expression, so 2+3 never yields 3+2. 5-1 comes
        // back as it is because no other difference within 5 gives 4. For a result of 5 the limit
        // gives way, and 6-1 is used.
        std::vector<std::string> expressions;
    } cases[] = {
        {{2, 3, 5, Addition}, Addition, {"1+4", "4+1"}},
        {{3, 1, 2, Subtraction}, Subtraction, {"4-2", "5-3"}},
        {{5, 1, 4, Subtraction}, Subtraction, {"5-1"}},
        {{3, 1, 2, Subtraction}, Addition, {"1+1"}},
        {{2, 3, 5, Addition}, Subtraction, {"6-1"}},
    };
    Random random;
    for (const auto& each : cases) {
        std::set<std::string> drawn;
        for (int i = 0; i < 30; ++i)
            drawn.insert(
                createEquationFromResult(random, {.types = {each.as}, .largest = 5}, each.operation));
        // The set is sorted and the matcher compares in order, so the expected lists must be in
        // string order.
        EXPECT_THAT(drawn, ElementsAreArray(each.expressions)) << each.operation.text();
    }
}

TEST(Operations, SmallResultsAreAlwaysAskedForAsNumbers) {
    Random random;
    const OperationRules rules{{Addition, Subtraction}, {ResultKind::Operation}, 6};
    for (int i = 0; i < 200; ++i) {
        // A fresh history for each pass keeps all results open to every draw.
        std::vector<Operation> asked;
        const auto [operation, result] = createComplexOperation(random, rules, asked);
        const bool isSmall = operation.c < (operation.type == Addition ? 4 : 2);
        EXPECT_EQ(result == std::to_string(operation.c), isSmall) << operation.text() << " = " << result;
    }
}

} // namespace
} // namespace daybook::maths
