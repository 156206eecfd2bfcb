#include "core/libs/jsontable.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace daybook {
namespace {

std::string inQuotes(const std::string& text) {
    const bool single = text.find('"') != text.npos && text.find('\'') == text.npos;
    const char quote = single ? '\'' : '"';
    std::string written(1, quote);
    for (const char c : text) {
        if (c == '\n' || c == quote)
            written += '\\';
        written += c == '\n' ? 'n' : c;
    }
    return written + quote;
}

std::string keyText(const std::string& key) {
    const bool isBare = !key.empty() && !std::isdigit(static_cast<unsigned char>(key.front())) &&
                        std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    return isBare ? key : '[' + inQuotes(key) + ']';
}

} // namespace

std::string tostring(const nlohmann::json& table) {
    if (table.is_string())
        return inQuotes(table.get<std::string>());
    if (!table.is_structured())
        return table.dump();

    std::string text = "{";
    for (const auto& entry : table.items()) {
        if (text.size() > 1)
            text += ',';
        if (table.is_object())
            text += keyText(entry.key()) + '=';
        text += tostring(entry.value());
    }
    return text + '}';
}

} // namespace daybook
