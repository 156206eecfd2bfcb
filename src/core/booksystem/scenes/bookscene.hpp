// The screen of one `scene` of a book file: its layers, pages, sounds, sequences and actions. While it is
// shown it moves the layers, by their depth, for the tilt of the device and from page to page.
#pragma once

#include "core/appscene.hpp"
#include "core/booksystem/actionsmanager.hpp"
#include "core/booksystem/pagemotion.hpp"
#include "core/booksystem/pagesmanager.hpp"
#include "core/booksystem/scenelayer.hpp"

namespace daybook {

class BookScene : public AppScene {
public:
    explicit BookScene(App& app) : AppScene(app), pActionsManager(app, this) {}

    /// Glides to the next page for a `speed` above 0, in pixels a second, else to the previous. Beyond the
    /// first and the last page lies the book's neighbouring scene, if `crossScenes`.
    void changePage(double speed, bool crossScenes);
    void moveScene(double delta);
    ActionsManager& getActionsManager() { return pActionsManager; }

    std::string pId;
    Ref<Group> pDisplayGroup;

private:
    void create() override;
    void willShow() override;
    void didShow() override;
    void willHide() override;

    void buildScene(const XmlNode& sceneXML);
    void preload(const XmlNode& preloadingXML);
    void buildLayer(const XmlNode& layerXML);
    XmlNode requiredPart(const XmlNode& sceneXML, std::string_view name);

    void onEnterFrame();
    void finishPageMove();
    void onSwipe(const Touch& touch);
    void crossToScene(double speed);

    ActionsManager pActionsManager;
    PagesManager pPagesManager;
    std::vector<SceneLayer> pLayers;

    double pScroll = 0;
    std::optional<Swipe> pSwipe;
    std::optional<PageMove> pPageMove;
    Handle pSwipeListener;

    bool pTiltEnabled = false;
    /// How far tilting moves a layer of depth 1, from end to end.
    double pPadding = 0;
    Vec2 pTiltOffsets;
};

} // namespace daybook
