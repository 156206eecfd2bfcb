/*
 * Fetches the list of apps, keeps the banners that fit this store, and makes their pictures
 * available one after another. Progress and results go to a single listener: `Init` once the list
 * has arrived, `Loaded` for each picture, then the outcome of `show`. A banner is ready when its
 * picture is cached and it has not yet been shown.
 */
#include "core/ads/crosspromotion.hpp"

#include "core/app.hpp"
#include "core/config.hpp"
#include "core/libs/crossselling/applist.hpp"
#include "core/libs/tablehelper.hpp"
#include "engine/engine.hpp"

#include <algorithm>

namespace daybook {

CrossPromotion::CrossPromotion(App& app) : Owner(app.engine()), pApp(app), pPopup(app) {}

void CrossPromotion::init(Listener listener) {
    // Kept even when cross-promotion is off, so that `show` can still report `DisplayError` to it.
    pListener = std::move(listener);
    if (pApp.gConfig->pCrossPromotionEnabled)
        tryToLoad();
}

void CrossPromotion::tryToLoad() {
    cancelTasks();
    engine().network().get(*this, pApp.build().fileEndpoint + kPopupListPath,
                           [this](const HttpResponse& answer) { onList(answer); });
}

void CrossPromotion::onList(const HttpResponse& answer) {
    // An answer without a body ends here, before `Init`, so a failed fetch does not enable the
    // manager.
    if (!hasBody(answer))
        return;
    pListener({AdPhase::Init});
    std::vector<Banner> offered;
    // An app is offered only with a link for this store, an active banner and a bundle id, and
    // never if it is this app itself. Its id also names the cached picture: id 7 gives "banner7"
    // and "banner7.jpg".
    for (const XmlNode& listed : readApps(answer)) {
        const auto link = storeLink(listed, pApp.gConfig->pPlatform);
        const XmlNode banner = listed.child("banner");
        if (link && isActive(banner) && listed.child("appbundleid") && !isThisApp(listed, pApp))
            offered.push_back({"banner" + listed.requireAttribute("id"), banner.text(), *link});
    }
    pBanners = unsortTable(engine().random(), offered);
    downloadFrom(0);
}

// Cached pictures are marked in the loop, and the first missing one is fetched, after which the
// walk resumes behind it. With only the second of three missing, the first is ready at once and
// the third after the download. A failed download ends the walk.
void CrossPromotion::downloadFrom(std::size_t index) {
    for (; index < pBanners.size() && isCached(engine(), pBanners[index].fileName()); ++index)
        markLoaded(pBanners[index]);
    if (index == pBanners.size())
        return;
    fetchPicture(*this, pBanners[index].url, pBanners[index].fileName(), [this, index](Fetched fetched) {
        if (fetched != Fetched::There)
            return engine().log().print("[Cross Promotion] - Failed to Download Banner");
        markLoaded(pBanners[index]);
        downloadFrom(index + 1);
    });
}

void CrossPromotion::markLoaded(Banner& banner) {
    banner.loaded = true;
    pListener({.phase = AdPhase::Loaded, .bannerId = banner.id});
}

bool CrossPromotion::isLoaded() const {
    return std::any_of(pBanners.begin(), pBanners.end(), std::mem_fn(&Banner::isReady));
}

void CrossPromotion::show(const std::string& type) {
    const auto banner = std::find_if(pBanners.begin(), pBanners.end(), std::mem_fn(&Banner::isReady));
    // With no banner ready the listener still hears of it, which lets `AdsManager` answer its
    // waiting request.
    if (banner == pBanners.end())
        return pListener({AdPhase::DisplayError, type});
    // Set before the popup is tried, so a banner whose popup fails is not picked again.
    banner->shown = true;
    // A popup that could not be built has said so already; counting it as seen would count an impression that
    // nobody had.
    if (pPopup.show(banner->id, banner->fileName(), banner->link, type, pListener))
        pListener({.phase = AdPhase::Displayed, .type = type, .bannerId = banner->id});
}

} // namespace daybook
