/*
 * Plays matches on a grid of tappable squares, with pTurn saying whose mark comes next. build
 * makes the characters and the hidden end screen once, while nextIteration clears the board for a
 * match. A tap runs onTapSquare, which places a mark, checks for an end and, with one player, sets
 * a timer for computersTurn. Both kinds of move go through placeMark and checkEndGame. A finished
 * match either reports its result by dispatchGameCompleted or shows the end screen and calls
 * startGame again.
 */
#include "core/booksystem/sceneitems/games/boardgames/tictactoe.hpp"

#include "core/app.hpp"
#include "core/commonresources.hpp"
#include "core/libs/instructions/tap.hpp"
#include "core/libs/localize.hpp"

namespace daybook::boardgames {
namespace {

constexpr Duration kThinkingTime = 1500ms;
constexpr Duration kEndDelay = 1000ms;
constexpr Duration kEndScreenTime = 3000ms;
constexpr Duration kGrowTime = 500ms;
constexpr Duration kAnimationMix = 100ms;

constexpr double kSeedScale = 0.1;
constexpr double kUserMarkScale = 0.7;
constexpr double kDimmedAlpha = 0.5;

constexpr Size kVeilSize{1532, 960};
constexpr double kVeilAlpha = 0.8;
constexpr double kMarkBeforeText = 200;

constexpr const char* kWinLine = "tictactoe_1.mp3";
constexpr const char* kLossLine = "tictactoe_2.mp3";
constexpr const char* kDrawLine = "tictactoe_3.mp3";

} // namespace

// Building

void TicTacToe::build() {
    pComputerCharacter = addCharacter("submenudad.json", {170, 660}, {-0.18, -0.18});
    pUserCharacter = addCharacter("submenudrubbet.json", {1120, 605}, {0.15, -0.15});
    pGameGroup->addAt<Image>(kDesignCanvas.center(), file("tictactoe/background.png"), kDesignCanvas);
    buildEndScreen();
    pInstructions = newTapHint(*pGameGroup, Vec2{100, 100});
}

Ref<SpineObject> TicTacToe::addCharacter(const std::string& skeleton, Vec2 at, Vec2 scale) {
    const auto character =
        pGameGroup->add<SpineObject>(SpineOptions{.skeletonFile = characterFile(skeleton), .position = at});
    character->scale = scale;
    return character;
}

void TicTacToe::buildEndScreen() {
    const auto translate = [this](const char* element) {
        return app()._->getTranslationFromXML(pItemXML.requireChild(element)).value_or("");
    };
    EndScreen& screen = pDefeatScreen;
    screen.lossText = translate("defeattext");
    screen.drawText = translate("drawtext");
    screen.winText = translate("wintext");

    // Shifted by half a canvas so that places inside the group can be given from the canvas
    // corner.
    screen.group = pDisplayGroup->addAt<Group>(-kDesignCanvas.center());
    screen.group->visible = false;
    screen.group->addAt<Rect>(kDesignCanvas.center(), kVeilSize, kBlack)->alpha = kVeilAlpha;

    screen.label = addItem<SimpleText>("defeattext", pItemXML.child("defeattext"));
    Group& label = *screen.label->pDisplayGroup;
    screen.group->insert(label);

    // For a label 400 wide at x 700 the marks go to 700 - (200 + 200) = 300. Both share the place,
    // and defeatAnimation1 shows at most one of them.
    const Vec2 markPlace = label.position - Vec2{label.size().width / 2 + kMarkBeforeText, 0};
    screen.computerMark = addMark(*screen.group, Side::Computer, markPlace);
    screen.userMark = addMark(*screen.group, Side::User, markPlace);
}

void TicTacToe::nextIteration() {
    animate("idle", "idle");
    beforeNextIteration();
    pDefeatScreen.group->visible = false;
    pGameFinished = false;
    pTurn = Side::User;
    // Comes before the hint is placed, which takes its position from the new board group.
    buildBoard();
    pComputerAccuracy = puzzle().requireInteger("computeraccuracy");
    if (pInstructions) {
        pInstructions->position = pBoardGroup->position;
        pInstructions->startAnimation();
    }
}

void TicTacToe::buildBoard() {
    const XmlNode xml = pItemXML.requireChild("board");
    const Size size{xml.requireNumber("cellwidth"), xml.requireNumber("cellheight")};
    const double gap = xml.requireNumber("offset");
    const Vec2 pitch = size.asVector() + Vec2{gap, gap};

    pBoard = {};
    pMarks = {};
    pBoardGroup.discard();
    pBoardGroup = pGameGroup->addAt<Group>(leftTopOf(xml));
    for (int cell = 0; cell < kCells; ++cell) {
        // Steps from the middle square, which sits on the group's origin: cell 5 gives {5 % 3 - 1,
        // 5 / 3 - 1} = {1, 0}, one pitch to the right.
        const Vec2 fromMiddle{cell % kColumns - 1, cell / kColumns - 1};
        pSquares[cell] = pBoardGroup->addAt<TouchArea>(fromMiddle * pitch, size);
        pSquares[cell]->name = "square";
        pSquares[cell]->onTap([this, cell] { onTapSquare(cell); });
    }
}

// Moves

void TicTacToe::onTapSquare(int cell) {
    // With two players the second one taps for Side::Computer, so that side's turn blocks taps
    // only in a match against the computer. An occupied square is ignored too.
    const bool isComputersTurn = pTurn == Side::Computer && !hasTwoPlayers();
    if (pGameFinished || isComputersTurn || pBoard[cell])
        return;
    const auto mark = placeMark(cell);
    mark->setScale(kSeedScale);
    mark->to(
        {.scale = hasTwoPlayers() ? 1 : kUserMarkScale, .time = kGrowTime, .easing = easing::outElastic});
    playSound(hasTwoPlayers() ? "gameok" : "chalk");
    pTimer.cancel();
    destroyInstructions();
    // Must come before the timer is set, so that a winning or last mark gets no answer.
    checkEndGame();
    if (!pGameFinished && !hasTwoPlayers())
        pTimer = after(kThinkingTime, [this] { computersTurn(); });
}

void TicTacToe::computersTurn() {
    if (pGameFinished)
        return;
    const auto cell = chooseComputersCell(pBoard, pComputerAccuracy, random());
    // checkEndGame has already ended a match on a full board, so this is only a guard.
    if (!cell) {
        engine().log().print("Board full");
        return;
    }
    placeMark(*cell);
    playSound("chalk");
    checkEndGame();
}

/// For the side whose turn it is, which then passes to the other.
Ref<Image> TicTacToe::placeMark(int cell) {
    // Board, picture and turn change together here. The turn passes last because both lines before
    // it need the side that is moving.
    pBoard[cell] = pTurn;
    pMarks[cell] = addMark(*pBoardGroup, pTurn, pSquares[cell]->position);
    pTurn = opponentOf(pTurn);
    return pMarks[cell];
}

Ref<Image> TicTacToe::addMark(Group& parent, Side side, Vec2 at) const {
    const auto mark =
        addImage(parent, pItemXML.requireChild(side == Side::User ? "usercounter" : "computercounter"));
    mark->position = at;
    return mark;
}

// The end of a match

void TicTacToe::checkEndGame() {
    const auto win = findWin(pBoard);
    // A win counts even on the last free square, as only a full board without one is a draw. The
    // flag keeps an ending from being started twice.
    if (pGameFinished || (!win && !freeCells(pBoard).empty()))
        return;
    pGameFinished = true;
    playEndGameAnimation(win);
}

void TicTacToe::playEndGameAnimation(const std::optional<Win>& win) {
    if (!win) {
        pTimer = after(kEndDelay, [this] { defeatAnimation1(true); });
        return;
    }
    highlight(win->cells);
    const bool isDefeat = win->winner == Side::Computer;
    if (isDefeat) {
        speak(kLossLine);
        animate("wrong", "ok");
        commiserate();
    } else {
        speak(kWinLine);
        animate("ok", "wrong");
        cheer();
    }
    // Only a win by the user's marks in a two-player match gets the end screen here; other wins
    // report a result, a defeat if the computer's marks made the line.
    if (hasTwoPlayers() && !isDefeat)
        pTimer = after(kEndDelay, [this] { defeatAnimation1(false); });
    else
        pTimer = after(kEndDelay, [this, isDefeat] { dispatchGameCompleted({.defeat = isDefeat}); });
}

void TicTacToe::highlight(const ThreeCells& line) {
    // Dims the marks first, then restores the three. Free squares hold no picture, hence the test,
    // while the squares of a winning line have one.
    for (const auto& mark : pMarks)
        if (mark)
            mark->alpha = kDimmedAlpha;
    for (const int cell : line)
        pMarks[cell]->alpha = 1;
}

void TicTacToe::defeatAnimation1(bool isDraw) {
    EndScreen& screen = pDefeatScreen;
    const bool isWin = !isDraw && hasTwoPlayers();
    screen.label->changeText(isDraw ? screen.drawText : isWin ? screen.winText : screen.lossText);
    screen.userMark->visible = isWin;
    screen.computerMark->visible = !isDraw && !isWin;
    screen.group->visible = true;
    if (isDraw)
        speak(kDrawLine);
    pTimer = after(kEndScreenTime, [this] { startGame(pLevel); });
}

void TicTacToe::animate(const char* user, const char* computer) {
    pUserCharacter->setAnimation(0, user, true, kAnimationMix);
    pComputerCharacter->setAnimation(0, computer, true, kAnimationMix);
}

void TicTacToe::speak(const char* line) const {
    sounds().directPlayVoiceOff(line, {.folder = "books/night/speech/"});
}

bool TicTacToe::hasTwoPlayers() const {
    return app().kept<Players>().gNumPlayers == 2;
}

} // namespace daybook::boardgames
