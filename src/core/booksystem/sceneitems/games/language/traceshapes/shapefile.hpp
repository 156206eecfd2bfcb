// The JSON file of a shape to trace: its mask, and its guide points in the order of writing.
#pragma once

#include "engine/math/vec2.hpp"
#include "engine/system/files.hpp"

#include <vector>

namespace daybook::language {

struct ShapeData {
    std::string id;
    /// An image beside the file: white where the finger may go.
    std::string mask;
    /// One for each stroke of the pen, measured from the centre of the shape's box.
    std::vector<std::vector<Vec2>> paths;
};

/// Throws an Error unless the file holds a shape that can be traced.
ShapeData readShapeFile(const Files& files, const File& file);
/// Into the documents, named after the shape. Throws an Error when it cannot be written.
void writeShapeFile(const Files& files, const ShapeData& shape);

} // namespace daybook::language
