/*
 * Puts a popup on the stage, hidden behind an activity indicator, and reveals it after a short
 * delay. Only one exists at a time, since `show` begins by hiding the last. Closing it hides it
 * and then reports the end.
 */
#include "core/libs/crossselling/crosspromotionbanner.hpp"

#include "core/app.hpp"
#include "core/libs/crossselling/applist.hpp"
#include "core/libs/crossselling/marketingpopup.hpp"
#include "engine/engine.hpp"
#include "engine/system/links.hpp"
#include "engine/widgets/activityindicator.hpp"

namespace daybook {
namespace {

constexpr Duration kRevealDelay = 500ms;

} // namespace

bool CrossPromotionBanner::show(const std::string& bannerId, const std::string& fileName,
                                const std::string& link, const std::string& type, const Listener& listener) {
    hide();
    Engine& engine = pApp.engine();
    const auto popup = engine.stage().add<MarketingPopup>(pApp, [this, listener, type] {
        hide();
        listener({AdPhase::PlaybackEnded, type});
    });
    pPopup = popup;
    popup->visible = false;

    Ref<DisplayObject> banner;
    if (popup->isWhole() && isCached(engine, fileName))
        engine.log().guard([&] { banner = popup->addBanner(fileName); });
    if (!banner) {
        hide();
        listener({AdPhase::DisplayError, type});
        return false;
    }

    // A tap reports and opens the link, but leaves the popup up.
    banner->onTap([&engine, listener, type, bannerId, link] {
        listener({.phase = AdPhase::Click, .type = type, .bannerId = bannerId});
        engine.links().open(link);
    });
    pActivityIndicator = engine.stage().add<ActivityIndicator>();
    popup->after(kRevealDelay, [this] {
        pPopup->visible = true;
        pActivityIndicator.discard();
    });
    return true;
}

void CrossPromotionBanner::hide() {
    pPopup.discard();
    pActivityIndicator.discard();
}

} // namespace daybook
