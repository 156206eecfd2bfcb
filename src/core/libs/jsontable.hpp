// Lists and maps of any shape, held as JSON values, written out for log lines.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace daybook {

/// A compact form: `{1,"a",{game_id="x",["odd key"]=true}}`.
std::string tostring(const nlohmann::json& table);

} // namespace daybook
