// The kinds of item that a layout can name in "type".
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

namespace daybook {

using ItemFactory = std::shared_ptr<SceneItemAbstract> (*)(App& app);
using ItemCatalogue = std::map<std::string, ItemFactory>;

template <class Item>
std::shared_ptr<SceneItemAbstract> newItem(App& app) {
    return std::make_shared<Item>(app);
}

/// Builds the item that the element's "type", or for a game its "gamemodule", names; unplaced, and without a
/// group's children. Whatever goes wrong is recorded as an error that names `label`, the file and the item,
/// and the result is then false.
Ref<SceneItemAbstract> buildItemOfType(App& app, Group& parent, const ItemSource& source,
                                       const std::string& label);

} // namespace daybook
