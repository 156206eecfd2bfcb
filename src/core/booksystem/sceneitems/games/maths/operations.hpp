// Makes up the sums and differences that the arithmetic games ask. Each search prefers something new, and
// settles for a repeat when nothing new is left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace daybook {
class Random;
}

namespace daybook::maths {

enum class OperationType { Addition, Subtraction };

/// How the answer is put: as a number, or as another expression with the same result.
enum class ResultKind { Value, Operation };

/// What makes an addition one that was asked before. For a difference it is always the result.
enum class Repeat { SameAddends, SameResult };

/// a + b = c, or a - b = c.
struct Operation {
    int a = 0;
    int b = 0;
    int c = 0;
    OperationType type = OperationType::Addition;

    /// As "2+3".
    std::string text() const;
};

struct OperationRules {
    std::vector<OperationType> types{OperationType::Addition};
    std::vector<ResultKind> kinds{ResultKind::Value};
    /// Of sums and minuends; at least `kSmallestLimit`.
    int largest = 0;
    Repeat repeat = Repeat::SameResult;
};

inline constexpr int kSmallestLimit = 2;

struct Question {
    Operation operation;
    /// As "5" or "1+4".
    std::string result;
};

/// A question unlike those in `asked`, to which it is added.
Question createComplexOperation(Random& random, const OperationRules& rules, std::vector<Operation>& asked);

/// Another expression with the result of `operation`, which has to be 2 or more.
std::string createEquationFromResult(Random& random, const OperationRules& rules, const Operation& operation);

/// Lists as the data gives them: "addition,substraction" and "value,operation". Throw for any other word.
std::vector<OperationType> parseOperationTypes(std::string_view list);
std::vector<ResultKind> parseResultKinds(std::string_view list);

} // namespace daybook::maths
