/*
 * Draws additions and subtractions within a limit and, if the rules want it, a second expression
 * with the same result. All numbers are at least 1. New questions are found by drawing at random
 * until one differs from those already asked, with a cap on the draws so that an exhausted range
 * still gives a question. The caller owns the list of asked operations, which grows by one with
 * each question, and clears it to start afresh.
 */
#include "core/booksystem/sceneitems/games/maths/operations.hpp"

#include "core/libs/tablehelper.hpp"
#include "engine/base/random.hpp"

namespace daybook::maths {
namespace {

// The last of the 36 additions up to nine is missed about once in ten million searches.
constexpr int kMaxDraws = 1000;
// Smaller results have no expression that is really another.
constexpr int kSmallestSumAsExpression = 4;
constexpr int kSmallestDifferenceAsExpression = 2;

/// The first draw that is new, or the last one when none is.
template <class Draw, class IsNew>
Operation search(Draw draw, IsNew isNew) {
    Operation found = draw();
    // The draw above counts as the first, so there are at most 1000, and the last is returned
    // untested.
    for (int draws = 1; draws < kMaxDraws && !isNew(found); ++draws)
        found = draw();
    return found;
}

// The sum must be at least 2, or there is no first addend to draw. For 5 the first addend is 1 to
// 4, and neither is ever 0.
Operation additionGiving(Random& random, int sum) {
    const int a = random.between(1, sum - 1);
    return {a, sum - a, sum, OperationType::Addition};
}

Operation subtraction(int a, int b) {
    return {a, b, a - b, OperationType::Subtraction};
}

Operation drawOperation(Random& random, OperationType type, int largest) {
    const int whole = random.between(kSmallestLimit, largest);
    if (type == OperationType::Addition)
        return additionGiving(random, whole);
    // The whole is the number subtracted from: 7 loses 1 to 6, so the result is never 0 or
    // negative.
    return subtraction(whole, random.between(1, whole - 1));
}

bool repeats(const Operation& next, const Operation& old, Repeat repeat) {
    // By addends, 3+2 is new after 2+3. In the other cases only the result counts, so 7-2 repeats
    // 4+1.
    if (repeat == Repeat::SameAddends && next.type == OperationType::Addition)
        return next.a == old.a && next.b == old.b;
    return next.c == old.c;
}

// A sum of 3 is only 1+2 turned round, while 4 is both 1+3 and 2+2. A difference of 1 is refused
// because no two addends from 1 up give it.
bool hasOtherExpression(const Operation& operation) {
    return operation.c >= (operation.type == OperationType::Addition ? kSmallestSumAsExpression
                                                                     : kSmallestDifferenceAsExpression);
}

/// The two words stand for the enumeration's two values, in order.
template <class Choice>
std::vector<Choice> parseChoices(std::string_view list, std::string_view first, std::string_view second) {
    std::vector<Choice> choices;
    for (const std::string& word : explode(list, ",")) {
        if (word != first && word != second)
            throw Error(R"("{}" is neither "{}" nor "{}")", word, first, second);
        // False becomes the value 0 and true the value 1, so the order of the words must follow
        // the enumeration.
        choices.push_back(static_cast<Choice>(word == second));
    }
    return choices;
}

} // namespace

std::string Operation::text() const {
    return fmt::format("{}{}{}", a, type == OperationType::Addition ? '+' : '-', b);
}

Question createComplexOperation(Random& random, const OperationRules& rules, std::vector<Operation>& asked) {
    const OperationType type = random.pick(rules.types);
    const auto isNew = [&](const Operation& next) {
        return std::none_of(asked.begin(), asked.end(),
                            [&](const Operation& old) { return repeats(next, old, rules.repeat); });
    };
    const Operation operation = search([&] { return drawOperation(random, type, rules.largest); }, isNew);
    // Recorded even when the search gave up and returned a repeat.
    asked.push_back(operation);

    // Where no real alternative exists, the result is given as a plain number although an
    // expression was picked.
    if (random.pick(rules.kinds) == ResultKind::Operation && hasOtherExpression(operation))
        return {operation, createEquationFromResult(random, rules, operation)};
    return {operation, std::to_string(operation.c)};
}

std::string createEquationFromResult(Random& random, const OperationRules& rules,
                                     const Operation& operation) {
    const int result = operation.c;
    if (random.pick(rules.types) == OperationType::Addition) {
        // Both addends must be fresh, so 1+4 is offered neither 4+1 nor itself, but 2+3.
        const auto isUnused = [&](int number) { return number != operation.a && number != operation.b; };
        const auto isNew = [&](const Operation& other) { return isUnused(other.a) && isUnused(other.b); };
        return search([&] { return additionGiving(random, result); }, isNew).text();
    }
    // No difference within the limit gives the limit itself, so that one goes a step beyond.
    const auto draw = [&] {
        // With a result of 5 and a limit of 9 this draws 6 to 9, giving 6-1 to 9-4. With a result
        // of 9 only 10-1 remains.
        const int minuend = random.between(result + 1, std::max(rules.largest, result + 1));
        return subtraction(minuend, minuend - result);
    };
    // The minuend settles the expression, as the result is fixed. After an addition the first draw
    // passes, since a minuend above the sum cannot equal an addend.
    return search(draw, [&](const Operation& other) { return other.a != operation.a; }).text();
}

std::vector<OperationType> parseOperationTypes(std::string_view list) {
    // The words are compared letter by letter, so the data has to spell them exactly as here.
    return parseChoices<OperationType>(list, "addition", "substraction");
}

std::vector<ResultKind> parseResultKinds(std::string_view list) {
    return parseChoices<ResultKind>(list, "value", "operation");
}

} // namespace daybook::maths
