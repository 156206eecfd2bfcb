/*
 * Lays an end-of-game overlay over the game in two stages. create gives out the sticker and builds
 * the parts out of sight, either scaled to kVanished or waiting below the screen; didShow then
 * starts the tweens that bring them in. On a victory, pSticker decides the order: with a sticker
 * the buttons wait until it has grown, without one they come after a fixed delay. willHide cancels
 * the running tweens, and didHide brings back the back button that create hid.
 */
#include "scenes/gamecompleted.hpp"

#include "core/ads/adshook.hpp"
#include "core/commonresources.hpp"
#include "core/config.hpp"
#include "core/displayextensions/elasticbutton.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "core/libs/particledesigner.hpp"
#include "core/look.hpp"
#include "core/scenenames.hpp"
#include "core/spineobject.hpp"
#include "core/usersmanagement/progressmanager.hpp"
#include "engine/display/shapes.hpp"
#include "engine/time/tweens.hpp"
#include "scenes/confetti.hpp"
#include "scenes/stickerfile.hpp"

namespace daybook {
namespace {

const std::string kImages = "resource/gamecompleted/";
constexpr const char* kCloud = "resource/gamecompleted/cloud.png";
constexpr Size kMainCloudSize{723, 486};
constexpr Size kSmallCloudSize{451, 302};
constexpr Size kButtonSize{110, 110};
constexpr int kVictoryConfetti = 25;

// From the middle of the screen
constexpr double kSmallCloudX = 400;
constexpr double kSmallCloudY = 210;
constexpr double kRaisedMainCloudY = -130;

constexpr double kTallestSticker = 300;
constexpr double kShrunkStickerHeight = 250;

constexpr Duration kButtonsDelay = 2500ms;
constexpr Duration kStickerDelay = 3000ms;
constexpr Duration kRiseTime = 300ms;

Ref<SpineObject> addSkeleton(Group& parent, const std::string& path, Vec2 at, Vec2 scale) {
    const auto skeleton = newSpineObject(parent, {.skeletonFile = path + ".json", .position = at});
    skeleton->scale = scale;
    return skeleton;
}

} // namespace

void GameCompleted::create() {
    pParams = params<GameCompletedParams>();
    const bool defeat = pParams.data.defeat;
    // Before anything that can fail: no picture may cost the child the sticker.
    const auto stickerId = defeat ? std::nullopt : app().gProgressManager->giveSticker();

    view().addAt<Rect>(screen().center(), screen().content, kBlack.withAlpha(0.8))->swallowTouches();
    view().add<Confetti>(defeat ? 0 : kVictoryConfetti);
    createButtons();
    pMainCloud = view().addAt<Group>(screen().center());
    pMainCloud->add<Image>(kCloud, kMainCloudSize);
    pMainCloud->setScale(kVanished);
    // Only now that the overlay has a way out of its own, which no later failure takes away.
    app().gBackButton->hide();

    Log& log = engine().log();
    // Guarded one by one, so a picture that cannot be loaded costs only its own part. If the
    // sticker's fails, pSticker stays empty and the victory goes on without it.
    log.guard([&] { defeat ? createConsolation() : createCheer(); });
    if (stickerId)
        log.guard([&] { createStickerPanel(*stickerId); });
}

// Places a cloud so that its top edge just touches the bottom of the screen: the centre lies 302 /
// 2 = 151 below it. raiseCloud brings it up later.
Ref<Group> GameCompleted::addWaitingCloud(double x) {
    const auto cloud =
        view().addAt<Group>({screen().center().x + x, screen().height() + kSmallCloudSize.height / 2});
    cloud->add<Image>(kCloud, kSmallCloudSize);
    return cloud;
}

void GameCompleted::createButtons() {
    pButtonsCloud = addWaitingCloud(kSmallCloudX);
    // The hidden back button still does the work; this one only triggers its action.
    newElasticButton(*pButtonsCloud, {-80, 0}, kBackButtonFile, kButtonSize,
                     [this] { app().gBackButton->doAction(); });
    newElasticButton(*pButtonsCloud, {80, 0}, "resource/common/resetbutton.png", kButtonSize,
                     [this] { restartGame(1); });
}

void GameCompleted::createCheer() {
    addSkeleton(*pMainCloud, characterFile("gamecompleted"), {0, 40}, {0.5, -0.5});
    addSkeleton(*pMainCloud, kImages + "cheertext" + cheerSuffix(), {0, 120}, {0.25, -0.25});
}

void GameCompleted::createConsolation() {
    const auto addKitten = [this](const char* name, double x, double size) {
        addSkeleton(*pMainCloud, characterFile(name), {x, 100}, {-size, -size})
            ->setAnimation(0, "wrong", true);
    };
    addKitten("submenudrubbet", -180, 0.2);
    addKitten("submenuplomper", 180, 0.17);
    addKitten("submenuzindle", 0, 0.175);
}

void GameCompleted::createStickerPanel(const std::string& stickerId) {
    const auto sticker = findSticker(engine(), stickerId);
    if (!sticker)
        return;
    const Size size = sticker->size;
    // A height of 300 stays at full size, while 400 gives 250 / 400 = 0.625.
    pStickerScale = size.height > kTallestSticker ? kShrunkStickerHeight / size.height : 1;

    pStickerPanel = addWaitingCloud(-kSmallCloudX);
    pStickerPanel->add<Image>(kImages + "album.png", Size{297, 194});
    // Once grown, its lower edge lies at -50 whatever its height: at 400 and 0.625 the centre is
    // -50 - 125 = -175.
    pSticker = pStickerPanel->addAt<Image>({0, -50 - size.height * pStickerScale / 2}, sticker->file, size);
    pSticker->visible = false;
    pSticker->setScale(kVanished);
}

void GameCompleted::didShow() {
    if (pParams.data.defeat)
        startDefeatAnimation();
    else
        startVictoryAnimation();
}

void GameCompleted::willHide() {
    // The game's own tweens too: a replay starts from rest.
    engine().tweens().cancelAll();
}

void GameCompleted::didHide() {
    app().gBackButton->show();
}

void GameCompleted::startVictoryAnimation() {
    growMainCloud([this] { audio().play(commonSound("crowd.mp3")); });
    if (pSticker)
        giveSticker(kStickerDelay);
    else
        showPlayAgainButtons(kButtonsDelay);
    sounds().playMusic("endgame", kForever);
    audio().play(commonSound("3meow" + cheerSuffix() + ".mp3"));
}

void GameCompleted::startDefeatAnimation() {
    growMainCloud([this] { sounds().directPlayVoiceOff("game_lost.mp3"); });
    showPlayAgainButtons(kButtonsDelay);
    sounds().stopMusic();
    audio().play(commonSound("losefanfare.mp3"));
}

// Done after 200ms + 1s = 1.2s, well before giveSticker has raiseCloud change the same scale at
// 3s.
void GameCompleted::growMainCloud(Callback onGrown) {
    pMainCloud->to({.scale = 1,
                    .time = 1s,
                    .delay = 200ms,
                    .easing = easing::outElastic,
                    .onComplete = std::move(onGrown)});
}

// Moves the main cloud up to make room while the small one rises. Start values are taken only
// after the delay, so both go on from wherever they are by then.
void GameCompleted::raiseCloud(Group& cloud, Duration delay, Callback onStart) {
    const double middle = screen().center().y;
    pMainCloud->to({.y = middle + kRaisedMainCloudY,
                    .scale = 0.85,
                    .time = kRiseTime,
                    .delay = delay,
                    .easing = easing::outQuad});
    cloud.to({.y = middle + kSmallCloudY,
              .time = kRiseTime,
              .delay = delay,
              .easing = easing::outQuad,
              .onStart = std::move(onStart)});
}

// The times build on each other: the panel rises after delay, the sticker starts 700ms later and
// takes 750ms. With a delay of 3000ms it is fully grown at 4450ms, and only then do the buttons
// follow.
void GameCompleted::giveSticker(Duration delay) {
    raiseCloud(*pStickerPanel, delay, [this] {
        sounds().directPlayVoiceOff(fmt::format("givesticker{}.mp3", random().between(1, 4)));
    });
    const auto onGrown = [this] {
        // Begins only once the growing is over, as two tweens on the same scale would overwrite
        // each other; it repeats until it is cancelled.
        pSticker->to({.scale = 0.9 * pStickerScale,
                      .time = 1s,
                      .easing = easing::thereAndBack,
                      .iterations = kForever});
        showPlayAgainButtons(0ms);
    };
    pSticker->to({.scale = pStickerScale,
                  .time = 750ms,
                  .delay = delay + 700ms,
                  .easing = easing::outElastic,
                  .onStart = [this] { revealSticker(); },
                  .onComplete = onGrown});
}

// The panel gets its tap listener only here, so it does not open the album before the sticker
// shows.
void GameCompleted::revealSticker() {
    pSticker->visible = true;
    pStickerPanel->onTap([this] {
        sounds().playFX("tap");
        app().gotoScene(kAlbumScene, {.fade = kScreenFade});
    });
    burstStars(*pStickerPanel, pSticker->position);
    audio().play(kGameOkSound);
}

void GameCompleted::restartGame(int level) {
    if (!app().gAdsManager)
        return;
    // An advert may outlast both this overlay and the game.
    app().gAdsManager->show("interstitial", "startgame",
                            [&scenes = scenes(), game = pParams.gameitem, level] {
                                // Uses only what was captured, never this. The overlay is hidden
                                // in either case; game is a weak pointer, and if the game has gone
                                // nothing is started.
                                scenes.hideOverlay();
                                if (const auto stillThere = game.lock())
                                    stillThere->startGame(level);
                            });
}

// Russian has files of its own, such as 3meow_ru.mp3; any other language gets the name without a
// suffix, 3meow.mp3.
std::string GameCompleted::cheerSuffix() const {
    return app().gConfig->getLanguage() == "ru" ? "_ru" : "";
}

} // namespace daybook
