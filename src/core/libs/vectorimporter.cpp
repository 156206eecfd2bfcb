/*
 * Turns a JSON list of shapes into child objects of a group. The constructor drives it all: it
 * reads the file into `pShapeData`, measures the shapes, moves their points if they are to be
 * centred, and only then adds a line or polygon for each.
 */
#include "core/libs/vectorimporter.hpp"

#include "core/libs/tabletofile.hpp"
#include "engine/engine.hpp"
#include "engine/math/polygon.hpp"

#include <nlohmann/json.hpp>

namespace daybook {
namespace {

using nlohmann::json;

// A path's numbers lie flat, x before y: index 1 reads numbers 2 and 3. `at` throws on a list that
// is too short, which `readShapes` reports as a damaged file.
Vec2 pointAt(const json& numbers, std::size_t index) {
    return {numbers.at(2 * index).get<double>(), numbers.at(2 * index + 1).get<double>()};
}

// Red, green and blue run to 255, but the fourth channel is taken as it is.
Color colorOf(const json& channels) {
    const auto share = [&](std::size_t index) { return channels.at(index).get<double>() / 255; };
    return {share(0), share(1), share(2), channels.size() > 3 ? channels[3].get<double>() : 1};
}

Vec2 onCurve(const json& curve, double t) {
    const double u = 1 - t;
    return pointAt(curve, 0) * (u * u * u) + pointAt(curve, 1) * (3 * u * u * t) +
           pointAt(curve, 2) * (3 * u * t * t) + pointAt(curve, 3) * (t * t * t);
}

void readMember(VectorShape& shape, const std::string& name, const json& value, int subdivisions) {
    // Only the first segment gives its starting point; later ones are taken to go on from the last
    // point.
    if ((name == "line" || name == "bezier") && shape.points.empty())
        shape.points.push_back(pointAt(value, 0));
    if (name == "line") {
        shape.points.push_back(pointAt(value, 1));
    } else if (name == "bezier") {
        // The ends are left out here: 5 subdivisions give t = 1/6 to 5/6. The end is added as the
        // file has it, so that the exact comparison in `readShape` can find a closed path.
        for (int i = 1; i <= subdivisions; ++i)
            shape.points.push_back(onCurve(value, i / (subdivisions + 1.0)));
        shape.points.push_back(pointAt(value, 3));
    } else if (name == "fill") {
        shape.fill = colorOf(value);
    } else if (name == "stroke") {
        shape.stroke = colorOf(value);
    } else if (name == "strokeWidth") {
        shape.strokeWidth = value.get<double>();
    } else if (name == "opacity") {
        shape.opacity = value.get<double>();
    } else {
        shape.otherProperties[name] = value.dump();
    }
}

std::optional<VectorShape> readShape(const json& entries, const VectorOptions& options) {
    VectorShape shape;
    for (const json& entry : entries)
        for (const auto& member : entry.items())
            readMember(shape, member.key(), member.value(), options.bezierSubdivisions);
    if (shape.points.size() < 2)
        return std::nullopt;

    // Counted before a closing point is dropped, as that changes the number of points.
    const bool isStraight = shape.points.size() == 2;
    if (shape.points.back() == shape.points.front())
        shape.points.pop_back();
    else if (options.makeOpenShapesLines)
        shape.fill.reset();
    shape.isLine = isStraight || !shape.fill;
    return shape;
}

std::vector<VectorShape> readShapes(const Files& files, const VectorOptions& options) {
    // A null document has no entries to loop over, so it leaves the picture empty.
    const json document = loadTable(files, options.file);
    std::vector<VectorShape> shapes;
    try {
        for (const json& entries : document)
            if (auto shape = readShape(entries, options))
                shapes.push_back(std::move(*shape));
    } catch (const json::exception& failure) {
        throw Error("The vector file {} is damaged: {}", options.file, failure.what());
    }
    return shapes;
}

} // namespace

VectorObject::VectorObject(Engine& engine, VectorOptions given)
    : Group(engine), options(std::move(given)), pShapeData(readShapes(engine.files(), options)) {
    position = options.position;
    rotation = options.rotation;
    setScale(options.scale);
    measure();
    if (options.autoCenter) {
        // `bounds` has to stay as it is until every point has moved, since `getCenter()` reads it;
        // hence the second `measure()` after the loop.
        for (VectorShape& shape : pShapeData)
            for (Vec2& point : shape.points)
                point -= getCenter();
        measure();
    }
    for (const VectorShape& shape : pShapeData)
        show(shape);
}

void VectorObject::measure() {
    std::optional<Bounds> all;
    for (VectorShape& shape : pShapeData) {
        shape.bounds = boundsOf(shape.points);
        include(all, shape.bounds);
    }
    bounds = all.value_or(Bounds{});
}

void VectorObject::show(const VectorShape& shape) {
    Ref<Shape> shown;
    // A shape that is no line has a fill, by the way `readShape` sets `isLine`, so the polygon may
    // read it.
    if (shape.isLine)
        shown = add<Line>(shape.points);
    else
        shown = addAt<Polygon>(shape.bounds.center(), shape.points, *shape.fill);
    if (shape.stroke)
        shown->stroke = {shape.strokeWidth * options.strokeWidthScalar, *shape.stroke};
    // An opacity of 50 becomes an alpha of 0.5 and takes the place of `options.alpha`; the two are
    // not multiplied.
    shown->alpha = shape.opacity ? *shape.opacity / 100 : options.alpha;
}

} // namespace daybook
