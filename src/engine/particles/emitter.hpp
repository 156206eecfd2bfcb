// A source of particles. They live in its own coordinates: moving or turning it takes them, and their
// gravity, along. It has no bounds and takes no touches.
#pragma once

#include "engine/display/displayobject.hpp"
#include "engine/particles/particlecloud.hpp"

namespace daybook {

class Emitter : public DisplayObject {
public:
    /// Starts at once. Throws when the texture is missing.
    Emitter(Engine& engine, EmitterParameters parameters);
    /// Several effects as one, back to front.
    Emitter(Engine& engine, std::vector<EmitterParameters> layers);

    /// Goes on after a pause, and emits afresh unless it is emitting already.
    void start();
    /// Emits no more; the particles that are out live on.
    void stop();
    /// Holds the particles still.
    void pause();

    bool isEmitting() const;
    const std::vector<ParticleCloud>& clouds() const { return pClouds; }

    std::optional<Bounds> localBounds() const override { return std::nullopt; }

protected:
    void draw(Canvas& canvas) const override;
    void onRemove() override;

private:
    void advance();

    std::vector<ParticleCloud> pClouds;
    /// One for each cloud.
    std::vector<TexturePtr> pTextures;
    Handle pRunning;
};

} // namespace daybook
