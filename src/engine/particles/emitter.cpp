/*
 * Runs one ParticleCloud for each layer and draws its particles as textured squares. start hooks
 * advance into the frames, and the handle pRunning doubles as the sign that the emitter is
 * running. pause drops that handle, and so does advance once every cloud has stopped and emptied;
 * stop leaves it, so that particles already out can finish.
 */
#include "engine/particles/emitter.hpp"

#include "engine/engine.hpp"

#include <algorithm>

namespace daybook {
namespace {

// `across` is half a side, turned, and `down` is the same a quarter turn clockwise. Size 2 without
// rotation at the origin gives (-1,-1), (-1,1), (1,1), (1,-1).
Quad cornersOf(const Particle& particle) {
    const Vec2 across = Vec2{particle.size() / 2, 0}.rotated(particle.rotation());
    const Vec2 down{-across.y, across.x};
    const Vec2 at = particle.position;
    return {at - across - down, at - across + down, at + across + down, at + across - down};
}

} // namespace

Emitter::Emitter(Engine& engine, EmitterParameters parameters)
    : Emitter(engine, std::vector{std::move(parameters)}) {}

Emitter::Emitter(Engine& engine, std::vector<EmitterParameters> layers) : DisplayObject(engine) {
    for (EmitterParameters& layer : layers) {
        // Must come before the move below, which takes the file name away with the layer.
        pTextures.push_back(engine.textures().load(layer.textureFileName));
        pClouds.emplace_back(std::move(layer));
    }
    start();
}

void Emitter::start() {
    for (ParticleCloud& cloud : pClouds)
        cloud.start();
    if (!pRunning)
        pRunning = onFrame([this] { advance(); });
}

void Emitter::stop() {
    for (ParticleCloud& cloud : pClouds)
        cloud.stop();
}

void Emitter::pause() {
    pRunning.cancel();
}

bool Emitter::isEmitting() const {
    return pRunning && std::any_of(pClouds.begin(), pClouds.end(), std::mem_fn(&ParticleCloud::isEmitting));
}

void Emitter::advance() {
    bool isSpent = true;
    for (ParticleCloud& cloud : pClouds) {
        cloud.advance(seconds(kFrameTime), engine().random());
        isSpent = isSpent && !cloud.isEmitting() && cloud.particles().empty();
    }
    // Spent bursts stay in their scenes by the hundred, and must cost nothing.
    if (isSpent)
        pRunning.cancel();
}

void Emitter::draw(Canvas& canvas) const {
    const BlendMode own = canvas.state.blend;
    for (std::size_t i = 0; i < pClouds.size(); ++i) {
        // Set for every layer, so that a normal layer after an additive one gets the emitter's own
        // mode back.
        canvas.state.blend = pClouds[i].parameters().additive ? BlendMode::Add : own;
        Paint paint{.image = pTextures[i]};
        for (const Particle& particle : pClouds[i].particles()) {
            paint.color = particle.color();
            canvas.quad(cornersOf(particle), kWholeTexture, paint);
        }
    }
}

void Emitter::onRemove() {
    // Both lists go together, because draw looks up a texture for each cloud by the same index.
    pClouds.clear();
    pTextures.clear();
}

} // namespace daybook
