// A small frame that cycles through the icons of the maker's other apps, and opens the list of them. It shows
// itself once it has its first icon.
#pragma once

#include "core/libs/xmlnode.hpp"
#include "engine/display/group.hpp"

namespace daybook {

class App;
struct HttpResponse;

class MoreAppsButton : public Group {
public:
    MoreAppsButton(Engine& engine, App& app);

    /// As a press does, but at once.
    void doAction() { animationEnd(); }
    void destroy() { remove(); }

private:
    bool onButtonTouch(const Touch& touch);
    void release();
    void animationEnd();
    void onGetMoreAppsButton(const HttpResponse& answer);
    void loadNextMoreApp();
    void onMoreAppLoaded(const std::string& fileName);

    App& pApp;
    std::vector<XmlNode> pBannersXML;
    std::size_t pBannerIndex = 0;
    /// Set as the button is made; nothing reads it.
    int pBannersIndex = 1;
    Ref<DisplayObject> pIcon;
    /// From a release to the popup.
    Handle pTimer2;
};

/// In the bottom-right corner unless told. False, with nothing fetched, in a build without cross-promotion.
Ref<MoreAppsButton> newMoreAppsButton(App& app, Group& parent, std::optional<double> x = {},
                                      std::optional<double> y = {});

} // namespace daybook
