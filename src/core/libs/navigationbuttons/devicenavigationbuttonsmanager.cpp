/*
 * Turns the release of Android's back key into one step of navigation, and logs keys and resizes.
 * `navigationActions` takes the first case that fits, and leaves what it does not settle to the
 * back button.
 */
#include "core/libs/navigationbuttons/devicenavigationbuttonsmanager.hpp"

#include "core/app.hpp"
#include "core/config.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "core/scenenames.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"

namespace daybook {

DeviceNavigationButtonsManager::DeviceNavigationButtonsManager(App& app) : Owner(app.engine()), pApp(app) {
    // The handle is kept so that `destroy` can end the key listener; the resize listener is not
    // affected by it.
    if (engine().device().platform == Platform::Android)
        pEventCallback = listen(engine().input().keyed, [this](const Key& key) { return onKeyEvent(key); });
    listen(engine().resized, [this] {
        engine().log().print("[NAVIGATION] - resize\t{}\t{}", engine().screen().width(),
                             engine().screen().height());
    });
}

bool DeviceNavigationButtonsManager::onKeyEvent(const Key& key) {
    const Device& device = engine().device();
    engine().log().print("[NAVIGATION] - key\t{}\t{}", key.name, device.platformName());
    // Acting on the release alone gives one step for each press. The key going down is reported as
    // not handled.
    if (key.name != "back" || key.phase != Key::Phase::Up || device.platform != Platform::Android)
        return false;
    navigationActions();
    return true;
}

void DeviceNavigationButtonsManager::navigationActions() {
    const std::optional<std::string> overlay = pApp.scenes().overlayName();
    const std::string scene = pApp.scenes().sceneName();
    // The order matters. The exit setting beats even an open overlay, and "gamecompleted" must be
    // tested before the general overlay case, which would merely close it. From the main menu one
    // press leads to the licence splash, and a second one there requests the exit.
    if (pApp.gConfig->pBackButtonExits)
        engine().requestExit();
    else if (overlay && nameHolds(*overlay, "gamecompleted"))
        pApp.gotoScene(kSubmenuScene, {.fade = kScreenFade});
    else if (overlay)
        pApp.scenes().hideOverlay();
    else if (nameHolds(scene, "licensesplash"))
        engine().requestExit();
    else if (nameHolds(scene, "mainmenu"))
        pApp.gotoScene(kLicenseSplashScene, {.fade = kScreenFade});
    else
        pApp.gBackButton->doAction();
}

void DeviceNavigationButtonsManager::testingKeys(const Tilt& tilt) {
    if (tilt.isShake)
        navigationActions();
}

} // namespace daybook
