// The in-book games, by the name that a layout gives in "gamemodule".
#pragma once

#include "core/booksystem/itemtypes.hpp"

namespace daybook {

ItemCatalogue gameModules();

} // namespace daybook
