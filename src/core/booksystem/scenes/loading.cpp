/*
 * Once shown, it goes on to the scene type that the passed element names, and to an empty book
 * scene if that type is unknown; without an element it stays where it is.
 */
#include "core/booksystem/scenes/loading.hpp"

#include <algorithm>

namespace daybook {
namespace {

constexpr Duration kFade = 200ms;

} // namespace

void Loading::didShow() {
    if (const XmlNode sceneXML = params<BookSceneParams>().sceneXML)
        after(1ms, [this, sceneXML] { open(sceneXML); });
}

void Loading::open(const XmlNode& sceneXML) {
    const std::string type = sceneXML.attribute("type", "");
    const std::string name = kBookScenePrefix + type;
    const auto known = scenes().definedNames();
    // The type must not lead back to this very scene, or it would keep opening itself.
    if (name != sceneName() && std::find(known.begin(), known.end(), name) != known.end())
        return openAfresh(app(), type, {sceneXML});

    engine().log().error("{} has the unknown type \"{}\"", sceneXML.describe(), type);
    // No way leads back from here, but one does from an empty book scene.
    openAfresh(app(), "bookscene", {});
}

void openAfresh(App& app, const std::string& sceneType, BookSceneParams params) {
    const std::string name = kBookScenePrefix + sceneType;
    // Removed first, so that the scene is created again with the new parameters.
    app.scenes().removeScene(name);
    app.gotoScene(name, {.fade = kFade, .params = std::move(params)}, History::Skip);
}

} // namespace daybook
