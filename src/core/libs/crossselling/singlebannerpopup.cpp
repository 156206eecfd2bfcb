/*
 * Shows a banner that is already in the temporary directory and opens its link on a tap. Without a
 * usable picture the scene marks itself in create() and hides itself half a second after it has
 * been shown.
 */
#include "core/libs/crossselling/singlebannerpopup.hpp"

#include "core/libs/crossselling/applist.hpp"
#include "core/libs/crossselling/marketingpopup.hpp"
#include "engine/system/links.hpp"

namespace daybook {

void SingleBannerPopup::create() {
    const auto popup = view().add<MarketingPopup>(app(), [this] {
        reportEnd();
        scenes().hideOverlay();
    });
    if (!popup->isWhole())
        return;

    const auto given = params<SingleBannerParams>();
    // With no picture named there is nothing to play, so the end is reported at once; the later
    // hiding does not report it again.
    if (!given.url)
        reportEnd();
    pMustClose = !given.url || !isCached(engine(), *given.url);
    if (!pMustClose)
        popup->addBanner(*given.url)->onTap([this, link = given.link] { engine().links().open(link); });
}

void SingleBannerPopup::didShow() {
    if (pMustClose)
        after(500ms, [this] { scenes().hideOverlay(); });
}

void SingleBannerPopup::reportEnd() const {
    if (const auto callback = params<SingleBannerParams>().callback)
        callback({AdPhase::PlaybackEnded});
}

} // namespace daybook
