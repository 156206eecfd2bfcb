// One scene item from a layout's `item` element, without a layer: no language filters, actions or
// transitions.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

namespace daybook {

/// False when the item cannot be built. Distances from the left and right edge ignore the side bars, and a
/// skeletal object lasts only until the next scene change.
Ref<SceneItemAbstract> newObjectFromXML(App& app, const XmlNode& node, const std::string& resourcePath,
                                        Group& parent);

} // namespace daybook
