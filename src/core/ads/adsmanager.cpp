/*
 * Decides for each request whether an ad is shown and by which source, and holds the caller's
 * callback until that ad is over. `show` asks `chooseSource`; with no source it calls back at
 * once, otherwise it queues the callback and starts the ad. The sources report through the two
 * listeners, which log analytics and, at a closing, restart the gap and empty the queue.
 */
#include "core/ads/adsmanager.hpp"

#include "core/app.hpp"
#include "core/coreinit.hpp"
#include "engine/engine.hpp"

#include <utility>

namespace daybook {

// The sources are started here and not in the base constructor, because a report would need this
// class's listeners and its `pGap`. The gap starts running with its construction, so the first
// interstitial has to wait as well.
AdsManager::AdsManager(App& app, const AdsOptions& options)
    : AdSources(app, {kInterstitial, "rewardedVideo"}), pGap(app.engine(), options.adTimer),
      pCrossPromotionProb(options.crosspromotionProb) {
    engine().log().print("[ADS MANAGER] New");
    startSources(options);
}

void AdsManager::show(const std::string& type, const std::string& placement, Callback callback) {
    const Source source = chooseSource(type);
    if (source == Source::None) {
        if (callback)
            callback();
        return;
    }
    // Queued before the ad starts, because a source may report before its `show` returns:
    // `CrossPromotion` sends `DisplayError` that way, and `answer` must then find this callback.
    pCallbacks.push_back(std::move(callback));
    if (source == Source::CrossPromotion)
        return pCrossPromotion.show(typeOrDefault(type));
    pMediation->show(typeOrDefault(type), placementOrDefault(placement));
}

AdsManager::Source AdsManager::chooseSource(const std::string& asked) {
    if (asked == kInterstitial && !pGap.isOver()) {
        engine().log().print("[ADS MANAGER] - Show() - Time gap not completed. Skipping Ad.");
        return Source::None;
    }
    if (!pEnabled) {
        engine().log().print("[ADS MANAGER] - Show() - Ads Manager is not Enabled. Skipping Ad.");
        return Source::None;
    }
    const std::string type = typeOrDefault(asked);
    // With a probability of 10, a draw of 10 picks the banner and a draw of 11 goes on to
    // mediation; with 0 no draw passes. The draw is made only for an interstitial with a banner
    // ready.
    if (type == kInterstitial && pCrossPromotion.isLoaded() &&
        engine().random().between(1, 100) <= pCrossPromotionProb)
        return Source::CrossPromotion;
    if (!pMediation)
        return crossPromotionIfLoaded();
    if (pMediation->isLoaded(type))
        return Source::Mediation;
    // Logged whenever mediation has nothing loaded, even if a banner then fills the place.
    pApp.analyticsLog("ad_notserved",
                      {{"custom_event", true}, {"ad_type", type}, {"scene", getCurrentSceneName(engine())}});
    return crossPromotionIfLoaded();
}

AdsManager::Source AdsManager::crossPromotionIfLoaded() const {
    return pCrossPromotion.isLoaded() ? Source::CrossPromotion : Source::None;
}

void AdsManager::adListenerMediation(const AdEvent& event) {
    const auto count = [&](const char* name) {
        pApp.analyticsLog(name, {{"custom_event", true},
                                 {"network", event.provider},
                                 {"ad_type", event.type},
                                 {"scene", getCurrentSceneName(engine())}});
    };
    if (event.phase == AdPhase::Displayed || event.phase == AdPhase::PlaybackBegan)
        count("ad_impression_custom");
    else if (event.phase == AdPhase::Clicked)
        count("ad_click_custom");
    // A failure is only logged: the plug-in ends an ad that it could not show by closing it.
    else if (event.isClosing())
        onClosed(event);
}

void AdsManager::adListenerCrosspromotion(const AdEvent& event) {
    const auto count = [&](const char* name) {
        pApp.analyticsLog(name, {{"custom_event", true},
                                 {"network", std::string("crosspromotion")},
                                 {"ad_type", event.type},
                                 {"banner_id", event.bannerId},
                                 {"scene", pApp.scenes().sceneName()}});
    };
    // A banner reports its tap as `Click`, while the mediation listener counts `Clicked`.
    if (event.phase == AdPhase::Displayed)
        count("ad_cp_impression");
    else if (event.phase == AdPhase::Click)
        count("ad_cp_click");
    else if (event.isClosing())
        onClosed(event);
    else if (event.phase == AdPhase::DisplayError)
        answer();
}

// When a source reports a second closing for the same ad, the gap starts afresh, but the queue is
// already empty and no callback runs again.
void AdsManager::onClosed(const AdEvent& event) {
    if (event.type == kInterstitial)
        restartTimer();
    answer();
}

void AdsManager::restartTimer() {
    engine().log().print("[ADS MANAGER] - RestartTimer()\t{}", pGap.pTimeGap.count());
    pGap.restart();
}

// The queue is emptied before the first callback runs. A callback that asks for another ad
// therefore adds to a new queue, and is neither answered in this loop nor able to disturb it.
void AdsManager::answer() {
    for (const Callback& callback : std::exchange(pCallbacks, {}))
        engine().log().guard(callback);
}

} // namespace daybook
