#include "specialgames/reloadscene.hpp"

namespace daybook {

void ReloadScene::didShow() {
    // The back button may have been pressed just before the hop; its wish stands.
    if (!scenes().isChanging())
        app().gotoScene(params<RestartParams>().scene, {200ms, rawParams()}, History::Skip);
}

} // namespace daybook
