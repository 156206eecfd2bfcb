#include "bench/meter.hpp"

#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scenemanager.hpp"

namespace daybook::bench {
namespace {

constexpr int kFramesPerUntimedDrawing = 30;

std::string lastWord(const std::string& dotted) {
    return dotted.substr(dotted.rfind('.') + 1);
}

} // namespace

std::string Meter::nameOfScene(const Engine& engine) const {
    std::string name = lastWord(engine.scenes().sceneName());
    if (name == "bookscene")
        name = game;
    if (const auto overlay = engine.scenes().overlayName())
        name += " + " + lastWord(*overlay);
    return name;
}

void Meter::runFrame(Engine& engine) {
    const Scene* before = engine.scenes().currentScene();
    const bool hadOverlay = engine.scenes().overlay();

    const Duration start = wallTime();
    engine.step();
    const Duration step = wallTime() - start;
    const bool isEntry =
        engine.scenes().currentScene() != before || (engine.scenes().overlay() && !hadOverlay);
    if (isTiming || isResting || isEntry || pFrame % kFramesPerUntimedDrawing == 0)
        engine.renderer().drawFrame();
    const Duration frame = wallTime() - start;

    if (engine.now() != kFrameTime * static_cast<double>(++pFrame))
        throw Error("A frame has passed the meter by");
    if (isEntry)
        pShown = nameOfScene(engine);
    else if (!engine.scenes().overlay())
        pShown = pShown.substr(0, pShown.find(' '));
    if (!isTiming || pShown.empty())
        return;

    SceneFigures& scene = pScenes[pShown];
    scene.memory = std::max(scene.memory, memoryOf("self", "VmRSS:"));
    if (isEntry) {
        pEntry = frame;
    } else {
        scene.steps.push_back(step);
        scene.frames.push_back(frame);
        if (pEntry)
            *pEntry += step;
    }
    scene.entry = std::max(scene.entry, pEntry.value_or(0ms));
    if (!engine.scenes().isChanging())
        pEntry.reset();
}

} // namespace daybook::bench
