// Small operations on lists: splitting, shuffling, removing. Positions count from 0; the numbers that
// `unsortedTable` and `randomNotRepeated` draw count from 1. Those on dynamic values are in jsontable.hpp.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daybook {

class Random;

/// The pieces between separators, empty ones included. Only an empty separator gives no pieces at all.
std::vector<std::string> explode(std::string_view text, std::string_view separator);

/// The numbers 1 to `count` in random order: never the rising one, unless that is allowed or the only one.
std::vector<int> unsortedTable(Random& random, int count, bool allowIdentity = false);

/// A shuffled copy of a list or array, by the same rule.
template <class List>
auto unsortTable(Random& random, const List& list, bool allowIdentity = false) {
    std::vector<typename List::value_type> shuffled;
    for (const int number : unsortedTable(random, static_cast<int>(list.size()), allowIdentity))
        shuffled.push_back(list[number - 1]);
    return shuffled;
}

/// A number from 1 to `max` that is not in `used`. Throws an Error when none is left.
int randomNotRepeated(Random& random, const std::vector<int>& used, int max);

/// The numbers `from` to `to`; empty unless `to` is the greater.
std::vector<int> consecutiveTable(int from, int to);
inline std::vector<int> consecutiveTable(int to) {
    return consecutiveTable(1, to);
}

/// Removes the first element equal to `item` and says where it was.
template <class T, class Item>
std::optional<int> removeItem(std::vector<T>& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return std::nullopt;
    const int position = static_cast<int>(found - list.begin());
    list.erase(found);
    return position;
}

/// Appends `second` to `first`.
template <class T>
std::vector<T>& merge(std::vector<T>& first, std::vector<T> second) {
    std::move(second.begin(), second.end(), std::back_inserter(first));
    return first;
}

template <class Table>
int getLength(const Table& table) {
    return static_cast<int>(table.size());
}

template <class Table>
int getItemsNumber(const Table& table) {
    return getLength(table);
}

/// Containers and JSON values copy in depth by themselves; handles inside them stay shared.
template <class Table>
Table deepcopy(const Table& table) {
    return table;
}

} // namespace daybook
