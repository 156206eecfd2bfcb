// The overlay that lists the maker's other apps in two columns; a tap on one opens its store page.
#pragma once

#include "core/appscene.hpp"
#include "core/libs/xmlnode.hpp"

namespace daybook {

class DeviceNavigationButtonsManager;
class MarketingPopup;
class Text;
struct HttpResponse;

inline constexpr const char* kMoreAppsPopup = "core.libs.crossselling.moreappspopup";

/// What the marketing screens keep for the run, through `App::kept`.
struct Marketing {
    /// The popup's list, once it has been fetched.
    std::vector<XmlNode> gMoreAppsXML;
    /// Where the lists of single banners lie, with a slash at the end.
    std::string gMarketingURL;
    /// Told when the popup is closed, if the app puts its back-key handler here.
    DeviceNavigationButtonsManager* gDeviceNavigationButtonsManager = nullptr;
};

class MoreAppsPopup : public AppScene {
public:
    using AppScene::AppScene;

private:
    void create() override;
    /// Requests and downloads end here.
    void willHide() override { cancelTasks(); }

    void close();
    void onGetMoreAppsButton(const HttpResponse& answer);
    void parseXML(const std::vector<XmlNode>& apps);
    Ref<Group> createBanner(Group& list, const XmlNode& listed);
    void loadIcon(const Ref<Group>& entry, const XmlNode& listed);

    Ref<MarketingPopup> pPopup;
    Ref<Text> pLoadingText;
};

} // namespace daybook
