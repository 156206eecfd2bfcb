/*
 * Builds an item from its element, then its children by calling itself, and places each one by its
 * own attributes. Children go into the display group of their parent item, and those that cannot
 * be built are left out.
 */
#include "core/displayextensions/objectfromxml.hpp"

#include "core/app.hpp"
#include "core/booksystem/itemtypes.hpp"
#include "core/booksystem/sceneitems/group.hpp"
#include "engine/engine.hpp"

namespace daybook {

// Items without an "id" all get the id "id".
Ref<SceneItemAbstract> newObjectFromXML(App& app, const XmlNode& node, const std::string& resourcePath,
                                        Group& parent) {
    const auto item = buildItemOfType(app, parent, {node.attribute("id", "id"), node, resourcePath},
                                      app.scenes().sceneName());
    if (!item)
        return nullptr;
    if (const auto group = item.as<GroupItem>())
        for (const XmlNode& childXML : node.children("item"))
            if (const auto child = newObjectFromXML(app, childXML, resourcePath, *group->pDisplayGroup))
                group->pChildren.push_back(child);

    const Screen& screen = app.engine().screen();
    // Centred on the canvas but as large as the screen, unlike `visibleCanvas`, which takes the
    // side bars off.
    const Bounds wholeScreen = Bounds::around(kDesignCanvas.center(), screen.content);
    Placement::read(node, screen, wholeScreen).applyTo(*item->pDisplayGroup);
    if (item->pType == "spineobject")
        app.removeAtSceneChange(item->pDisplayGroup);
    return item;
}

} // namespace daybook
