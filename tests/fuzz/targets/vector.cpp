// A vector picture, read with each of its options.
#include "core/libs/vectorimporter.hpp"
#include "fuzzing.hpp"

namespace daybook {

void fuzzOne(std::string_view input) {
    Engine& engine = bareEngine();
    writeResource("fuzzed/vector.json", input);
    const auto layer = engine.stage().add<Group>();
    // An error thrown while the first object is made leaves this block, and the second is then not
    // tried.
    engine.log().guard([&] {
        layer->add<VectorObject>(VectorOptions{.file = "fuzzed/vector.json"});
        layer->add<VectorObject>(VectorOptions{.file = "fuzzed/vector.json",
                                               .makeOpenShapesLines = true,
                                               .bezierSubdivisions = 9,
                                               .autoCenter = true});
    });
    // The engine is shared between inputs, so the group goes, and both objects with it, before the
    // next one.
    layer->remove();
    engine.step();
    dropErrors(engine);
}

} // namespace daybook
