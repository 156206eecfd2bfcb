// The layout builder: turns a `layer` element into a group of scene items on the design canvas, centred on
// the screen, and finds them again by id.
//
//     SceneLayer layer(app());
//     layer.buildFromFile(view(), "resource/mainmenu/mainmenu.xml", "resource/mainmenu/");
//     layer.item<ElasticButtonItem>("album")->setCallback([this] { openAlbum(); });
//     layer.group("logo")->to({.alpha = 1});
//
// The items live with the display group, not with this object, which may be dropped once they are wired. An
// item that cannot be built is recorded as an error and left out.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

namespace daybook {

class ActionsManager;

class SceneLayer {
public:
    enum class Axis { X, Y };

    explicit SceneLayer(App& app) : pApp(&app) {}

    /// Adds the layer's group to `parent`. `sceneId` is a label for error messages. Action strings are only
    /// read with an actions manager, which has to outlast the layer.
    Ref<Group> build(Group& parent, const XmlNode& layerXML, std::string sceneId, std::string resourcePath,
                     Directory basePath = Directory::Resource, ActionsManager* actionsManager = nullptr);
    /// A file that cannot be read is recorded as an error, and gives an empty layer.
    Ref<Group> buildFromFile(Group& parent, const std::string& fileName, std::string resourcePath,
                             std::string sceneId = "currentlayer");

    /// The first item with that id, also inside groups; false when there is none.
    Ref<SceneItemAbstract> getItemById(std::string_view id) const;
    /// An item that has to be there and of that kind. Throws an Error that names the file and the id.
    template <class Item = SceneItemAbstract>
    Ref<Item> item(std::string_view id) const {
        const Ref<Item> found = getItemById(id).template as<Item>();
        if (!found)
            throwMissing(id);
        return found;
    }
    /// The display group of an item that has to be there.
    Ref<Group> group(std::string_view id) const { return item(id)->pDisplayGroup; }
    /// The same as another kind of group: `group<SpineObject>("cat")`.
    template <class Kind>
    Ref<Kind> group(std::string_view id) const {
        const Ref<Kind> found = group(id).template as<Kind>();
        if (!found)
            throwMissing(id);
        return found;
    }
    Ref<Group> getDisplayGroup() const { return pDisplayGroup; }

    /// Builds a second item from the element of the first, where that stands unless told.
    Ref<SceneItemAbstract> clone(std::string_view id, const std::string& newId, std::optional<double> x = {},
                                 std::optional<double> y = {});
    void destroyItemById(std::string_view id);

    void dispatchOnLoadEvent();
    /// Scrolls by `delta` and shifts by the tilt's `offsets`, both times the layer's depth.
    void move(double delta, Axis axis, Vec2 offsets);
    /// Pauses the particle emitters.
    void pause();
    /// Destroys the items, the last first, and removes the group.
    void destroy();

    Ref<Group> pDisplayGroup;
    std::string pId;
    std::string pSceneId;
    /// In the order of the document, a group before its children.
    std::vector<Ref<SceneItemAbstract>> pItems;

private:
    Ref<SceneItemAbstract> parseItem(const XmlNode& itemXML, Group& parent,
                                     const Ref<SceneItemAbstract>& parentItem = nullptr);
    bool isInLanguage(const XmlNode& itemXML) const;
    void bindActions(const Ref<SceneItemAbstract>& item);
    [[noreturn]] void throwMissing(std::string_view id) const;

    App* pApp;
    XmlNode pItemXML;
    ActionsManager* pActionsManager = nullptr;
    std::string pResourcesPath;
    Directory pResourcesBasePath = Directory::Resource;
    /// A layer without depth never moves.
    std::optional<double> pDeep;
    /// Without the tilt's offsets.
    Vec2 pRealPosition;
};

} // namespace daybook
