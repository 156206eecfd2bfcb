/*
 * Turns a press on a book into a short show and then a change to that book's submenu. build()
 * gives each book a hold handler; letting go calls openBook(), which blocks further presses,
 * starts the animations and sets the timer that changes the scene. The options menu and the
 * parental gate are put where the rest of the app can reach them.
 */
#include "scenes/mainmenu.hpp"

#include "core/booksystem/sceneitems/elasticbutton.hpp"
#include "core/commonresources.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "core/libs/navigationbuttons/optionsmenu.hpp"
#include "core/scenenames.hpp"
#include "core/spineobject.hpp"
#include "engine/input/drag.hpp"
#include "engine/time/tweens.hpp"
#include "scenes/parentalgate.hpp"
#include "scenes/submenu.hpp"

namespace daybook {
namespace {

constexpr int kCatCount = 7;
constexpr double kBookScale = 0.25;
constexpr Vec2 kSquash{0.8, 0.7};
constexpr Duration kOpeningTime = 1s;

} // namespace

// Copied into the touch handlers, so it outlives the call that makes it.
struct MainMenu::BookButton {
    std::string bookId;
    Ref<SpineObject> book;
    /// Negative in y, as for every skeleton that stands upright.
    Vec2 pOriginalScale;
};

void MainMenu::build() {
    app().gBackButton->hide();
    pLayer.buildFromFile(view(), "resource/mainmenu/mainmenu.xml", "resource/mainmenu/");
    for (const char* bookId : {"dawn", "day", "sunset", "night"})
        onTouchButton(bookId);
    pLayer.item<ElasticButtonItem>("buttonstickers")->setCallback([this] {
        app().gotoScene(kAlbumScene, {.fade = kScreenFade});
    });

    auto& widgets = app().kept<MainMenuWidgets>();
    widgets.pOptionsMenu = addOptionsMenu();
    widgets.pParentalGate = newParentalGate(app(), view());
    sounds().playMusic("maintheme", kForever);
}

void MainMenu::didShow() {
    promptOnce("mainmenu", "main_menu.mp3");
}

void MainMenu::destroy() {
    MenuScreen::destroy();
    engine().tweens().cancelAll();
    app().gBackButton->show();
    app().kept<MainMenuWidgets>().pMoreAppsButton.discard();
}

void MainMenu::onTouchButton(const std::string& bookId) {
    const auto book = pLayer.group<SpineObject>("button" + bookId);
    // The night book keeps the size that the layout gives it; the others are set to a quarter.
    const double size = bookId == "night" ? book->scale.x : kBookScale;
    const BookButton button{bookId, book, {size, -size}};
    onHold(*book, {.when = [this] { return pCanPress; },
                   .onPress =
                       [button](const Touch&) {
                           // A tween that is still running would overwrite the squashed scale.
                           // With a size of 0.25 the book goes from (0.25, -0.25) to (0.2,
                           // -0.175).
                           button.book->cancelTweens();
                           button.book->scale = button.pOriginalScale * kSquash;
                       },
                   .onRelease = [this, button](const Touch&) { openBook(button); }});
}

void MainMenu::openBook(const BookButton& button) {
    // From here on the handlers' `when` refuses a press, so a second book cannot open during the
    // wait.
    pCanPress = false;
    // Kept in pTimer so that willHide() can cancel it: if the album is opened within this second,
    // the submenu must not follow.
    pTimer = after(kOpeningTime, [this, bookId = button.bookId] {
        app().gotoScene(kSubmenuScene, {.fade = kScreenFade, .params = SubmenuParams{bookId}});
    });

    sounds().playFX("tap");
    button.book->to({.xScale = button.pOriginalScale.x,
                     .yScale = button.pOriginalScale.y,
                     .time = 1s,
                     .easing = easing::outElastic});
    button.book->setAnimation(0, "press", true);
    for (int n = 1; n <= kCatCount; ++n)
        pLayer.group<SpineObject>(fmt::format("cat{}", n))->setAnimation(0, "action", false);
    audio().play(commonSound("meow.mp3"));
}

} // namespace daybook
