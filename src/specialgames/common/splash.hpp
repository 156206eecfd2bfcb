// Splashes of juice. A game's folder holds "images/splash1.png" to "splash3.png", "images/cutemitter.json",
// and "sound/splat1.mp3" and "splat2.mp3".
#pragma once

#include "engine/display/group.hpp"
#include "specialgames/common/gamenames.hpp"

namespace daybook {

struct Splash {
    GameFolder gameFolder;
    Color color;

    /// One stain that flies to `to`, sticks, and runs down as it fades.
    void stain(Group& parent, Vec2 from, Vec2 to) const;
    /// A spray of droplets.
    void burst(Group& parent, Vec2 at) const;
    void playSplat(Engine& engine) const;

    /// What a cut throws about: up to three stains, with a splat, and a spray.
    void createSplash(Group& parent, Vec2 at) const;

    /// Its pictures, made ready to draw with the next frame. Held from a scene's entry, they spare the first
    /// splash the decoding.
    static std::vector<TexturePtr> prepare(Engine& engine, const GameFolder& gameFolder);
};

} // namespace daybook
