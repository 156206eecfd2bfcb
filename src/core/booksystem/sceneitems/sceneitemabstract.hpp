// A scene item is what an `item` element of a layout becomes. The layout builder makes most of them; a screen
// or a game makes one from an element of its own data like this:
//
//     pLabel = buildItem<SimpleText>(app(), *pGameGroup, {"label", xml, pResourcePath});
//
// An item lives exactly as long as its display group, so nobody has to keep or destroy it. It is held through
// a `Ref`, which turns false with it, and may be destroyed from inside its own callbacks.
#pragma once

#include "core/booksystem/actiontarget.hpp"
#include "core/booksystem/placement.hpp"
#include "engine/display/shapes.hpp"

namespace daybook {

class App;
class SceneItemAbstract;

struct ItemSource {
    std::string id;
    XmlNode itemXML;
    /// The folder of the item's files, ending in "/".
    std::string resourcePath;
    Directory basePath = Directory::Resource;
    /// The group item that encloses it.
    Ref<SceneItemAbstract> parentItem;
};

class SceneItemAbstract : public Owner,
                          public ActionTarget,
                          public std::enable_shared_from_this<SceneItemAbstract> {
public:
    SceneItemAbstract(App& app, std::string type);

    /// Makes the display group, at the origin of `parent`, and all in it. Leaves nothing behind when it
    /// throws.
    void buildInto(Group& parent, const ItemSource& source);
    /// The orderly end, which a layer gives its items. Removing the display group ends an item too, but runs
    /// no override of this.
    virtual void destroy() { baseClassDestroy(); }

    // For `Ref`.
    void remove() { destroy(); }
    bool isRemoved() const { return hasEnded(); }

    App& app() const { return pApp; }
    /// A file in the item's folder.
    File file(const std::string& name) const { return {pResourcePath + name, pBasePath}; }

    std::string pType;
    XmlNode pItemXML;
    std::string pResourcePath;
    /// The folder given to build it, before its element had its say.
    std::string pGivenResourcePath;
    Directory pBasePath = Directory::Resource;
    Ref<SceneItemAbstract> pParentItem;
    /// How the layout builder placed it.
    Placement pInitialTransformation;

protected:
    /// Fills `pDisplayGroup`. Throws an Error for bad data.
    virtual void build() = 0;
    /// The folder of the item's files: its own "path", the common one, its group's, or the one given.
    virtual std::string chooseResourcePath(const ItemSource& source) const;
    /// Adds the display group: one that anchors its content, unless overridden. Without one there is no item.
    virtual Ref<Group> makeDisplayGroup(Group& parent);
    /// Runs ahead of `build`, for a base class that builds shared parts.
    virtual void beforeBuild() {}

    void baseClassDestroy();
    /// Puts a new, empty display group in the place of the old one, which goes with all in it and all that
    /// listens to it.
    void renewDisplayGroup();

    /// The image that `xml` names, at its "width" and "height", added to `parent`.
    Ref<Image> addImage(Group& parent, const XmlNode& xml) const;

private:
    void baseClassBuild(Group& parent, const ItemSource& source);
    /// The item lives as long as this group is its display group.
    void holdBy(Group& group);

    App& pApp;
};

/// The text of an element's `file` child, else its own, without the blanks around it.
std::string fileNameOf(const XmlNode& xml);

/// `args` follow the app in the item's constructor.
template <class Item, class... Args>
Ref<Item> buildItem(App& app, Group& parent, const ItemSource& source, Args&&... args) {
    auto item = std::make_shared<Item>(app, std::forward<Args>(args)...);
    item->buildInto(parent, source);
    return Ref<Item>(std::move(item));
}

} // namespace daybook
