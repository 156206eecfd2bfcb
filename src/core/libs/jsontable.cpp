/*
 * Writes a JSON value as one line of text by recursion: `tostring` handles plain values itself and
 * passes lists and maps to helpers, which call it again for each member.
 */
#include "core/libs/jsontable.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace daybook {
namespace {

// Single quotes are used only for text that holds a double quote and no single one. With both
// kinds, double quotes enclose it and the inner ones get a backslash.
std::string inQuotes(const std::string& text) {
    const bool single = text.find('"') != text.npos && text.find('\'') == text.npos;
    const char quote = single ? '\'' : '"';
    std::string written(1, quote);
    for (const char c : text) {
        // A line break becomes a backslash and an "n", so the output stays on one line.
        if (c == '\n' || c == quote)
            written += '\\';
        written += c == '\n' ? 'n' : c;
    }
    return written + quote;
}

std::string keyText(const std::string& key) {
    // An empty key or one that starts with a digit is bracketed too: "2nd" gives ["2nd"].
    const bool isBare =
        !key.empty() && !std::isdigit(static_cast<unsigned char>(key.front())) &&
        std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    return isBare ? key : '[' + inQuotes(key) + ']';
}

std::vector<std::string> listEntries(const nlohmann::json& list) {
    std::vector<std::string> entries;
    for (const auto& value : list)
        entries.push_back(tostring(value));
    return entries;
}

/// The members "1", "2" and so on are the map's list part, which comes first and without keys.
std::vector<std::string> mapEntries(nlohmann::json map) {
    std::vector<std::string> entries;
    // Counts up until a number is missing, erasing what it takes from its own copy of the map.
    // Members "1", "2" and "4" give two bare values, then ["4"]= with its value.
    for (std::string key = "1"; map.contains(key); key = std::to_string(entries.size() + 1)) {
        entries.push_back(tostring(map[key]));
        map.erase(key);
    }
    for (const auto& member : map.items())
        entries.push_back(keyText(member.key()) + '=' + tostring(member.value()));
    return entries;
}

} // namespace

std::string tostring(const nlohmann::json& table) {
    if (table.is_string())
        return inQuotes(table.get<std::string>());
    if (table.is_number_float())
        return fmt::format("{}", table.get<double>());
    if (!table.is_structured())
        return table.dump();
    return fmt::format("{{{}}}", fmt::join(table.is_array() ? listEntries(table) : mapEntries(table), ","));
}

} // namespace daybook
