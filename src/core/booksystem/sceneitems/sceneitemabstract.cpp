/*
 * Takes an item from its data to a display group and ties the two lifetimes together. buildInto
 * prepares the shared fields and the group, and only then lets the subclass fill it. The group's
 * end callback owns the item, so removing the group, by whatever way, ends the item and lets go of
 * it. renewDisplayGroup swaps the group under a living item by handing that ownership over.
 */
#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

#include "core/app.hpp"
#include "core/commonresources.hpp"
#include "engine/engine.hpp"

#include <algorithm>

namespace daybook {

// Nothing is built here, since shared_from_this works only once a shared pointer owns the item.
// That is why buildItem calls buildInto separately.
SceneItemAbstract::SceneItemAbstract(App& app, std::string type)
    : Owner(app.engine()), pType(std::move(type)), pApp(app) {}

void SceneItemAbstract::buildInto(Group& parent, const ItemSource& source) {
    try {
        baseClassBuild(parent, source);
        // True when makeDisplayGroup gave no group, in which case there is nothing to fill.
        if (hasEnded())
            return;
        beforeBuild();
        build();
    } catch (...) {
        // Takes down a half-built item before the error goes on to the caller.
        baseClassDestroy();
        throw;
    }
}

void SceneItemAbstract::baseClassBuild(Group& parent, const ItemSource& source) {
    pId = source.id;
    pItemXML = source.itemXML;
    pBasePath = source.basePath;
    pParentItem = source.parentItem;
    pGivenResourcePath = source.resourcePath;
    // Needs the element, id and parent item set above, which it reads from the fields.
    pResourcePath = chooseResourcePath(source);

    pDisplayGroup = makeDisplayGroup(parent);
    if (!pDisplayGroup) {
        end();
        return;
    }
    if (!pId.empty())
        pDisplayGroup->name = pId;
    holdBy(*pDisplayGroup);
}

void SceneItemAbstract::holdBy(Group& group) {
    // This closure is what keeps the item alive.
    group.atEnd([self = shared_from_this(), &group]() mutable {
        if (self->pDisplayGroup.get() != &group)
            return; // given up for a new one
        self->end();
        self->pParentItem = nullptr;
        // Handed to the engine and not dropped here, because one of the item's own callbacks may
        // be what removed the group.
        self->engine().retire(std::move(self));
    });
}

void SceneItemAbstract::renewDisplayGroup() {
    const Ref<Group> old = pDisplayGroup;
    Group* parent = old ? old->parent() : nullptr;
    if (!parent)
        return;
    const auto& siblings = parent->children();
    const auto place = std::find(siblings.begin(), siblings.end(), Ref<DisplayObject>(old));
    const std::size_t index = place - siblings.begin();

    const Ref<Group> renewed = makeDisplayGroup(*parent);
    // makeDisplayGroup adds to the parent, so the new group has to be moved to the old one's index
    // to keep the drawing order.
    parent->insert(*renewed, index);
    renewed->name = old->name;
    renewed->position = old->position;
    renewed->scale = old->scale;
    renewed->rotation = old->rotation;
    renewed->anchor = old->anchor;
    renewed->alpha = old->alpha;
    renewed->visible = old->visible;
    renewed->blend = old->blend;
    // Must happen before the old group is removed. Its end callback compares itself with
    // pDisplayGroup and would otherwise end the item.
    pDisplayGroup = renewed;
    holdBy(*renewed);
    old->remove();
}

std::string SceneItemAbstract::chooseResourcePath(const ItemSource& source) const {
    const bool isCommon = pItemXML.attribute("iscommonresource") == "1";
    // An own path wins even over the common flag, with no more than a warning in the log.
    if (const auto path = pItemXML.attribute("path")) {
        if (isCommon) {
            engine().log().print("[WARNING] - Cannot define a path to a common resource. At item.\t{}", pId);
            engine().log().print("[WARNING] - Using {} as resource path", *path);
        }
        return *path;
    }
    if (isCommon)
        return kCommonResources;
    // The given folder counts only for an item without an enclosing group.
    return pParentItem ? pParentItem->pResourcePath : source.resourcePath;
}

Ref<Group> SceneItemAbstract::makeDisplayGroup(Group& parent) {
    return parent.add<AnchoredGroup>();
}

void SceneItemAbstract::baseClassDestroy() {
    end();
    if (pDisplayGroup)
        pDisplayGroup->remove();
}

Ref<Image> SceneItemAbstract::addImage(Group& parent, const XmlNode& xml) const {
    return parent.add<Image>(file(fileNameOf(xml)), sizeOf(xml));
}

std::string fileNameOf(const XmlNode& xml) {
    constexpr const char* kBlanks = " \t\r\n";
    const XmlNode child = xml.child("file");
    const std::string text = (child ? child : xml).text();
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        throw Error("{} names no file", xml.describe());
    // A text of "kite.png" with a line break and blanks around it gives just "kite.png". The check
    // above ensures that there is a last character to find.
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

} // namespace daybook
