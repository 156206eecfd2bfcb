/*
 * Shows ads without making the caller wait for their end. `show` sends main menu requests to
 * cross-promotion and others to the plug-ins, with a separate gap for each of the two. The
 * listeners restart the matching gap when an ad closes, and the children's network is asked to
 * load again at the same moment.
 */
#include "core/ads/adsmanager_mediation.hpp"

#include "core/app.hpp"
#include "core/plugins.hpp"
#include "engine/engine.hpp"

namespace daybook {
namespace {

// These fixed lengths are used here in place of `adTimer` from the options.
constexpr Duration kTimeGap = 120s;
constexpr Duration kTimeGapCrossProm = 120ms;

} // namespace

AdsManagerMediation::AdsManagerMediation(App& app, const AdsOptions& options)
    : AdSources(app, {kInterstitial}), pGap(app.engine(), kTimeGap),
      pGapCrossProm(app.engine(), kTimeGapCrossProm) {
    if (options.kidsNetwork) {
        pKidsNetwork = app.plugins().kidsNetwork.get();
        // Listening comes before `init`, so that an `Init` reported from within that call is not
        // lost.
        listen(pKidsNetwork->events, [this](const AdEvent& event) { adListenerKidsNetwork(event); });
        pKidsNetwork->init(*options.kidsNetwork);
    }
    startSources(options);
}

void AdsManagerMediation::show(const std::string& type, const std::string& placement, Callback callback) {
    pCallback = callback;
    const bool isMainMenu = placement == "mainmenu";
    // Only interstitials are held back by a gap; other types need just `pEnabled`.
    const bool isAllowed =
        pEnabled && (type != kInterstitial || (isMainMenu ? pGapCrossProm : pGap).isOver());
    if (isAllowed && isMainMenu) {
        if (pCrossPromotion.isLoaded())
            pCrossPromotion.show();
        return;
    }
    if (isAllowed)
        showFromPlugins(typeOrDefault(type), placementOrDefault(placement));
    // Reached after a plug-in has been asked, and also when the request was refused. A main menu
    // request inside its gap thus calls back at once.
    if (callback)
        callback();
}

void AdsManagerMediation::showFromPlugins(const std::string& type, const std::string& placement) {
    if (pKidsNetwork && pKidsNetwork->isLoaded(type))
        return pKidsNetwork->show(type);
    // The network had nothing ready, so it is told to load for a later request, while mediation
    // gets its chance at this one.
    if (pKidsNetwork)
        pKidsNetwork->load(type);
    if (pMediation && pMediation->isLoaded(type))
        pMediation->show(type, placement);
}

void AdsManagerMediation::adListenerKidsNetwork(const AdEvent& event) {
    engine().log().print("[ADS MANAGER] - Kids network\t{}", tostring(event));
    // This source does not pass through `notice`, so it has to set `pEnabled` and write its log
    // line itself.
    if (event.phase == AdPhase::Init) {
        pEnabled = true;
        loadKidsNetworkAdUnits();
    } else if (event.isClosing() && event.type == kInterstitial) {
        restartTimer();
    }
}

void AdsManagerMediation::adListenerMediation(const AdEvent& event) {
    if (event.isClosing() && event.type == kInterstitial)
        restartTimer();
}

void AdsManagerMediation::adListenerCrosspromotion(const AdEvent& event) {
    // The type is not tested, because `show` above asks for the banner without giving one.
    if (event.isClosing())
        restartTimerCrossProm();
}

void AdsManagerMediation::loadKidsNetworkAdUnits() {
    // The null test matters: a closing from mediation also comes through here, even if the
    // children's network was never started.
    for (const std::string& type : pSupportedAds)
        if (pKidsNetwork && !pKidsNetwork->isLoaded(type))
            pKidsNetwork->load(type);
}

void AdsManagerMediation::restartTimer() {
    loadKidsNetworkAdUnits();
    pGap.restart();
}

} // namespace daybook
