// JSON files, read and written whole.
#pragma once

#include "engine/system/files.hpp"

#include <nlohmann/json_fwd.hpp>

namespace daybook {

/// Null when the file is missing, cannot be read or decoded, or is absurdly deep.
nlohmann::json loadTable(const Files& files, const File& file);

/// True only when the whole table was written; otherwise the file is as it was.
[[nodiscard]] bool saveTable(const Files& files, const nlohmann::json& table, const std::string& fileName,
                             Directory baseDir = Directory::Documents);

} // namespace daybook
