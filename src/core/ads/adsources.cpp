/*
 * Starts the ad sources that options, device and store allow, and passes their events on to the
 * derived manager. Each event goes through `notice` first, so the manager already counts as
 * enabled when its listener sees the `Init`. `AdGap` keeps the time between ads with a single
 * delayed task.
 */
#include "core/ads/adsources.hpp"

#include "core/app.hpp"
#include "core/config.hpp"
#include "core/libs/tablehelper.hpp"
#include "core/plugins.hpp"
#include "engine/engine.hpp"

namespace daybook {
namespace {

// On iOS the store plays no part, while on Android it selects the key. Any other pairing, such as
// Android with `Oem`, yields none.
std::optional<std::string> chooseKey(const AdsOptions::AppKeys& keys, Platform device, Distribution store) {
    if (device == Platform::Ios)
        return keys.iosKey;
    if (device == Platform::Android && store == Distribution::Android)
        return keys.androidKey;
    if (device == Platform::Android && store == Distribution::Amazon)
        return keys.amazonKey;
    return std::nullopt;
}

} // namespace

void AdGap::restart() {
    // Without this, the task of an earlier restart would end the new gap too soon: with 120 s
    // restarted after 100 s, the gap would be over 20 s later.
    cancelTasks();
    pTimesUp = false;
    after(pTimeGap, [this] { pTimesUp = true; });
}

AdSources::AdSources(App& app, std::vector<std::string> supportedAds)
    : Owner(app.engine()), pApp(app), pSupportedAds(std::move(supportedAds)), pCrossPromotion(app) {}

void AdSources::startSources(const AdsOptions& options) {
    if (options.mediation)
        startMediation(*options.mediation);
    if (options.crosspromotion)
        pCrossPromotion.init([this](const AdEvent& event) {
            notice(event);
            adListenerCrosspromotion(event);
        });
}

void AdSources::startMediation(const AdsOptions::AppKeys& keys) {
    const Platform device = engine().device().platform;
    const Distribution store = pApp.gConfig->pPlatform;
    const auto key = chooseKey(keys, device, store);
    // `pMediation` stays null here, which the managers read as having no plug-in.
    if (!key || key->empty())
        return;
    // Borrowed: the plug-in belongs to the app's `Plugins`.
    pMediation = pApp.plugins().mediation.get();
    listen(pMediation->events, [this](const AdEvent& event) {
        notice(event);
        adListenerMediation(event);
    });
    const bool isAmazon = device == Platform::Android && store == Distribution::Amazon;
    const std::string& disabled =
        isAmazon ? pApp.build().amazonDisabledAdNetworks : pApp.build().disabledAdNetworks;
    pMediation->init(
        {.appKey = *key,
         .supportedAdTypes = pSupportedAds,
         .disableNetworks = disabled.empty() ? std::vector<std::string>{} : explode(disabled, ",")});
}

void AdSources::notice(const AdEvent& event) {
    engine().log().print("[ADS MANAGER] - Event\t{}", tostring(event));
    // No event sets this back, so one `Init` is enough for the rest of the run.
    pEnabled |= event.phase == AdPhase::Init;
}

} // namespace daybook
