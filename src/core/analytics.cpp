/*
 * Writes analytics parameters as the text of one JSON object; if a name occurs twice, the later
 * value wins.
 */
#include "core/analytics.hpp"

#include "core/libs/jsontable.hpp"

#include <nlohmann/json.hpp>

namespace daybook {

std::string tostring(const AnalyticsParams& params) {
    auto table = nlohmann::json::object();
    for (const AnalyticsParam& param : params)
        std::visit([&](const auto& value) { table[param.name] = value; }, param.value);
    return tostring(table);
}

} // namespace daybook
