#include "core/booksystem/sceneitems/games/catalogue.hpp"

namespace daybook {

ItemCatalogue gameModules() {
    ItemCatalogue games;
    return games;
}

} // namespace daybook
