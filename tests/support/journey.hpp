// The fixture for tests that travel as a child does: from the main menu into a game, and out of it again.
//
//     class Clock : public JourneyTest {};
//
//     TEST_F(Clock, IsPlayedToItsEnd) {
//         enterGame("dawn", "clock");
//         ...
//         waitForVictory();
//         EXPECT_TRUE(isCompleted("dawn", "clock"));
//         pressReplay();
//     }
#pragma once

#include "support/apptest.hpp"

namespace daybook {

class JourneyTest : public AppTest {
public:
    /// From the main menu, which is entered first unless it is showing.
    void openBook(const std::string& bookId);
    /// Through the book's menu, and the game that leads to it if it is not listed there. Returns when the
    /// game's first scene takes touches.
    void enterGame(const std::string& bookId, const std::string& gameId);
    /// The app's button, in the corner. Returns when the scene that it leads to takes touches.
    void pressBackButton();
    /// The button that dims an in-book game. Returns when its first iteration has begun.
    void pressPlayButton();

    // The game-completed overlay

    /// Each waits for the overlay, and fails when the game has ended the other way.
    void waitForVictory(Duration limit = kPatience) { waitForResult(false, limit); }
    void waitForDefeat(Duration limit = kPatience) { waitForResult(true, limit); }
    /// Returns when the overlay is gone and any change of scene that the game asks for is over.
    void pressReplay();
    /// Returns in the book's menu.
    void pressOverlayBack();

    bool isCompleted(const std::string& bookId, const std::string& gameId);

private:
    void waitForResult(bool defeat, Duration limit);
    void pressOverlayButton(std::string_view file);
    void waitForSceneAfter(const std::string& left);
};

} // namespace daybook
