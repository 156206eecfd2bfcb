/*
 * Imports small vector pictures and inspects the polygons and lines they turn into. The entries
 * are assembled from string constants, wrapped into a picture file by the fixture and loaded as a
 * VectorObject on the stage. Options passed alongside scale strokes, centre the picture or change
 * how open shapes are built.
 */
#include "core/libs/vectorimporter.hpp"

#include "engine/bareengine.hpp"
#include "support/sandbox.hpp"

namespace daybook {
namespace {

// Traces a box from (100, 50) to (300, 150) with its left side undrawn. The later lines start at
// 0, 0 in the data, but the outline carries on from the previous end point.
const std::string kOpenBox =
    R"({"line": [100, 50, 300, 50]}, {"line": [0, 0, 300, 150]}, {"line": [0, 0, 100, 150]})";
// Must stay below kOpenBox, since these strings are initialised in the order they are written.
const std::string kClosedBox = kOpenBox + R"(, {"line": [100, 150, 100, 50]})";
const std::string kRedFill = R"(, {"fill": [255, 0, 0, 0.5]})";

class VectorImporter : protected Sandbox, public BareEngine {
protected:
    VectorImporter() : BareEngine({.directories = directories()}) {}

    Ref<VectorObject> import(const std::string& entries, VectorOptions options = {}) {
        // Repeated imports overwrite the same name, so tests that import twice rely on the file
        // being read afresh.
        put("data/picture.json", "[[" + entries + "], []]");
        options.file = "picture.json";
        return stage.add<VectorObject>(options);
    }
};

TEST_F(VectorImporter, AFilledShapeIsAPolygonAtItsOwnCoordinates) {
    const auto picture =
        import(kClosedBox + kRedFill + R"(, {"stroke": [0, 0, 255], "strokeWidth": 3, "opacity": 40})",
               {.alpha = 0.9, .strokeWidthScalar = 2});
    ASSERT_EQ(picture->children().size(), 1U);
    const auto polygon = picture->children()[0].as<Polygon>();
    EXPECT_EQ(polygon->outline().size(), 4U);
    EXPECT_EQ(polygon->contentBounds(), (Bounds{100, 50, 300, 150}));
    EXPECT_EQ(polygon->fill.color, (Color{1, 0, 0, 0.5}));
    EXPECT_EQ(polygon->stroke.width, 6);
    // The entry's opacity of 40 percent replaces the alpha of 0.9 from the options; the two are
    // not multiplied.
    EXPECT_EQ(polygon->alpha, 0.4);
}

TEST_F(VectorImporter, ShapesWithoutAFillAreLinesAndSoMayOpenOnesBe) {
    EXPECT_EQ(import(kClosedBox)->children()[0].as<Line>()->points.size(), 4U);
    EXPECT_TRUE(import(kOpenBox + kRedFill)->children()[0].as<Polygon>());
    EXPECT_TRUE(import(kOpenBox + kRedFill, {.makeOpenShapesLines = true})->children()[0].as<Line>());

    const auto curve = import(R"({"bezier": [0, 0, 0, 80, 80, 80, 80, 0]})")->children()[0].as<Line>();
    ASSERT_EQ(curve->points.size(), 7U);
    // Seven points make six equal steps, so index 3 is the middle of the curve: x = 0.375 * 80 +
    // 0.125 * 80 = 40 and y = 0.75 * 80 = 60.
    EXPECT_EQ(curve->points[3], Vec2(40, 60));
}

TEST_F(VectorImporter, APictureCanBeCentred) {
    const auto picture = import(kClosedBox + kRedFill, {.autoCenter = true});
    EXPECT_EQ(picture->bounds, (Bounds{-100, -50, 100, 50}));
    EXPECT_EQ(picture->contentBounds(), picture->bounds);
}

TEST_F(VectorImporter, AMissingFileIsEmptyAndAMisshapenOneIsNamed) {
    EXPECT_TRUE(stage.add<VectorObject>(VectorOptions{.file = "absent.json"})->children().empty());
    // Text that does not parse gives an empty picture, like an absent file. Well-formed JSON with
    // too few numbers in a line throws instead.
    EXPECT_TRUE(import("{")->children().empty());
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_TRUE(import(R"([[{"note": )" + bottomless + "}]]")->children().empty());
    EXPECT_THAT([&] { import(R"({"line": [1]})"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("picture.json")));
}

} // namespace
} // namespace daybook
