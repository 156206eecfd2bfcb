// Noughts and crosses: one match of the child against Dad, who overlooks things. A win or a loss completes
// the game; after a draw it starts again.
#pragma once

#include "core/booksystem/sceneitems/games/boardgames/tictactoeboard.hpp"
#include "core/booksystem/sceneitems/games/gameabstract.hpp"
#include "core/booksystem/sceneitems/simpletext.hpp"
#include "core/spineobject.hpp"

namespace daybook::boardgames {

/// Kept by the app. With two players, the second one taps the computer's marks.
struct Players {
    int gNumPlayers = 1;
};

class TicTacToe : public GameAbstract {
public:
    explicit TicTacToe(App& app) : GameAbstract(app, "boardgames.tictactoe") {}

private:
    struct EndScreen {
        Ref<Group> group;
        Ref<SimpleText> label;
        Ref<Image> computerMark;
        Ref<Image> userMark;
        std::string lossText;
        std::string drawText;
        std::string winText;
    };

    void build() override;
    void nextIteration() override;
    Ref<SpineObject> addCharacter(const std::string& skeleton, Vec2 at, Vec2 scale);
    void buildEndScreen();
    void buildBoard();

    void onTapSquare(int cell);
    void computersTurn();
    Ref<Image> placeMark(int cell);
    Ref<Image> addMark(Group& parent, Side side, Vec2 at) const;

    void checkEndGame();
    /// A draw has no win.
    void playEndGameAnimation(const std::optional<Win>& win);
    void highlight(const ThreeCells& line);
    /// Shows the end screen, and then starts again.
    void defeatAnimation1(bool isDraw);

    void animate(const char* user, const char* computer);
    void speak(const char* line) const;
    bool hasTwoPlayers() const;

    Board pBoard;
    std::array<Ref<Rect>, kCells> pSquares;
    std::array<Ref<Image>, kCells> pMarks;
    Ref<Group> pBoardGroup;
    Side pTurn = Side::User;
    int pComputerAccuracy = 0;
    Ref<SpineObject> pComputerCharacter;
    Ref<SpineObject> pUserCharacter;
    EndScreen pDefeatScreen;
};

} // namespace daybook::boardgames
