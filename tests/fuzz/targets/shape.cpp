// A shape to trace, read, written back and read again.
#include "core/booksystem/sceneitems/games/language/traceshapes/shapefile.hpp"
#include "fuzzing.hpp"

#include <cstdlib>

namespace daybook {

void fuzzOne(std::string_view input) {
    Engine& engine = bareEngine();
    writeResource("fuzzed/shape.json", input);
    language::ShapeData shape;
    try {
        shape = language::readShapeFile(engine.files(), "fuzzed/shape.json");
    } catch (const Error&) {
        return;
    }
    if (!Files::isSafe(shape.id + ".json"))
        return;
    try {
        language::writeShapeFile(engine.files(), shape);
    } catch (const Error&) {
        return;
    }
    const auto again = language::readShapeFile(engine.files(), {shape.id + ".json", Directory::Documents});
    if (again.mask != shape.mask || again.paths.size() != shape.paths.size())
        std::abort();
}

} // namespace daybook
