/*
 * Runs a chain in which each answer starts the next step: the list is requested on construction,
 * one app is picked from it, its picture is fetched, and the overlay is shown. An empty list or a
 * picture that does not arrive ends the chain with no overlay.
 */
#include "core/libs/crossselling/singleappbannermanager.hpp"

#include "core/config.hpp"
#include "core/libs/crossselling/applist.hpp"
#include "core/libs/crossselling/moreappspopup.hpp"
#include "core/libs/crossselling/singlebannerpopup.hpp"

namespace daybook {
namespace {

// Used both to store the picture and to name it to the popup, so both calls must give the same
// name for the same app.
std::string imageOf(const XmlNode& listed) {
    return "appbanner-" + listed.requireAttribute("id") + ".jpg";
}

} // namespace

SingleAppBannerManager::SingleAppBannerManager(App& app) : Owner(app.engine()), pApp(app) {
    // gMarketingURL is read here, once, so it has to be set before the manager is made.
    const std::string address = fmt::format("{}singleappbanners_{}.xml", app.kept<Marketing>().gMarketingURL,
                                            nameOf(app.gConfig->pPlatform));
    engine().network().get(*this, address, [this](const HttpResponse& answer) { onXMLLoaded(answer); });
}

void SingleAppBannerManager::onXMLLoaded(const HttpResponse& answer) {
    const auto apps = readApps(answer);
    if (apps.empty())
        return;
    const XmlNode chosen = engine().random().pick(apps);
    // The node is captured by value, as the list it was picked from is local and gone when the
    // picture arrives.
    fetchPicture(*this, chosen.attribute("imagesrc", ""), imageOf(chosen),
                 [this, chosen](Fetched fetched) { onImageLoaded(fetched, chosen); });
}

void SingleAppBannerManager::onImageLoaded(Fetched fetched, const XmlNode& listed) {
    if (fetched == Fetched::There)
        showBannerOverlay(imageOf(listed), listed.attribute("link", ""));
    // An answer that brought no picture ends in silence.
    else if (fetched == Fetched::Failed)
        engine().log().print("Network error - download failed");
}

void SingleAppBannerManager::showBannerOverlay(const std::string& image, const std::string& link) {
    pApp.scenes().showOverlay(kSingleBannerPopup, {.params = SingleBannerParams{image, link}});
}

} // namespace daybook
