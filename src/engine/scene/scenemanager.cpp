/*
 * Steps scene changes and overlay fades from `update`, one state for each, so that nothing here
 * waits or blocks. `gotoScene` stores a request, `beginChange` turns it into the running change,
 * and `advanceChange` moves the curtain and has `swapScenes` run once at the halfway point. A
 * scene that is left goes to the hidden list and is taken from there when entered again. Handlers
 * may themselves ask for a scene or hide the overlay, so state is set before they run and optional
 * state is tested again after them.
 */
#include "engine/scene/scenemanager.hpp"

#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace daybook {
namespace {

constexpr Size kCoversAnyScreen{20000, 20000};

// A time of 0 must take the first branch, as the other would divide by zero. With a start at 100
// ms and a time of 400 ms, 200 ms gives 0.25.
double progress(Duration start, Duration time, Duration now) {
    return hasCome(start + time, now) ? 1 : (now - start) / time;
}

} // namespace

SceneManager::SceneManager(Engine& engine)
    : pEngine(engine), pSceneLayer(engine.stage().add<Group>()), pOverlayLayer(engine.stage().add<Group>()),
      pCurtain(engine.stage().add<Rect>(kCoversAnyScreen, kBlack)) {
    pCurtain->alpha = 0;
}

void SceneManager::define(std::string name, Factory factory) {
    pFactories[std::move(name)] = std::move(factory);
}

std::vector<std::string> SceneManager::definedNames() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : pFactories)
        names.push_back(name);
    return names;
}

bool SceneManager::isDefined(const std::string& name) const {
    if (pFactories.contains(name))
        return true;
    pEngine.log().error("There is no scene \"{}\"", name);
    return false;
}

std::optional<std::string> SceneManager::overlayName() const {
    return pOverlay ? std::optional(pOverlay->sceneName()) : std::nullopt;
}

// The overlay is not searched, even when it has this name.
Scene* SceneManager::find(std::string_view name) const {
    if (pCurrent && pCurrent->sceneName() == name)
        return pCurrent.get();
    for (const auto& scene : pHidden)
        if (scene->sceneName() == name)
            return scene.get();
    return nullptr;
}

// The life of one scene

SceneManager::ScenePtr SceneManager::create(const std::string& name, const std::any& params, Group& layer) {
    ScenePtr scene;
    const auto prepare = [&](ScenePtr made) {
        scene = std::move(made);
        scene->pView = layer.add<Group>();
        scene->pSceneName = name;
        scene->pParams = params;
        // What a screen builds may ask which screen it is on.
        if (&layer == pSceneLayer.get())
            pCurrent = scene;
    };
    // When the factory itself throws, `scene` is still null and there is nothing to discard. When
    // `create` throws, the half-made scene is discarded before a plain one takes its name, view
    // and parameters. The plain scene's own `create` is not called.
    try {
        prepare(pFactories.at(name)());
        scene->create();
    } catch (const std::exception& failure) {
        pEngine.log().error("{}: {}", name, failure.what());
        // The handlers of a half-made scene cannot be trusted, but its name still tells the way back.
        if (scene)
            discard(scene);
        prepare(std::make_shared<Scene>(pEngine));
    }
    return scene;
}

// The pointer is taken by value, so the scene outlives a handler that has it removed. Null and
// ended scenes are passed over, which lets callers skip those checks.
void SceneManager::call(ScenePtr scene, void (Scene::*handler)()) {
    if (scene && !scene->hasEnded())
        pEngine.log().guard([&] { ((*scene).*handler)(); });
}

void SceneManager::remove(ScenePtr scene) {
    call(scene, &Scene::destroy);
    if (scene)
        discard(std::move(scene));
}

// Ends the scene without calling `destroy`; `remove` calls that first when the scene is whole.
void SceneManager::discard(ScenePtr scene) {
    scene->end();
    scene->view().remove();
    pEngine.retire(std::move(scene));
}

SceneManager::ScenePtr SceneManager::takeHidden(std::string_view name) {
    const auto found = std::find_if(pHidden.begin(), pHidden.end(),
                                    [&](const ScenePtr& scene) { return scene->sceneName() == name; });
    if (found == pHidden.end())
        return nullptr;
    ScenePtr scene = std::move(*found);
    pHidden.erase(found);
    return scene;
}

void SceneManager::removeScene(std::string_view name) {
    // The scene leaves the list before its `destroy` runs, so a handler that removes the same name
    // again finds nothing.
    remove(takeHidden(name));
}

void SceneManager::removeHidden() {
    // The latest first: it may lean on the one that it was entered from.
    while (!pHidden.empty())
        removeScene(pHidden.back()->sceneName());
}

void SceneManager::removeAll() {
    hideOverlay();
    // Before the swap, `beginChange` has already called `willHide` on this scene, and it must not
    // come twice. After the swap the current scene is the new one, which has not had it.
    if (!pChange || pChange->hasSwapped)
        call(pCurrent, &Scene::willHide);
    call(pCurrent, &Scene::didHide);
    remove(std::exchange(pCurrent, nullptr));
    removeHidden();
    pRequest.reset();
    pChange.reset();
    pCurtain->alpha = 0;
}

// Changes

bool SceneManager::gotoScene(const std::string& name, SceneChange change) {
    if (!isDefined(name))
        return false;
    pRequest = Request{name, std::move(change)};
    // The first scene is there before the next picture is drawn, whenever that is.
    if (!pCurrent && !pChange)
        beginChange();
    return true;
}

