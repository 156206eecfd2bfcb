/*
 * Moves through the menus, games and the game-completed overlay by tapping named objects and then
 * waiting for the resulting scene. The journeys rest on waitForSceneAfter, which needs the name of
 * the scene being left, and the overlay's buttons share pressOverlayButton. Each step returns only
 * once the change is over, so that calls can follow one another directly.
 */
#include "support/journey.hpp"

#include "core/libs/navigationbuttons/backbutton.hpp"
#include "core/replayablegame.hpp"
#include "core/usersmanagement/progressmanager.hpp"
#include "engine/scene/scenemanager.hpp"

namespace daybook {
namespace {

constexpr const char* kOverlay = "scenes.gamecompleted";

/// Three games are in no menu, but behind a picture in another game.
std::optional<std::string> gameLeadingTo(const std::string& gameId) {
    for (const auto& [game, host] :
         {std::pair{"flyingsums", "additions"}, {"words", "quiz"}, {"sorting", "recycling"}})
        if (gameId == game)
            return host;
    return std::nullopt;
}

} // namespace

void JourneyTest::openBook(const std::string& bookId) {
    if (scene() != "scenes.mainmenu")
        enter("scenes.mainmenu");
    tap("button" + bookId);
    waitForScene("scenes.submenu");
}

void JourneyTest::enterGame(const std::string& bookId, const std::string& gameId) {
    // A hosted game is reached by entering its host first: "words" enters "quiz" by recursion and
    // then taps "words" there.
    if (const auto host = gameLeadingTo(gameId)) {
        enterGame(bookId, *host);
        tap(gameId);
        waitForScene("core.booksystem.scenes.loading");
        // scene() is read after the wait above, so the scene being left is the loading scene.
        waitForSceneAfter(scene());
        return;
    }
    // The menu of another book does not do; openBook then goes round by the main menu.
    if (scene() != "scenes.submenu" || app().gLastSubmenu != bookId)
        openBook(bookId);
    tap(gameId);
    waitForSceneAfter("scenes.submenu");
}

void JourneyTest::pressBackButton() {
    // Read before the tap, since afterwards the scene may already have changed.
    const std::string left = scene();
    tap("resource/common/backbutton.png");
    waitForSceneAfter(left);
}

void JourneyTest::pressPlayButton() {
    const auto button = waitFor("playbutton_big.png");
    waitUntil([&] { return button->scale.x >= 1; }, kPatience, "the play button");
    tap(button);
    wait(1100ms);
}

void JourneyTest::waitForSceneAfter(const std::string& left) {
    waitUntil(
        [&] { return scene() != left && !nameHolds(scene(), "loading") && !engine().scenes().isChanging(); },
        kPatience, "a scene after " + left);
}

void JourneyTest::waitForResult(bool defeat, Duration limit) {
    waitForOverlay(kOverlay, limit);
    EXPECT_EQ(engine().scenes().overlay()->params<GameCompletedParams>().data.defeat, defeat);
}

void JourneyTest::pressOverlayButton(std::string_view file) {
    waitForOverlay(kOverlay);
    const auto button = find(file);
    // find also returns objects that are off the screen, so the button is awaited until its lower
    // edge is inside.
    waitUntil([&] { return button->contentBounds().yMax < engine().screen().height(); }, kPatience,
              "the overlay's buttons");
    wait(300ms);
    tap(button);
    waitUntil([&] { return overlay().empty() && !engine().scenes().isChanging(); }, kPatience,
              "the overlay's end");
}

void JourneyTest::pressReplay() {
    pressOverlayButton("resource/common/resetbutton.png");
}

void JourneyTest::pressOverlayBack() {
    // The file is the same as in pressBackButton; find picks the topmost one shown, and the wait
    // for the overlay comes before it.
    pressOverlayButton("resource/common/backbutton.png");
    waitForScene("scenes.submenu");
}

bool JourneyTest::isCompleted(const std::string& bookId, const std::string& gameId) {
    return app().gProgressManager->isGameCompleted(bookId, gameId);
}

} // namespace daybook
