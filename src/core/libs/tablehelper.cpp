/*
 * Splits text and draws numbers; the shuffle, the draw and the range all start from one helper
 * that counts up.
 */
#include "core/libs/tablehelper.hpp"

#include "engine/base/error.hpp"
#include "engine/base/random.hpp"

#include <numeric>

namespace daybook {
namespace {

/// An order of two comes out rising every other time, so this many draws in a row never do.
constexpr int kMaxShuffles = 64;

std::vector<int> numbers(int from, int count) {
    std::vector<int> list(std::max(count, 0));
    std::iota(list.begin(), list.end(), from);
    return list;
}

} // namespace

std::vector<std::string> explode(std::string_view text, std::string_view separator) {
    // An empty separator is found at position 0 again and again, so the loop below would never
    // end.
    if (separator.empty())
        return {};
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + separator.size()))
        pieces.emplace_back(text.substr(0, at));
    // The rest is a piece even when empty: "a,,b," gives "a", "", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<int> unsortedTable(Random& random, int count, bool allowIdentity) {
    std::vector<int> order = numbers(1, count);
    for (int attempt = 0; count > 1 && attempt < kMaxShuffles; ++attempt) {
        // Each place swaps with itself or a later one, so no number is lost or doubled.
        for (int i = 0; i < count - 1; ++i)
            std::swap(order[i], order[random.between(i, count - 1)]);
        if (allowIdentity || !std::is_sorted(order.begin(), order.end()))
            break;
    }
    return order;
}

int randomNotRepeated(Random& random, const std::vector<int>& used, int max) {
    // Duplicates and numbers out of range in `used` do no harm: with `max` 5 and 2, 4, 4 used, one
    // draw picks among 1, 3 and 5.
    std::vector<int> unused = numbers(1, max);
    for (const int number : used)
        std::erase(unused, number);
    if (unused.empty())
        throw Error("Every number from 1 to {} has been used", max);
    return unused[random.between(0, getLength(unused) - 1)];
}

std::vector<int> consecutiveTable(int from, int to) {
    // Without the comparison, equal ends would give one number instead of none.
    return numbers(from, to > from ? to - from + 1 : 0);
}

} // namespace daybook
