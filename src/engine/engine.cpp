/*
 * Owns the systems and drives them from one frame counter. `step` updates them in a fixed order
 * and ends by destroying the objects retired meanwhile; the accessors merely reach into `Systems`.
 */
#include "engine/engine.hpp"

#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scenemanager.hpp"
#include "engine/system/links.hpp"
#include "engine/system/network.hpp"
#include "engine/time/timers.hpp"
#include "engine/time/tweens.hpp"

#include <utility>

namespace daybook {

// Members are built in this order and destroyed in reverse. While they are being built the
// engine's `pSystems` is still null, so their constructors must not use the accessors that go
// through it.
struct Engine::Systems {
    explicit Systems(Engine& engine)
        : textures(engine.files()), renderer(engine), timers(engine), tweens(engine), input(engine),
          audio(engine), network(engine), links(engine), stage(std::make_shared<Group>(engine)) {}

    Textures textures;
    Renderer renderer;
    Timers timers;
    Tweens tweens;
    Physics physics;
    Input input;
    Audio audio;
    Network network;
    Links links;
    Ref<Group> stage;
    std::optional<SceneManager> scenes;
};

Engine::Engine(EngineOptions options)
    : pFiles(std::move(options.directories)), pDevice(std::move(options.device)),
      pRandom(options.seed), pScreen{options.screenPixels, options.screenPixels},
      pIsInteractive(options.isInteractive), pSystems(std::make_unique<Systems>(*this)) {
    // Made last, once `pSystems` is set and the accessors work.
    pSystems->scenes.emplace(*this);
}

Engine::~Engine() {
    // Scenes and stage are taken down while all systems still exist, and what they retire is
    // destroyed before the members go.
    scenes().removeAll();
    stage().remove();
    collect();
}

void Engine::step() {
    // Counted first, so that `now` gives the same time throughout the frame.
    ++pFrame;
    renderer().update();
    input().update();
    timers().update();
    tweens().update();
    physics().update();
    audio().update();
    network().update();
    enterFrame.emit();
    scenes().update();
    collect();
}

void Engine::advance(Duration time) {
    for (const Duration end = now() + time; !hasCome(end, now());)
        step();
}

void Engine::collect() {
    // What dies may retire more.
    while (!pRetired.empty())
        std::exchange(pRetired, {});
}

void Engine::setScreenPixels(Size size) {
    // Stored before the signal, because listeners such as `Text` read the new scale from the
    // screen.
    pScreen.pixels = size;
    resized.emit();
}

Group& Engine::stage() const {
    return *pSystems->stage;
}

SceneManager& Engine::scenes() const {
    return *pSystems->scenes;
}

Input& Engine::input() const {
    return pSystems->input;
}

Audio& Engine::audio() const {
    return pSystems->audio;
}

Network& Engine::network() const {
    return pSystems->network;
}

Links& Engine::links() const {
    return pSystems->links;
}

Timers& Engine::timers() const {
    return pSystems->timers;
}

Tweens& Engine::tweens() const {
    return pSystems->tweens;
}

Physics& Engine::physics() const {
    return pSystems->physics;
}

Renderer& Engine::renderer() const {
    return pSystems->renderer;
}

Textures& Engine::textures() const {
    return pSystems->textures;
}

} // namespace daybook
