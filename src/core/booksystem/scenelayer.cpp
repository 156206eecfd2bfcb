/*
 * Each item, nested or not, comes out of parseItem, which build and clone both use and which calls
 * itself for the children of a group. It appends to pItems, the flat list on which lookup, events,
 * pausing and destruction work. build stores the paths, the scene id and the actions manager
 * before it parses, because parseItem reads them from the object, and clone depends on them later.
 */
#include "core/booksystem/scenelayer.hpp"

#include "core/app.hpp"
#include "core/booksystem/actionsmanager.hpp"
#include "core/booksystem/itemtypes.hpp"
#include "core/booksystem/sceneitems/emitter.hpp"
#include "core/booksystem/sceneitems/group.hpp"
#include "core/config.hpp"
#include "core/displayextensions/edges.hpp"
#include "core/libs/tablehelper.hpp"
#include "core/libs/xmlparser.hpp"
#include "engine/engine.hpp"

#include <utility>

namespace daybook {

Ref<Group> SceneLayer::build(Group& parent, const XmlNode& layerXML, std::string sceneId,
                             std::string resourcePath, Directory basePath, ActionsManager* actionsManager) {
    pItemXML = layerXML;
    pId = layerXML.attribute("id", "");
    pDeep = layerXML.number("deep");
    pSceneId = std::move(sceneId);
    pResourcesPath = std::move(resourcePath);
    pResourcesBasePath = basePath;
    pActionsManager = actionsManager;
    pItems.clear();

    pRealPosition = canvasOrigin(*pApp);
    pDisplayGroup = parent.addAt<Group>(pRealPosition);
    for (const XmlNode& itemXML : layerXML.children("item"))
        parseItem(itemXML, *pDisplayGroup);
    return pDisplayGroup;
}

Ref<Group> SceneLayer::buildFromFile(Group& parent, const std::string& fileName, std::string resourcePath,
                                     std::string sceneId) {
    XmlNode layerXML = XmlNode::newNode("layer", fileName);
    // guard records what loadElement throws, and the empty placeholder then stays in layerXML, so
    // build still runs and the caller gets a group.
    parent.engine().log().guard([&] { layerXML = loadElement(parent.engine(), fileName, "layer"); });
    return build(parent, layerXML, std::move(sceneId), std::move(resourcePath));
}

Ref<SceneItemAbstract> SceneLayer::parseItem(const XmlNode& itemXML, Group& parent,
                                             const Ref<SceneItemAbstract>& parentItem) {
    if (!isInLanguage(itemXML))
        return nullptr;
    const ItemSource source{itemXML.attribute("id", ""), itemXML, pResourcesPath, pResourcesBasePath,
                            parentItem};
    const auto item = buildItemOfType(*pApp, parent, source, pSceneId);
    if (!item)
        return nullptr;
    // Has to come before the children are parsed: destroy walks the list backwards and so reaches
    // the children before their group.
    pItems.push_back(item);

    // A child enters pItems through its own parseItem call, and pChildren besides. One that is
    // skipped for its language or cannot be built is left out of both.
    if (const auto group = item.as<GroupItem>())
        for (const XmlNode& childXML : itemXML.children("item"))
            if (const auto child = parseItem(childXML, *group->pDisplayGroup, item))
                group->pChildren.push_back(child);

    item->pInitialTransformation = Placement::read(itemXML, parent.engine().screen(), visibleCanvas(*pApp));
    item->pInitialTransformation.applyTo(*item->pDisplayGroup);
    for (const XmlNode& transition : itemXML.child("transitions").children("transition"))
        item->pTransitions[transition.attribute("id", "")] = createTransition(transition);
    bindActions(item);
    return item;
}

bool SceneLayer::isInLanguage(const XmlNode& itemXML) const {
    const auto lists = [&](const char* attribute) {
        const auto codes = explode(itemXML.attribute(attribute, ""), ",");
        return std::find(codes.begin(), codes.end(), pApp->gConfig->getLanguage()) != codes.end();
    };
    // With the language "es", includeinlanguages="en,es" lets the item through and "en,fr" does
    // not. An exclusion wins over an inclusion, and an item with neither attribute is built in
    // every language.
    return !lists("excludeinlanguages") &&
           (!itemXML.has("includeinlanguages") || lists("includeinlanguages"));
}

void SceneLayer::bindActions(const Ref<SceneItemAbstract>& item) {
    if (!pActionsManager)
        return;
    pActionsManager->addItem(item->shared_from_this());
    if (const auto actions = item->pItemXML.attribute("actions"))
        pActionsManager->addActions(*item, *actions);
}

Ref<SceneItemAbstract> SceneLayer::getItemById(std::string_view id) const {
    for (const auto& item : pItems)
        if (item && !id.empty() && item->pId == id)
            return item;
    return nullptr;
}

// Called after a failed cast, so finding the id here means that only the type was wrong.
void SceneLayer::throwMissing(std::string_view id) const {
    if (getItemById(id))
        throw Error("The item \"{}\" of {} is of the wrong type", id, pItemXML.describe());
    throw Error("There is no item \"{}\" in {}", id, pItemXML.describe());
}

Ref<SceneItemAbstract> SceneLayer::clone(std::string_view id, const std::string& newId,
                                         std::optional<double> x, std::optional<double> y) {
    const auto original = getItemById(id);
    if (!original)
        return nullptr;
    // The copy is parsed from the original's own element, which therefore takes the new id. The
    // original's pId is left alone, so the old id still finds it.
    original->pItemXML.setProperty("id", newId);
    if (const auto copy = parseItem(original->pItemXML, *pDisplayGroup)) {
        // Read from where the original stands now, not from its element: one that was moved to
        // (300, 200) and is cloned with x = 50 gives a copy at (50, 200).
        const Vec2 at = original->pDisplayGroup->position;
        copy->pDisplayGroup->position = {x.value_or(at.x), y.value_or(at.y)};
    }
    return getItemById(newId);
}

void SceneLayer::destroyItemById(std::string_view id) {
    if (const auto item = getItemById(id)) {
        removeItem(pItems, item);
        item->destroy();
    }
}

void SceneLayer::dispatchOnLoadEvent() {
    pDisplayGroup->dispatch("onLoad");
    // Loops over a copy, because a handler that clones or destroys an item changes pItems, which
    // would invalidate the iterators.
    for (const auto& item : std::vector(pItems))
        item->pDisplayGroup->dispatch("onLoad");
}

void SceneLayer::move(double delta, Axis axis, Vec2 offsets) {
    if (!pDeep)
        return;
    (axis == Axis::X ? pRealPosition.x : pRealPosition.y) -= delta * *pDeep;
    // The offsets are added afresh and never stored in pRealPosition, so repeated calls do not
    // pile them up. With a depth of 0.5, a delta of 100 and offsets of (10, 4), pRealPosition.x
    // drops by 50 and the group stands (5, 2) away from pRealPosition.
    pDisplayGroup->position = pRealPosition + offsets * *pDeep;
}

void SceneLayer::pause() {
    for (auto item = pItems.rbegin(); item != pItems.rend(); ++item)
        if (const auto emitter = item->as<EmitterItem>())
            emitter->pause();
}

void SceneLayer::destroy() {
    // The list is emptied first, so nothing that an item sets off while it is destroyed can find
    // its neighbours here. Each call is guarded, so one failure does not keep the others from
    // being destroyed.
    const auto items = std::exchange(pItems, {});
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (*item)
            pApp->engine().log().guard([&] { (*item)->destroy(); });
    pDisplayGroup.discard();
}

} // namespace daybook
