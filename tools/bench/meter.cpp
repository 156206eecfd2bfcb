/*
 * Steps the engine by one frame, draws it if needed, and books both times to the scene on show.
 * Comparing scene and overlay from before and after the step tells whether the frame is an entry.
 * The name on show, the frame count and the growing entry time are carried from call to call, so
 * every step of the engine must go through runFrame().
 */
#include "bench/meter.hpp"

#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scenemanager.hpp"

namespace daybook::bench {
namespace {

constexpr int kFramesPerUntimedDrawing = 30;

// "a.b.menu" gives "menu". Without a dot, rfind() returns npos, and adding 1 wraps it to 0, which
// keeps the whole name.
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
    // Kept only for comparison and never followed, since the step may replace the scene.
    const Scene* before = engine.scenes().currentScene();
    const bool hadOverlay = engine.scenes().overlay();
    if (!isTiming)
        pSampler.reset();
    else if (!pSampler)
        pSampler = std::make_unique<Sampler>();

    if (pSampler)
        pSampler->beginFrame();
    const Duration start = wallTime();
    engine.step();
    const Duration step = wallTime() - start;
    const bool isEntry =
        engine.scenes().currentScene() != before || (engine.scenes().overlay() && !hadOverlay);
    if (pSampler)
        pSampler->beginDrawing();
    if (isTiming || isResting || isEntry || pFrame % kFramesPerUntimedDrawing == 0)
        engine.renderer().drawFrame();
    const Duration frame = wallTime() - start;

    if (engine.now() != kFrameTime * static_cast<double>(++pFrame))
        throw Error("A frame has passed the meter by");
    if (isEntry)
        pShown = nameOfScene(engine);
    else if (!engine.scenes().overlay())
        pShown = pShown.substr(0, pShown.find(' '));
    pFramesShown = isEntry ? 0 : pFramesShown + 1;
    if (!isTiming || pShown.empty())
        return;

    SceneFigures& scene = pScenes[pShown];
    scene.memory = std::max(scene.memory, memoryOf("self", "VmRSS:"));
    // Used only past the check of isTiming, where a sampler surely exists.
    const auto seen = [&] {
        return FrameSeen{.time = frame,
                         .step = step,
                         .number = pFramesShown,
                         .at = engine.now(),
                         .profile = pSampler->endFrame()};
    };
    if (isEntry) {
        pEntry = frame;
        pEntryFrame = seen();
    } else {
        scene.steps.push_back(step);
        scene.frames.push_back(frame);
        if (frame > scene.worst.time || step > scene.worstStep.step) {
            // The profile is taken once and copied, because one frame can set both records.
            FrameSeen frameSeen = seen();
            if (step > scene.worstStep.step)
                scene.worstStep = frameSeen;
            if (frame > scene.worst.time)
                scene.worst = std::move(frameSeen);
        }
        // An entering frame of 40 ms followed by ten fade-in steps of 1 ms makes an entry of 50.
        // Once the change of scene is over, the sum is dropped and later steps no longer count.
        if (pEntry)
            *pEntry += step;
    }
    if (pEntry && *pEntry > scene.entry) {
        scene.entry = *pEntry;
        scene.entryFrame = pEntryFrame;
    }
    if (!engine.scenes().isChanging())
        pEntry.reset();
}

} // namespace daybook::bench
