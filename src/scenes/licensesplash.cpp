/*
 * Shows the title screen until a tap or a timer ends it. build() lays down a backdrop that takes
 * taps, then the pictures; didShow() starts the timer, the sounds and the entrance. Both ways out
 * meet in animationOut(), where pIsLeaving lets the first through and turns later ones away.
 * Neither way needs the layout file, so the main menu can be reached without it.
 */
#include "scenes/licensesplash.hpp"

#include "core/booksystem/sceneitems/elasticbutton.hpp"
#include "core/commonresources.hpp"
#include "core/config.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "core/libs/navigationbuttons/optionsmenu.hpp"
#include "core/look.hpp"
#include "core/scenenames.hpp"
#include "core/spineobject.hpp"
#include "engine/system/links.hpp"
#include "engine/time/tweens.hpp"
#include "scenes/parentalgate.hpp"

#include <utility>

namespace daybook {
namespace {

constexpr Duration kShowTime = 10s;
constexpr Duration kFarewellTime = 1s;
constexpr int kCloudCount = 17;
constexpr double kCloudEntry = -50;
constexpr double kCloudExit = 1370;
constexpr Vec2 kPlaneGoal{1390, 220};
constexpr Duration kIdleMix = 300ms;
constexpr const char* kKittens[] = {"lobbyZindle", "lobbyPlomper", "lobbyDrubbe"};

} // namespace

void LicenseSplash::build() {
    app().gBackButton->hide();
    const auto backdrop = view().addAt<Rect>(screen().center(), screen().content);
    backdrop->onTap([this] { animationOut(); });
    backdrop->swallowTouches();
    if (!buildLayout("resource/splash/licensesplash/", "licensesplash.xml"))
        return;
    // Starts from nothing, because animationIn() grows it to full size.
    pLayer.group("logo")->setScale(kVanished);
    startClouds();
    setUpPrivacyLink();
    addOptionsMenu();
}

void LicenseSplash::startClouds() {
    for (int n = 1; n <= kCloudCount; ++n) {
        const auto cloud = pLayer.group(fmt::format("cloud{}", n));
        // The speed is drawn once per cloud and kept: a draw of 50 moves it 0.05 units a frame,
        // and a draw of 0 leaves it where it is.
        onFrame([cloud, pSpeed = random().between(0, 100) / 1000.0] {
            cloud->position.x += pSpeed;
            if (cloud->position.x > kCloudExit)
                cloud->position.x = kCloudEntry;
        });
    }
}

void LicenseSplash::setUpPrivacyLink() {
    const auto gate = newParentalGate(app(), *pLayer.pDisplayGroup);
    const auto link = pLayer.item<ElasticButtonItem>("privacypolicy");
    // Without its layout file the gate is unset, and the link then stays hidden.
    link->pDisplayGroup->visible = gate && app().gConfig->pPlatform != Distribution::Oem;
    link->setCallback([this, gate] {
        if (pIsLeaving)
            return;
        // The scene must not change while the question is open. Nothing restarts the timer, so
        // afterwards a tap on the backdrop leads on.
        pExitTimer.cancel();
        gate->show([this] { engine().links().open(app().build().privacyPolicyAddress); });
    });
}

void LicenseSplash::willShow() {
    MenuScreen::willShow();
    // A main menu that has just been removed has shown the button.
    app().gBackButton->hide();
}

void LicenseSplash::didShow() {
    // A tap does not cancel this: after one at 9.5 s it still fires at 10 s, finds pIsLeaving set
    // and does nothing.
    pExitTimer = after(kShowTime, [this] { animationOut(); });
    sounds().directPlayVoiceOff("app_intro.mp3");
    sounds().playMusic("splash", 1);
    if (pLayer.pDisplayGroup)
        animationIn();
}

void LicenseSplash::animationIn() {
    pLayer.group("plane")->to({.position = kPlaneGoal, .time = 10s, .iterations = kForever});
    pLayer.group("logo")->to({.scale = 1, .time = 1s, .delay = 500ms, .easing = easing::outElastic});

    const auto queueAntic = [this](const char* kittenId, Duration delay) {
        const auto kitten = pLayer.group<SpineObject>(kittenId);
        kitten->addAnimation(0, "idle2", true, delay, kIdleMix);
        kitten->addAnimation(0, "idle", true, 0s, kIdleMix);
    };
    queueAntic("lobbyZindle", 5s);
    queueAntic("lobbyPlomper", 2s);
    queueAntic("lobbyPlomper", 3s);
}

void LicenseSplash::animationOut() {
    if (std::exchange(pIsLeaving, true))
        return;
    // Scheduled before the check for the layout, so that it happens without pictures too.
    after(kFarewellTime, [this] { app().gotoScene(kMainMenuScene, {.fade = kScreenFade}); });
    audio().play(commonSound("meow.mp3"));
    if (!pLayer.pDisplayGroup)
        return;
    for (const char* id : kKittens) {
        const auto kitten = pLayer.group<SpineObject>(id);
        kitten->setAnimation(0, "happy", false);
        kitten->addAnimation(0, "idle", true, 0s);
    }
}

void LicenseSplash::stopEverything() {
    // The plane's flight repeats for ever and would not end by itself.
    engine().tweens().cancelAll();
    cancelTasks();
}

} // namespace daybook
