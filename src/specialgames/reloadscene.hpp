// The restart hop: an empty scene on the way back to a game's first scene, in which the finished game is
// discarded.
#pragma once

#include "core/appscene.hpp"

namespace daybook {

inline constexpr const char* kReloadScene = "specialgames.reloadscene";

/// Handed on unchanged to the scene that it names.
struct RestartParams {
    std::string scene;
    /// False when the game starts again in mid-play, and need not introduce itself.
    bool isFirst = true;
};

class ReloadScene : public AppScene {
public:
    using AppScene::AppScene;

private:
    void willShow() override { scenes().removeHidden(); }
    void didShow() override;
};

} // namespace daybook
