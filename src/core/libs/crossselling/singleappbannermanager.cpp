#include "core/libs/crossselling/singleappbannermanager.hpp"

#include "core/config.hpp"
#include "core/libs/crossselling/applist.hpp"
#include "core/libs/crossselling/moreappspopup.hpp"
#include "core/libs/crossselling/singlebannerpopup.hpp"

namespace daybook {

SingleAppBannerManager::SingleAppBannerManager(App& app) : Owner(app.engine()), pApp(app) {
    const std::string address = fmt::format("{}singleappbanners_{}.xml", app.kept<Marketing>().gMarketingURL,
                                            nameOf(app.gConfig->pPlatform));
    engine().network().get(*this, address, [this](const HttpResponse& answer) { onXMLLoaded(answer); });
}

void SingleAppBannerManager::onXMLLoaded(const HttpResponse& answer) {
    const auto apps = readApps(answer);
    if (apps.empty())
        return;
    const XmlNode chosen = engine().random().pick(apps);
    const std::string image = "appbanner-" + chosen.requireAttribute("id") + ".jpg";
    fetchPicture(*this, chosen.attribute("imagesrc", ""), image, [this, chosen, image](bool isThere) {
        if (isThere)
            showBannerOverlay(image, chosen.attribute("link", ""));
        else
            engine().log().print("Network error - download failed");
    });
}

void SingleAppBannerManager::showBannerOverlay(const std::string& image, const std::string& link) {
    pApp.scenes().showOverlay(kSingleBannerPopup, {.params = SingleBannerParams{image, link}});
}

} // namespace daybook