void SceneManager::update() {
    if (pOverlayFade)
        advanceOverlayFade();
    // A request stays here while another change runs or `isReady` says no, and is looked at again
    // in the next update. A change begun here is also advanced below, so one with a fade of 0 is
    // over within this update.
    if (pRequest && !pChange && (!isReady || isReady(pRequest->name)))
        beginChange();
    if (pChange)
        advanceChange();
}

void SceneManager::beginChange() {
    // What the cancelled touches ask for comes too late to be the child's choice.
    Request request = *pRequest;
    pEngine.log().guard([this] { pEngine.input().cancelTouches(); });
    pRequest.reset();
    // Set before any handler below runs: a `gotoScene` from one of them then only stores a request
    // for later and cannot begin a second change inside this one.
    pChange = Change{std::move(request), pEngine.now()};
    hideOverlay();
    if (pCurrent) {
        call(pCurrent, &Scene::willHide);
        return;
    }
    // Nothing to fade out: the screen is black already. The first scene is made at once, behind the curtain,
    // so that what its making hides above every scene (the back button) never shows on that black.
    pChange->fromNothing = true;
    pCurtain->alpha = 1;
    pChange->hasSwapped = true;
    swapScenes(Request(pChange->request));
}

void SceneManager::advanceChange() {
    const double done = progress(pChange->start, pChange->request.change.fade, pEngine.now());
    // The curtain is a triangle over the whole fade: 0.25 gives 0.5, 0.5 gives 1, 0.75 gives 0.5
    // again. From nothing it stays at 1 until the middle.
    pCurtain->alpha = pChange->fromNothing && done < 0.5 ? 1 : 1 - std::abs(2 * done - 1);
    // The flag is raised before the swap, so the swap runs once even if an update jumps from 0.4
    // to 1. The request is copied because a handler may call `removeAll`, which destroys the one
    // in `pChange`.
    if (done >= 0.5 && !std::exchange(pChange->hasSwapped, true))
        swapScenes(Request(pChange->request));
    if (done >= 1) {
        // Cleared first, so that the change no longer counts as running when `didShow` is called.
        pChange.reset();
        call(pCurrent, &Scene::didShow);
    }
}

void SceneManager::swapScenes(const Request& request) {
    hideOverlay(); // a timer of the old scene may have shown one during the fade
    if (pCurrent) {
        pCurrent->view().visible = false;
        call(pCurrent, &Scene::didHide);
        // Going to the scene that is showing has to make it afresh. It is put among the hidden
        // ones and removed there, so `takeHidden` below finds nothing and `create` runs.
        const bool isSame = pCurrent->sceneName() == request.name;
        pHidden.push_back(std::exchange(pCurrent, nullptr));
        if (isSame)
            removeScene(request.name);
    }
    ScenePtr next = takeHidden(request.name);
    pCurrent = next ? next : create(request.name, request.change.params, *pSceneLayer);
    // A scene that was only hidden still has the parameters of its last visit.
    pCurrent->pParams = request.change.params;
    pCurrent->view().visible = true;
    call(pCurrent, &Scene::willShow);
}

// Overlays

void SceneManager::showOverlay(const std::string& name, SceneChange change) {
    if (!isDefined(name))
        return;
    hideOverlay();
    pOverlay = create(name, change.params, *pOverlayLayer);
    pOverlayIsLeaving = false;
    // In place before `willShow`, so that a handler which hides the overlay replaces or clears
    // this fade and is not overruled by it.
    pOverlayFade = OverlayFade{pEngine.now(), change.fade, true};
    call(pOverlay, &Scene::willShow);
    // `willShow` may have removed the overlay already. Otherwise this first step sets the alpha at
    // once, to 0 for a real fade, before the overlay can be drawn at full strength.
    if (pOverlayFade)
        advanceOverlayFade();
}

void SceneManager::hideOverlay(Duration fade) {
    if (!pOverlay)
        return;
    // A second call with a fade lets the running one go on. A second call with 0 cuts it short,
    // and `willHide` is still called just once.
    const bool wasLeaving = std::exchange(pOverlayIsLeaving, true);
    if (wasLeaving && fade > 0ms)
        return;
    pOverlayFade = OverlayFade{pEngine.now(), fade, false};
    if (!wasLeaving)
        call(pOverlay, &Scene::willHide);
    if (pOverlayFade)
        advanceOverlayFade();
}

void SceneManager::advanceOverlayFade() {
    // Copied, because the fade is reset below while `isIn` is still needed. Whenever a fade is set
    // there is an overlay to go with it.
    const auto [start, time, isIn] = *pOverlayFade;
    const double done = progress(start, time, pEngine.now());
    pOverlay->view().alpha = isIn ? done : 1 - done;
    if (done < 1)
        return;
    // Reset before `didShow`, whose handler may start the fade out; a reset after it would wipe
    // that out.
    pOverlayFade.reset();
    if (isIn)
        call(pOverlay, &Scene::didShow);
    else
        removeOverlay();
}

void SceneManager::removeOverlay() {
    // The member is emptied first, so a `hideOverlay` from the two handlers below does nothing.
    const ScenePtr overlay = std::exchange(pOverlay, nullptr);
    call(overlay, &Scene::didHide);
    remove(overlay);
}

} // namespace daybook
