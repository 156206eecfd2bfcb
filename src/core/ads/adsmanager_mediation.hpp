// The alternative ads manager, which no build chooses by itself. It asks a network for children before the
// mediation plug-in, keeps cross-promotion for the main menu, and does not wait for an ad to close.
#pragma once

#include "core/ads/adsources.hpp"

namespace daybook {

class AdsManagerMediation : public AdSources {
public:
    AdsManagerMediation(App& app, const AdsOptions& options);

    /// A request of the main menu that passes the gap never calls back.
    void show(const std::string& type, const std::string& placement, Callback callback = {}) override;

private:
    void showFromPlugins(const std::string& type, const std::string& placement);
    void adListenerKidsNetwork(const AdEvent& event);
    void adListenerMediation(const AdEvent& event) override;
    void adListenerCrosspromotion(const AdEvent& event) override;
    void loadKidsNetworkAdUnits();
    void restartTimer();
    void restartTimerCrossProm() { pGapCrossProm.restart(); }

    /// The callback of the latest request. It is answered from `show` alone, never when an ad closes.
    Callback pCallback;
    AdGap pGap;
    AdGap pGapCrossProm;
    /// Null unless it was started.
    KidsNetworkPlugin* pKidsNetwork = nullptr;
};

} // namespace daybook
