/*
 * Gathers the play-throughs of the games into one table, so that a test can enter each game by its
 * ids and call its function. The rows stand book by book, from dawn through day and sunset to
 * night. A new game needs its header included here and a row in the table.
 */
#include "support/play/everygame.hpp"

#include "support/play/additions.hpp"
#include "support/play/bathtime.hpp"
#include "support/play/bikerace.hpp"
#include "support/play/breakfast.hpp"
#include "support/play/brushteeth.hpp"
#include "support/play/clock.hpp"
#include "support/play/cookjam.hpp"
#include "support/play/deredadovevi.hpp"
#include "support/play/fish.hpp"
#include "support/play/flyingsums.hpp"
#include "support/play/hideandseek.hpp"
#include "support/play/kites.hpp"
#include "support/play/paintandcolor.hpp"
#include "support/play/penalties.hpp"
#include "support/play/pong.hpp"
#include "support/play/quiz.hpp"
#include "support/play/recycling.hpp"
#include "support/play/series.hpp"
#include "support/play/sheepcounting.hpp"
#include "support/play/shoplist.hpp"
#include "support/play/sorting.hpp"
#include "support/play/tictactoe.hpp"
#include "support/play/tidyup.hpp"
#include "support/play/trace.hpp"
#include "support/play/trafficlights.hpp"
#include "support/play/words.hpp"

namespace daybook {

// Writes the game's id alone, which is enough to tell the rows apart, as no id occurs twice.
std::ostream& operator<<(std::ostream& stream, const PlayThrough& game) {
    return stream << game.gameId;
}

// Builds a new list on each call, so a caller may filter or reorder its own copy.
std::vector<PlayThrough> everyGame() {
    // Each row fills bookId, gameId and play in the order they are declared. A default argument is
    // no part of a function's type, so playCookJam, which takes a fruit too, needs a lambda around
    // it. That lambda must capture nothing, or it would no longer convert to a plain function
    // pointer.
    return {
        {"dawn", "clock", playClock},
        {"dawn", "brushteeth", playBrushTeeth},
        {"dawn", "tidyup", playTidyUp},
        {"dawn", "fish", playFish},
        {"dawn", "breakfast", playBreakfast},
        {"day", "shoplist", playShopList},
        {"day", "additions", playAdditions},
        {"day", "flyingsums", playFlyingSums},
        {"day", "series", playSeries},
        {"day", "quiz", playQuiz},
        {"day", "words", playWords},
        {"day", "deredadovevi", playDeredadovevi},
        {"sunset", "pong", playPong},
        {"sunset", "recycling", playRecycling},
        {"sunset", "sorting", playSorting},
        {"sunset", "hideandseek", playHideAndSeek},
        {"sunset", "bikerace", playBikeRace},
        {"sunset", "kites", playKites},
        {"sunset", "penalties", playPenalties},
        {"sunset", "trafficlights", playTrafficLights},
        {"night", "trace", playTrace},
        {"night", "bathtime", playBathTime},
        {"night", "paintandcolor", playPaintAndColor},
        {"night", "tictactoe", playTicTacToe},
        {"night", "cookjam", [](JourneyTest& test) { playCookJam(test); }},
        {"night", "sheepcounting", playSheepCounting},
    };
}

} // namespace daybook
