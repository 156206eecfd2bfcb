// The empty scene on the way to a scene of a book. Passing through it frees the scene that was left before
// the next is built, and lets one book scene follow another.
#pragma once

#include "core/appscene.hpp"
#include "core/booksystem/bookmanager.hpp"

namespace daybook {

class Loading : public AppScene {
public:
    using AppScene::AppScene;

private:
    void willShow() override { scenes().removeHidden(); }
    void didShow() override;
    void willHide() override { cancelTasks(); }

    void open(const XmlNode& sceneXML);
};

/// Fades to a new scene of that type, outside the back button's history.
void openAfresh(App& app, const std::string& sceneType, BookSceneParams params);

} // namespace daybook
