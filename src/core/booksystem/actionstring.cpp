/*
 * Turns the text of a book's actions into records and back. parseActions cuts it into entries,
 * parseEntry takes each apart, and ActionParams reads single parameters as numbers when an action
 * asks. Separators can't be escaped, so names, ids and parameters must not contain them.
 */
#include "core/booksystem/actionstring.hpp"

#include "core/libs/tablehelper.hpp"
#include "core/libs/xmlnode.hpp"
#include "engine/base/log.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace daybook {
namespace {

/// What stands inside the first balanced pair of parentheses.
std::optional<std::string_view> parenthesised(std::string_view text) {
    // Each closing parenthesis pairs with the latest one still open, and the pair that starts
    // furthest left wins. In (a(b)c), b is found first, at 3, then replaced by a(b)c, which starts
    // at 1.
    std::vector<std::size_t> open;
    std::optional<std::string_view> first;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '(') {
            open.push_back(at + 1);
        } else if (text[at] == ')' && !open.empty()) {
            const std::string_view inside = text.substr(open.back(), at - open.back());
            open.pop_back();
            if (!first || inside.data() < first->data())
                first = inside;
        }
    }
    return first;
}

std::vector<std::string> bracketedList(std::string_view text) {
    return explode(text.size() > 2 ? text.substr(1, text.size() - 2) : "", "|");
}

std::optional<ActionRecord> parseEntry(std::string_view entry, const std::optional<std::string>& ownId) {
    const auto halves = explode(entry, ":");
    const auto call = halves.size() >= 2 ? parenthesised(halves[1]) : std::nullopt;
    if (!call)
        return std::nullopt;

    // Position decides the meaning: for tap:(show,[star1|star2],[500|200]) the pieces are the
    // callback, the ids and the parameters, so parameters need a list of ids before them.
    const auto pieces = explode(*call, ",");
    ActionRecord record{.event = halves[0], .callback = pieces[0]};
    if (pieces.size() > 1)
        record.affected = bracketedList(pieces[1]);
    else if (ownId)
        record.affected = {*ownId};
    if (pieces.size() > 2)
        record.params.values = bracketedList(pieces[2]);
    return record;
}

std::string listToString(const std::vector<std::string>& list) {
    return list.empty() ? "" : fmt::format(",[{}]", fmt::join(list, "|"));
}

} // namespace

std::optional<double> ActionParams::number(std::size_t index) const {
    return toNumber(text(index));
}

std::optional<int> ActionParams::integer(std::size_t index) const {
    const auto value = number(index);
    // Casting a value beyond int's range is undefined, so it reads as absent. Others lose their
    // fraction: 2.9 gives 2.
    if (!value || std::abs(*value) >= std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

std::vector<ActionRecord> parseActions(std::string_view text, const std::optional<std::string>& ownId,
                                       const Log& log) {
    std::vector<ActionRecord> records;
    for (const std::string& entry : explode(text, ";")) {
        auto record = parseEntry(entry, ownId);
        if (!record) {
            log.print("Syntax Error in Actions: {}", text);
            continue;
        }
        // The record is kept all the same; findAction knows no empty name, so it does nothing when
        // run.
        if (record->callback.empty())
            log.print("No callback defined: {}", text);
        records.push_back(std::move(*record));
    }
    return records;
}

// Ids filled in by the parser are written out: tap:(stop), parsed for star1, comes back as
// tap:(stop,[star1]).
std::string actionsToString(const std::vector<ActionRecord>& records) {
    std::vector<std::string> entries;
    for (const ActionRecord& record : records)
        entries.push_back(fmt::format("{}:({}{}{})", record.event, record.callback,
                                      listToString(record.affected), listToString(record.params.values)));
    return fmt::format("{}", fmt::join(entries, ";"));
}

} // namespace daybook
