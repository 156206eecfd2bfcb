// The text form of a book's actions: entries such as `tap:(show,[star1|star2],[500|200])`, joined by ";".
// Parsing is exact and removes no blanks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daybook {

class Log;

/// The parameters of an entry, counted from 0. One that was not given reads as absent.
struct ActionParams {
    std::vector<std::string> values;

    std::string text(std::size_t index) const {
        return index < values.size() ? values[index] : std::string{};
    }
    std::optional<double> number(std::size_t index) const;
    std::optional<int> integer(std::size_t index) const;
    bool flag(std::size_t index) const { return text(index) == "true"; }

    bool operator==(const ActionParams&) const = default;
};

/// On `event`, run the action `callback` once for each id of `affected`.
struct ActionRecord {
    std::string event;
    std::string callback;
    std::vector<std::string> affected;
    ActionParams params;

    bool operator==(const ActionRecord&) const = default;
};

/// Entries that name no ids affect `ownId`, or nothing without one. Faulty entries are logged and skipped.
std::vector<ActionRecord> parseActions(std::string_view text, const std::optional<std::string>& ownId,
                                       const Log& log);

std::string actionsToString(const std::vector<ActionRecord>& records);

} // namespace daybook
