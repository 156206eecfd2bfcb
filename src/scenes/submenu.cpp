/*
 * Opens one book's menu and starts its games. build() settles which book it is, loads the layout
 * and the book's scenes, and ties a button to each game. A press goes to playGame(), which shows
 * an advert and changes the scene in the advert's callback. The chosen book is remembered in the
 * app, so that a later visit without a book id returns to it.
 */
#include "scenes/submenu.hpp"

#include "core/ads/adshook.hpp"
#include "core/booksystem/bookmanager.hpp"
#include "core/booksystem/sceneitems/elasticbutton.hpp"
#include "core/usersmanagement/progressmanager.hpp"

namespace daybook {
namespace {

constexpr const char* kDefaultBook = "sunset";
constexpr const char* kKitchen = "deredadovevi";
constexpr Vec2 kDoneMarkPosition{90, 90};
constexpr Size kDoneMarkSize{90, 90};

// These ids must match the item ids in the book's layout, where setUpEntry() looks them up. An
// unknown book throws, which ends build() before anything is loaded.
std::vector<std::string> gamesOf(const std::string& bookId) {
    if (bookId == "dawn")
        return {"clock", "brushteeth", "tidyup", "fish", "breakfast"};
    if (bookId == "day")
        return {"shoplist", "additions", "series", "quiz", kKitchen};
    if (bookId == "sunset")
        return {"pong", "recycling", "hideandseek", "bikerace", "kites", "penalties", "trafficlights"};
    if (bookId == "night")
        return {"trace", "bathtime", "paintandcolor", "tictactoe", "cookjam", "sheepcounting"};
    throw Error("There is no book \"{}\"", bookId);
}

} // namespace

void Submenu::build() {
    // An entry with "day" stores it; the next entry without an id then opens "day" again. Before a
    // first choice the default book is used.
    if (const auto bookId = params<SubmenuParams>().bookId)
        app().gLastSubmenu = bookId;
    pBookId = app().gLastSubmenu.value_or(kDefaultBook);
    const auto games = gamesOf(pBookId);

    sounds().stopVoiceOff();
    if (!buildLayout("resource/submenus/" + pBookId + "/", "submenu.xml"))
        return;
    // The games without a scene of their own are started through the book manager, so it needs
    // this book's scenes first.
    app().gBookManager->loadFromFile("scenes.xml", "books/" + pBookId + "/");
    for (const std::string& gameId : games)
        setUpEntry(gameId);
    sounds().playMusic("maintheme", kForever);
}

void Submenu::didShow() {
    promptOnce(pBookId, "menu_" + pBookId + ".mp3");
}

void Submenu::destroy() {
    sounds().stopVoiceOff();
    MenuScreen::destroy();
}

void Submenu::setUpEntry(const std::string& gameId) {
    const auto entry = pLayer.item<ElasticButtonItem>(gameId);
    entry->setCallback(
        [this, gameId, scene = entry->pItemXML.attribute("scene")] { playGame(gameId, scene); });
    // Read once, while the menu is built.
    if (app().gProgressManager->isGameCompleted(pBookId, gameId))
        entry->pDisplayGroup->addAt<Image>(kDoneMarkPosition, "resource/submenus/gamedone.png",
                                           kDoneMarkSize);
}

void Submenu::playGame(const std::string& gameId, const std::optional<std::string>& scene) {
    sounds().stopMusic();
    // The kitchen has no end to report.
    if (gameId == kKitchen)
        app().gProgressManager->completeGame("day", kKitchen);
    if (!app().gAdsManager)
        return;
    // An advert may outlast this screen.
    app().gAdsManager->show("interstitial", "startgame", [&app = app(), gameId, scene] {
        if (scene)
            app.gotoScene(*scene, {.fade = kScreenFade});
        else
            app.gBookManager->gotoScene(gameId);
    });
}

} // namespace daybook
