// Draws a vector picture from a JSON file: a list of shapes, each a list of entries that give its path
// ("line", "bezier") and its look ("fill", "stroke", "strokeWidth", "opacity").
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"

#include <map>

namespace daybook {

struct VectorOptions {
    /// Without a file, or with one that is missing or is no JSON, the picture is empty.
    std::string file;
    Vec2 position;
    double rotation = 0;
    double scale = 1;
    /// Of the shapes that have no "opacity".
    double alpha = 1;
    double strokeWidthScalar = 1;
    /// A path that does not end where it began loses its fill.
    bool makeOpenShapesLines = false;
    /// Points between the ends of a curve.
    int bezierSubdivisions = 5;
    /// Centres the picture on the object's origin.
    bool autoCenter = false;
};

struct VectorShape {
    std::vector<Vec2> points;
    bool isLine = false;
    Bounds bounds;
    std::optional<Color> fill;
    std::optional<Color> stroke;
    double strokeWidth = 1;
    /// Per cent.
    std::optional<double> opacity;
    /// Members of no meaning here, as JSON text.
    std::map<std::string, std::string> otherProperties;
};

class VectorObject : public Group {
public:
    /// Throws an error that names a file whose JSON is no list of shapes.
    VectorObject(Engine& engine, VectorOptions given = {});

    const VectorOptions options;
    /// One for each child, in the same order.
    std::vector<VectorShape> pShapeData;
    /// Around the points of all shapes.
    Bounds bounds;

    Vec2 getCenter() const { return bounds.center(); }
    Size getSize() const { return bounds.size(); }

private:
    void measure();
    void show(const VectorShape& shape);
};

} // namespace daybook
