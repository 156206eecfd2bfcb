/*
 * Puts a button on the stage and decides from words in names where it leads. A press squashes it,
 * the release plays a sound, and `doAction` runs once the squash has settled. An overlay is dealt
 * with before the scene; the history is only recorded here, not consulted.
 */
#include "core/libs/navigationbuttons/backbutton.hpp"

#include "core/app.hpp"
#include "core/commonresources.hpp"
#include "core/displayextensions/squash.hpp"
#include "core/scenenames.hpp"
#include "core/soundmanager.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

namespace daybook {
namespace {

constexpr Size kSize{100, 100};
constexpr Duration kSpringTime = 500ms;
constexpr std::size_t kHistoryLength = 5;

struct WayBack {
    const char* from;
    const char* to;
};

// Searched from the top, and the first word found wins. In a scene that holds none of them, the
// button goes nowhere.
constexpr WayBack kWaysBack[] = {
    {"submenu", kMainMenuScene},
    {"bookscene", kSubmenuScene},
    {"specialgames", kSubmenuScene},
    {"album", kMainMenuScene},
};

} // namespace

BackButton::BackButton(App& app, Vec2 position) : pApp(app) {
    Group& stage = app.engine().stage();
    // Even without its picture there has to be a way back.
    if (!app.engine().log().guard([&] { pDisplayGroup = stage.add<Image>(kBackButtonFile, kSize); }))
        pDisplayGroup = stage.add<Circle>(kSize.width / 2);
    pDisplayGroup->position = position;
    squashOnPress(*pDisplayGroup, onMainButtonTouch());
    pDisplayGroup->swallowTouches();
}

Squash BackButton::onMainButtonTouch() {
    return {.springTime = kSpringTime,
            .onRelease = [this] { pApp.gSoundManager->playFX("tap"); },
            .onSettled = [this] { doAction(); }};
}

void BackButton::doAction() {
    SceneManager& scenes = pApp.scenes();
    // An overlay with "gamecompleted" in its name is not closed here; the scene beneath it decides
    // the way back.
    if (const auto overlay = scenes.overlayName(); overlay && !nameHolds(*overlay, "gamecompleted"))
        return scenes.hideOverlay(kScreenFade);
    for (const auto& [from, to] : kWaysBack)
        if (nameHolds(scenes.sceneName(), from))
            return pApp.gotoScene(to, {.fade = kScreenFade});
}

void BackButton::addHistory(const std::string& sceneName, SceneChange options) {
    // Only a repeat of the newest visit is dropped: A, A is kept once, but A, B, A three times.
    if (nameHolds(sceneName, "loading") || (!pHistory.empty() && pHistory.front().sceneName == sceneName))
        return;
    pHistory.insert(pHistory.begin(), {sceneName, std::move(options)});
    if (pHistory.size() > kHistoryLength)
        pHistory.pop_back();
}

} // namespace daybook
