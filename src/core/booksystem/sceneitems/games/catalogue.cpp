#include "core/booksystem/sceneitems/games/catalogue.hpp"

#include "core/booksystem/sceneitems/games/boardgames/tictactoe.hpp"
#include "core/booksystem/sceneitems/games/language/traceshapes.hpp"
#include "core/booksystem/sceneitems/games/paintandcolor/colourasreference.hpp"

namespace daybook {

ItemCatalogue gameModules() {
    ItemCatalogue games;
    games["boardgames.tictactoe"] = newItem<tictactoe::TicTacToe>;
    games["language.traceshapes"] = newItem<TraceShapes>;
    games["paintandcolor.colourasreference"] = newItem<ColourAsReference>;
    return games;
}

} // namespace daybook
