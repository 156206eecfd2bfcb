// A shape to trace: read, written back and read again, then traced by a finger along its paths, with a stray
// and a lift on the way, as a child traces it.
#include "core/booksystem/sceneitems/games/language/traceshapes/traceableshape.hpp"
#include "core/libs/xmltext.hpp"
#include "engine/input/input.hpp"
#include "fuzzing.hpp"

#include <cstdlib>

namespace daybook {
namespace {

// Where the shape is put on the stage. Path points are offsets from here, so a point of (10, -20)
// is touched at (676, 460).
constexpr Vec2 kCenter{666, 480};

// Writes the shape to the documents under its own id, and aborts when reading it back gives
// another mask or another number of paths; the points themselves are not compared. A failed write
// is let pass, but an Error from the second reading is not caught here: what was written has to be
// readable.
void roundTrip(const Files& files, const language::ShapeData& shape) {
    if (!Files::isSafe(shape.id + ".json"))
        return;
    try {
        language::writeShapeFile(files, shape);
    } catch (const Error&) {
        return;
    }
    const auto again = language::readShapeFile(files, {shape.id + ".json", Directory::Documents});
    if (again.mask != shape.mask || again.paths.size() != shape.paths.size())
        std::abort();
}

// Steps the engine after each report, so that a phase or movement is handled before the next one
// comes.
void touch(Engine& engine, Touch::Phase phase, Vec2 at) {
    engine.input().reportTouch(phase, at, 0);
    engine.step();
}

void trace(Engine& engine, const language::ShapeData& shape) {
    // The id is part of the path: resourcePath, shapesPath, A and .json together name the file
    // that fuzzOne has written.
    const XmlNode source = ParseXmlText(R"(<shape id="A" width="680" height="660"/>)").child("shape");
    const XmlNode points = ParseXmlText("<referencepoints><progresspoint width=\"92\" height=\"92\">"
                                        "trace/arrow.png</progresspoint><endpoint>trace/goal.png</endpoint>"
                                        "</referencepoints>")
                               .child("referencepoints");
    const auto layer = engine.stage().add<Group>();
    engine.log().guard([&] {
        const auto traced = layer->addAt<language::TraceableShape>(
            kCenter, language::ShapeSource{.shape = source,
                                           .shapesPath = "trace/shapes/",
                                           .referencePoints = points,
                                           .resourcePath = "books/night/"});
        traced->init();
        traced->startTracing();
        int strokes = 0;
        for (const auto& path : shape.paths) {
            // Bounds the time that one input can take: the first 20 paths are traced, and the 21st
            // ends the loop.
            if (++strokes > 20)
                break;
            touch(engine, Touch::Phase::Began, kCenter + path.front());
            for (const Vec2 point : path)
                touch(engine, Touch::Phase::Moved, kCenter + point);
            // The stray goes to (1566, 1380), and the finger then lifts at the end of the path
            // without moving back first.
            touch(engine, Touch::Phase::Moved, kCenter + Vec2{900, 900});
            touch(engine, Touch::Phase::Ended, kCenter + path.back());
        }
        engine.advance(500ms);
    });
    layer->remove();
    engine.step();
}

} // namespace

void fuzzOne(std::string_view input) {
    Engine& engine = bareEngine();
    writeResource("books/night/trace/shapes/A.json", input);
    language::ShapeData shape;
    try {
        shape = language::readShapeFile(engine.files(), "books/night/trace/shapes/A.json");
    } catch (const Error&) {
        return;
    }
    roundTrip(engine.files(), shape);
    trace(engine, shape);
    dropErrors(engine);
}

} // namespace daybook
