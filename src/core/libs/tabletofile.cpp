#include "core/libs/tabletofile.hpp"

#include <nlohmann/json.hpp>

namespace daybook {

using nlohmann::json;

json loadTable(const Files& files, const File& file) {
    // Copying and writing a value recurse, so depth has to be refused on the way in.
    constexpr int kMaxDepth = 200;
    bool tooDeep = false;
    const auto keep = [&](int depth, json::parse_event_t, json&) {
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    json table = json::parse(files.read(file).value_or(""), keep, false);
    if (table.is_discarded() || tooDeep)
        return nullptr;
    return table;
}

bool saveTable(const Files& files, const json& table, const std::string& fileName, Directory baseDir) {
    return files.write({fileName, baseDir}, table.dump(-1, ' ', false, json::error_handler_t::replace));
}

} // namespace daybook
