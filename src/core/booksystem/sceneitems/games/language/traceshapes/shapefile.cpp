/*
 * Turns shape files into ShapeData and back. Reading is strict, so that the tracing code may take
 * the first path and its first point unchecked; writing uses the same keys that reading looks for.
 */
#include "core/booksystem/sceneitems/games/language/traceshapes/shapefile.hpp"

#include "core/libs/tabletofile.hpp"
#include "engine/base/error.hpp"

#include <nlohmann/json.hpp>

namespace daybook::language {

using nlohmann::json;

ShapeData readShapeFile(const Files& files, const File& file) {
    const json table = loadTable(files, file);
    if (!table.is_object())
        throw Error("the shape file {} is missing or unreadable", file.name);

    ShapeData shape;
    // A missing key or a wrong type makes nlohmann throw, and the handler below adds the name of
    // the file. Of the three keys only id may be absent.
    try {
        shape.id = table.value("id", "");
        shape.mask = table.at("mask").get<std::string>();
        for (const json& points : table.at("paths")) {
            auto& path = shape.paths.emplace_back();
            for (const json& point : points)
                path.emplace_back(point.at("x").get<double>(), point.at("y").get<double>());
            if (path.empty())
                throw Error("the shape file {} has a path without points", file.name);
        }
    } catch (const json::exception& failure) {
        throw Error("the shape file {} is damaged: {}", file.name, failure.what());
    }
    if (shape.paths.empty())
        throw Error("the shape file {} has no paths", file.name);
    return shape;
}

void writeShapeFile(const Files& files, const ShapeData& shape) {
    json paths = json::array();
    for (const auto& path : shape.paths) {
        json& points = paths.emplace_back(json::array());
        // A list of pairs that each start with a string becomes a JSON object: (12, -30) is stored
        // as {"x": 12.0, "y": -30.0}.
        for (const Vec2 point : path)
            points.push_back({{"x", point.x}, {"y", point.y}});
    }
    const std::string name = shape.id + ".json";
    if (!saveTable(files, {{"id", shape.id}, {"mask", shape.mask}, {"paths", paths}}, name))
        throw Error("the shape file {} could not be written", name);
}

} // namespace daybook::language
