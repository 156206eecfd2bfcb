// Particle effects from their JSON files, and the burst of stars that rewards a child everywhere.
//
//     burstStars(view(), button->position);
//     pMilk = newEmitter(box, {45, -140}, kFolder.image("milk.json"),
//                        {.color = kCocoa, .textureFolder = kFolder.images()});
#pragma once

#include "engine/display/group.hpp"
#include "engine/particles/emitter.hpp"

namespace daybook {

inline constexpr const char* kStarsFile = "resource/particles/stars.json";

struct EmitterOptions {
    /// The particles' red, green and blue from birth to death.
    std::optional<Color> color;
    /// Put before the texture's name. Empty keeps the path that the file gives.
    std::string textureFolder = "resource/particles/";
    /// Any other members: `{{"angle", -80}}`.
    EmitterParameters::Overrides overrides;
};

/// A started emitter in front of `parent`'s children. A stars file gives five bursts in one, each in a colour
/// of its own. Throws an error that names a missing or damaged file.
Ref<Emitter> newEmitter(Group& parent, Vec2 at, const std::string& path, const EmitterOptions& options = {});

Ref<Emitter> burstStars(Group& parent, Vec2 at);

/// The picture that an emitter of the file shows. Throws as `newEmitter` does.
TexturePtr particlePicture(Engine& engine, const std::string& path, const EmitterOptions& options = {});

} // namespace daybook
