// The one back button, above every scene. It keeps no stack of screens: the way back follows from the names
// of the scene and the overlay on show. Screens show or hide it as they need.
#pragma once

#include "engine/scene/scenemanager.hpp"

namespace daybook {

class App;
struct Squash;

/// Scenes are told apart by a word in their names.
inline bool nameHolds(std::string_view sceneName, std::string_view word) {
    return sceneName.find(word) != sceneName.npos;
}

class BackButton {
public:
    struct Visit {
        std::string sceneName;
        SceneChange options;
    };

    BackButton(App& app, Vec2 position);
    ~BackButton() { destroy(); }

    void show() { pDisplayGroup->visible = true; }
    void hide() { pDisplayGroup->visible = false; }
    void destroy() { pDisplayGroup->remove(); }

    /// Closes the overlay, or goes one screen up.
    void doAction();
    void addHistory(const std::string& sceneName, SceneChange options);

    Ref<DisplayObject> pDisplayGroup;
    /// The latest scene changes, newest first. The way back does not depend on them.
    std::vector<Visit> pHistory;

private:
    Squash onMainButtonTouch();

    App& pApp;
};

} // namespace daybook
