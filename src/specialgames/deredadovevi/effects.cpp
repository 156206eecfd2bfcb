/*
 * Resolves sound and particle names within the kitchen's folders and passes them to the engine.
 */
#include "specialgames/deredadovevi/effects.hpp"

#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "specialgames/deredadovevi/names.hpp"

namespace daybook::kitchen {

void playSound(Engine& engine, const std::string& name) {
    engine.audio().play(File{kFolder.sound(name)});
}

Ref<Emitter> addParticles(Group& parent, Vec2 at, const std::string& name, EmitterOptions options) {
    // `options` is a copy, so the caller's own stay unchanged.
    options.textureFolder.clear();
    return newEmitter(parent, at, kFolder.image(name), options);
}

} // namespace daybook::kitchen
