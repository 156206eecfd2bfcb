/*
 * create builds the scene; once it is shown, each frame runs onEnterFrame, which either counts a
 * swipe's frames or carries the layers along pPageMove. changePage is where such a move starts,
 * after a swipe or on a call from outside, and finishPageMove ends it. pScroll holds the distance
 * scrolled so far, and a frame's step is the difference from it.
 */
#include "core/booksystem/scenes/bookscene.hpp"

#include "core/booksystem/bookmanager.hpp"
#include "core/commonresources.hpp"
#include "core/config.hpp"
#include "engine/input/input.hpp"

#include <utility>

namespace daybook {

void BookScene::create() {
    const XmlNode sceneXML = params<BookSceneParams>().sceneXML;
    pId = sceneXML.attribute("id", "");
    // Added even without an element, which gives the empty scene that Loading falls back on for an
    // unknown type.
    pDisplayGroup = view().add<Group>();
    if (!sceneXML)
        return;

    buildScene(sceneXML);
    pActionsManager.addSequences(sceneXML.child("sequences"));
    pActionsManager.enableActions();

    // The events come last, when the items, sequences and actions that may answer them exist:
    // first the scene, then its current page, if there is one, then the layers in order.
    pDisplayGroup->dispatch("enterScene");
    if (const Page* page = pPagesManager.currentPage())
        pPagesManager.dispatchEnterEvent(*page);
    for (SceneLayer& layer : pLayers)
        layer.dispatchOnLoadEvent();
}

void BookScene::buildScene(const XmlNode& sceneXML) {
    // The scene itself becomes a target under its own id, so it can carry an action string just as
    // an item does.
    const auto self = std::make_shared<ActionTarget>();
    self->pId = pId;
    self->pDisplayGroup = pDisplayGroup;
    pActionsManager.addItem(self);
    if (const auto actions = sceneXML.attribute("actions"))
        pActionsManager.addActions(*self, *actions);

    pPagesManager.build(requiredPart(sceneXML, "pages"), pActionsManager);
    // Comes before the layers, since an item such as the speech button already speaks while it is
    // built.
    preload(sceneXML.child("preloading"));
    for (const XmlNode& layerXML : requiredPart(sceneXML, "layers").children("layer"))
        buildLayer(layerXML);

    pTiltEnabled = sceneXML.number("accelerometer") == 1;
    pPadding = sceneXML.number("padding", 0);
    // The group starts shifted to the left and up by part of the padding: with a padding of 40 it
    // stands at (-20, -10).
    pDisplayGroup->position = {-pPadding / 2, -pPadding / 4};
}

/// A missing part is recorded as an error; the scene is built without it.
XmlNode BookScene::requiredPart(const XmlNode& sceneXML, std::string_view name) {
    XmlNode part;
    engine().log().guard([&] { part = sceneXML.requireChild(name); });
    return part;
}

void BookScene::preload(const XmlNode& preloadingXML) {
    const BookManager& book = *app().gBookManager;
    const auto load = [&](const char* element, const std::string& commonFolder,
                          const std::string& subfolder) {
        for (const XmlNode& xml : preloadingXML.children(element)) {
            const bool isCommon = xml.number("iscommonresource") == 1;
            // Guarded one by one, so a sound that cannot be loaded does not hold up the rest.
            engine().log().guard([&] {
                const std::string folder = (isCommon ? commonFolder : book.pResourcesPath) + subfolder;
                sounds().preload(xml.attribute("id", ""), folder + xml.text());
            });
        }
    };
    load("sound", kCommonResources, "");
    // With the language "es", a common "hello.mp3" is read from "resource/speech/es/hello.mp3",
    // and any other from "speech/es/hello.mp3" below the book's own folder.
    load("speech", "resource/", "speech/" + app().gConfig->getLanguage() + "/");
}

void BookScene::buildLayer(const XmlNode& layerXML) {
    const BookManager& book = *app().gBookManager;
    const auto group = pLayers.emplace_back(app()).build(*pDisplayGroup, layerXML, pId, book.pResourcesPath,
                                                         book.pBasePath, &pActionsManager);
    // A text layer is built even when text is off, and merely hidden.
    if (layerXML.number("istext") == 1)
        group->visible = app().gConfig->getTextOn();
}

// A tilt is only remembered here; moveScene applies it to the layers on a later frame.
void BookScene::willShow() {
    scenes().removeHidden();
    if (pTiltEnabled)
        listen(engine().input().tilted,
               [this](const Tilt& tilt) { pTiltOffsets = tiltOffsets(tilt.gravity, pPadding); });
}

void BookScene::didShow() {
    onFrame([this] { onEnterFrame(); });
}

void BookScene::willHide() {
    cancelTasks();
    pActionsManager.disableActions();
    // The layers were built with a pointer to the actions manager, so they have to go before it
    // does. Tasks and actions are stopped earlier still, to keep them off items that are being
    // destroyed.
    for (; !pLayers.empty(); pLayers.pop_back())
        pLayers.back().destroy();
    pActionsManager.destroy();
    pPagesManager.destroy();
    pDisplayGroup->remove();
}

void BookScene::onEnterFrame() {
    if (pSwipe) {
        pSwipe->countFrame();
        return;
    }
    // scrollAt gives a position, not a step: at 300 with pScroll at 260 the layers move by 40.
    // Without a page move the step is 0, but the call is still needed to apply the tilt.
    moveScene(pPageMove ? pPageMove->scrollAt(engine().now()) - pScroll : 0);
    if (pPageMove && pPageMove->isOver(engine().now()))
        finishPageMove();
}

void BookScene::moveScene(double delta) {
    // Takes the full delta, while each layer moves by its share. Scrolling that bypassed this
    // method would leave pScroll behind and make the next page move jump.
    pScroll += delta;
    for (SceneLayer& layer : pLayers)
        layer.move(delta, SceneLayer::Axis::X, pTiltOffsets);
}

void BookScene::finishPageMove() {
    // Swiping is on only after a move backwards: games leave touches unconsumed, which must not turn pages.
    if (!pPageMove->isForward())
        pSwipeListener.replace(
            listen(pDisplayGroup->touched, [this](const Touch& touch) { onSwipe(touch); }));
    pPageMove.reset();
    pActionsManager.enableTouchActions();
}

void BookScene::onSwipe(const Touch& touch) {
    if (touch.began()) {
        pDisplayGroup->takeFocus(touch);
        pSwipe.emplace(touch.position.x);
    } else if (pSwipe && pDisplayGroup->hasFocus(touch)) {
        pSwipe->moveTo(touch.position.x);
        if (!touch.isOver())
            return;
        pDisplayGroup->releaseFocus();
        // exchange clears pSwipe even when there is no page speed, so that frames move the layers
        // again. With crossScenes false, a swipe beyond the first or last page stays in the scene.
        if (const auto speed = std::exchange(pSwipe, std::nullopt)->pageSpeed())
            changePage(*speed, false);
    }
}

void BookScene::changePage(double speed, bool crossScenes) {
    // Has to be read first, because nextPage and previousPage already switch the current page. A
    // distance of 0 from them means that there is no page on that side.
    const Page* from = pPagesManager.currentPage();
    const double distance = speed > 0 ? pPagesManager.nextPage() : pPagesManager.previousPage();
    if (distance == 0) {
        pPageMove.reset();
        if (crossScenes)
            crossToScene(speed);
        return;
    }
    const Page& to = *pPagesManager.currentPage();
    pPagesManager.dispatchLeaveEvent(*from);
    pPagesManager.dispatchEnterEvent(to);
    pPageMove = PageMove{from->leftbound, to.leftbound, speed, engine().now()};
    // The listener comes back only when a backward move finishes. pSwipe has to go too, or
    // onEnterFrame would keep counting its frames and never advance the move.
    pSwipeListener.cancel();
    pSwipe.reset();
}

void BookScene::crossToScene(double speed) {
    BookManager& book = *app().gBookManager;
    // A true result from the book counts as staying, and a speed of 0 never crosses. Otherwise
    // tasks and actions stop at once, without waiting for willHide.
    const bool stays = speed == 0 || (speed > 0 ? book.gotoNextScene() : book.gotoPreviousScene());
    if (stays)
        return;
    cancelTasks();
    pActionsManager.disableActions();
}

} // namespace daybook
