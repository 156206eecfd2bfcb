// A particle file, as an emitter that runs for a second and a half.
#include "core/libs/particledesigner.hpp"
#include "engine/render/imagefile.hpp"
#include "fuzzing.hpp"

#include <nlohmann/json.hpp>

namespace daybook {
namespace {

/// A picture for the texture that the file names, whatever its name.
void provideTexture(std::string_view input) {
    const auto json = nlohmann::json::parse(input, nullptr, false);
    if (!json.is_object() || !json.contains("textureFileName") || !json["textureFileName"].is_string())
        return;
    const std::string name = "fuzzed/textures/" + json["textureFileName"].get<std::string>();
    static const std::string kPicture = encodePng(blankBitmap({4, 4}));
    if (Files::isSafe(name))
        writeResource(name, kPicture);
}

} // namespace

void fuzzOne(std::string_view input) {
    Engine& engine = bareEngine();
    writeResource("fuzzed/particles.json", input);
    provideTexture(input);
    const auto layer = engine.stage().addAt<Group>({640, 480});
    engine.log().guard([&] {
        newEmitter(*layer, {}, "fuzzed/particles.json", {.textureFolder = "fuzzed/textures/"});
        engine.advance(1500ms);
    });
    layer->remove();
    engine.step();
    dropErrors(engine);
}

} // namespace daybook
