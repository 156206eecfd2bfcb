/*
 * Loads an emitter's parameters with the caller's overrides, completes them with a texture folder
 * and perhaps a colour, and adds the emitter to a group; `burstStars` takes the same path with the
 * stars file and default options.
 */
#include "core/libs/particledesigner.hpp"

#include "engine/engine.hpp"

namespace daybook {
namespace {

constexpr Color kStarColors[] = {
    {0.64, 0.35, 0.61}, {0.99, 0.87, 0}, {0, 0.5, 0.8}, {0.41, 0.77, 0.16}, {0.89, 0.12, 0.11}};

std::vector<EmitterParameters> inStarColors(const EmitterParameters& parameters) {
    std::vector<EmitterParameters> layers;
    for (Color color : kStarColors)
        layers.emplace_back(parameters).setColor(color);
    return layers;
}

} // namespace

Ref<Emitter> newEmitter(Group& parent, Vec2 at, const std::string& path, const EmitterOptions& options) {
    auto parameters = EmitterParameters::load(parent.engine().files(), path, options.overrides);
    parameters.textureFileName.insert(0, options.textureFolder);
    if (options.color)
        parameters.setColor(*options.color);

    // The name may stand anywhere in the path. The layers of a stars file are copies of one set of
    // parameters, each then given a star colour, which replaces `options.color`.
    const bool isStars = path.find("stars.json") != std::string::npos;
    auto emitter = parent.addAt<Emitter>(at, isStars ? inStarColors(parameters) : std::vector{parameters});
    emitter->name = path;
    return emitter;
}

Ref<Emitter> burstStars(Group& parent, Vec2 at) {
    return newEmitter(parent, at, kStarsFile);
}

TexturePtr particlePicture(Engine& engine, const std::string& path, const EmitterOptions& options) {
    return engine.textures().load(
        options.textureFolder +
        EmitterParameters::load(engine.files(), path, options.overrides).textureFileName);
}

} // namespace daybook
