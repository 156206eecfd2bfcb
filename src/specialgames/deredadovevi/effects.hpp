// The kitchen's sounds and particles, by their names within its folders.
#pragma once

#include "core/libs/particledesigner.hpp"

namespace daybook::kitchen {

/// Once, on any free channel.
void playSound(Engine& engine, const std::string& name);

/// Its texture is the one that the file names, with the path that the file gives.
Ref<Emitter> addParticles(Group& parent, Vec2 at, const std::string& name, EmitterOptions options = {});

} // namespace daybook::kitchen
