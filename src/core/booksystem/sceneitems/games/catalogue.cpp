/*
 * Pairs the names of the in-book games with newItem for their classes, so that code holding only a
 * name can create the game. gameModules fills a new catalogue and returns it by value, with no
 * state shared between calls.
 */
#include "core/booksystem/sceneitems/games/catalogue.hpp"

#include "core/booksystem/sceneitems/games/arcade/pong.hpp"
#include "core/booksystem/sceneitems/games/boardgames/tictactoe.hpp"
#include "core/booksystem/sceneitems/games/direction/mazewitharrows.hpp"
#include "core/booksystem/sceneitems/games/direction/penalties.hpp"
#include "core/booksystem/sceneitems/games/language/chooseimage.hpp"
#include "core/booksystem/sceneitems/games/language/traceshapes.hpp"
#include "core/booksystem/sceneitems/games/maths/additionanditemscount.hpp"
#include "core/booksystem/sceneitems/games/maths/fromlisttocontainers.hpp"
#include "core/booksystem/sceneitems/games/maths/series.hpp"
#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.hpp"
#include "core/booksystem/sceneitems/games/memory/hideandseek.hpp"
#include "core/booksystem/sceneitems/games/paintandcolor/colourasreference.hpp"
#include "core/booksystem/sceneitems/games/sortandclassify/fillthegaps.hpp"
#include "core/booksystem/sceneitems/games/sortandclassify/quiz.hpp"
#include "core/booksystem/sceneitems/games/sortandclassify/samepattern.hpp"
#include "core/booksystem/sceneitems/games/sortandclassify/tidyup.hpp"
#include "core/booksystem/sceneitems/games/time/clock.hpp"

namespace daybook {

ItemCatalogue gameModules() {
    ItemCatalogue games;
    // The key is the class's namespace, a dot and the class name in small letters:
    // maths::TapFlyingOperation becomes "maths.tapflyingoperation". Layouts carry these texts, so
    // renaming a class must leave its key alone, or the layouts change with it.
    games["arcade.pong"] = newItem<arcade::Pong>;
    // newItem is stored here and not called, so filling the catalogue builds no game.
    games["boardgames.tictactoe"] = newItem<boardgames::TicTacToe>;
    games["direction.mazewitharrows"] = newItem<direction::MazeWithArrows>;
    games["direction.penalties"] = newItem<direction::Penalties>;
    games["language.chooseimage"] = newItem<language::ChooseImage>;
    games["language.traceshapes"] = newItem<language::TraceShapes>;
    games["maths.additionanditemscount"] = newItem<maths::AdditionAndItemsCount>;
    games["maths.fromlisttocontainers"] = newItem<maths::FromListToContainers>;
    games["maths.series"] = newItem<maths::Series>;
    games["maths.tapflyingoperation"] = newItem<maths::TapFlyingOperation>;
    games["memory.hideandseek"] = newItem<memory::HideAndSeek>;
    games["paintandcolor.colourasreference"] = newItem<paintandcolor::ColourAsReference>;
    games["sortandclassify.fillthegaps"] = newItem<sortandclassify::FillTheGaps>;
    games["sortandclassify.quiz"] = newItem<sortandclassify::Quiz>;
    games["sortandclassify.samepattern"] = newItem<sortandclassify::SamePattern>;
    games["sortandclassify.tidyup"] = newItem<sortandclassify::TidyUp>;
    // A new game needs its header above and an entry here; a repeated key would replace the
    // earlier entry without a word.
    games["time.clock"] = newItem<time::Clock>;
    return games;
}

} // namespace daybook
