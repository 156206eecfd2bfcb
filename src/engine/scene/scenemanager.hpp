// Shows one scene at a time, and at most one overlay above it.
//
// A change runs: overlay hidden; the old scene's `willHide`; fade out; `didHide`; the new scene's `create`
// unless it was only hidden; `willShow`; fade in; `didShow`. Touches are ignored meanwhile. The first scene
// has nothing to fade out: it is made at once, and stays under a black curtain for the first half.
#pragma once

#include "engine/scene/scene.hpp"

#include <map>

namespace daybook {

struct SceneChange {
    /// Out and in together.
    Duration fade = 0ms;
    std::any params;
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Engine& engine);

    void define(std::string name, Factory factory);
    std::vector<std::string> definedNames() const;

    /// The change begins at the end of this frame, or after the one that is running; the latest request wins.
    /// The first scene, with none before it, is made at once. A change to the current scene makes it afresh.
    /// An unknown name is recorded as an error and gives false.
    bool gotoScene(const std::string& name, SceneChange change = {});
    bool isChanging() const { return pRequest || pChange; }

    /// Takes the place of the overlay that is showing.
    void showOverlay(const std::string& name, SceneChange change = {});
    /// An overlay is removed once it is hidden.
    void hideOverlay(Duration fade = 0ms);

    /// Removes a hidden scene, so that it is made afresh when next entered.
    void removeScene(std::string_view name);
    void removeHidden();
    /// Ends the overlay and every scene, as the app does when it closes.
    void removeAll();

    /// Empty before the first scene.
    std::string sceneName() const { return pCurrent ? pCurrent->sceneName() : ""; }
    std::optional<std::string> overlayName() const;
    Scene* currentScene() const { return pCurrent.get(); }
    Scene* overlay() const { return pOverlay.get(); }
    /// The current or a hidden scene of that name, or null.
    Scene* find(std::string_view name) const;

    void update();

    /// Whether the files that a scene may read are at hand. A change to one that is not waits, with touches
    /// ignored, until it is: a browser fetches the content as the app runs. Unless told, all are.
    std::function<bool(const std::string& name)> isReady;

private:
    using ScenePtr = std::shared_ptr<Scene>;

    struct Request {
        std::string name;
        SceneChange change;
    };
    struct Change {
        Request request;
        Duration start;
        bool hasSwapped = false;
        /// No scene was shown: the first half is black.
        bool fromNothing = false;
    };
    struct OverlayFade {
        Duration start;
        Duration time;
        bool isIn;
    };

    bool isDefined(const std::string& name) const;
    ScenePtr create(const std::string& name, const std::any& params, Group& layer);
    ScenePtr takeHidden(std::string_view name);
    void call(ScenePtr scene, void (Scene::*handler)());
    void remove(ScenePtr scene);
    void discard(ScenePtr scene);

    void beginChange();
    void advanceChange();
    void swapScenes(const Request& request);
    void advanceOverlayFade();
    void removeOverlay();

    Engine& pEngine;
    Ref<Group> pSceneLayer;
    Ref<Group> pOverlayLayer;
    Ref<DisplayObject> pCurtain;
    std::map<std::string, Factory> pFactories;

    ScenePtr pCurrent;
    std::vector<ScenePtr> pHidden;
    std::optional<Request> pRequest;
    std::optional<Change> pChange;

    ScenePtr pOverlay;
    bool pOverlayIsLeaving = false;
    std::optional<OverlayFade> pOverlayFade;
};

} // namespace daybook
