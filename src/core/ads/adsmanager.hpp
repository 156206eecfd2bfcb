// The ads manager of a store build. Once the gap has passed, a request gets an ad of the mediation plug-in or
// a banner of another of the maker's apps, and its callback waits until that is closed.
#pragma once

#include "core/ads/adsources.hpp"

namespace daybook {

class AdsManager : public AdSources {
public:
    AdsManager(App& app, const AdsOptions& options);

    void show(const std::string& type, const std::string& placement, Callback callback = {}) override;

private:
    enum class Source { None, Mediation, CrossPromotion };

    Source chooseSource(const std::string& asked);
    Source crossPromotionIfLoaded() const;
    void adListenerMediation(const AdEvent& event) override;
    void adListenerCrosspromotion(const AdEvent& event) override;
    void onClosed(const AdEvent& event);
    void restartTimer();
    void answer();

    AdGap pGap;
    double pCrossPromotionProb;
    /// Those of the requests whose ad is not over. Each is answered once, at the first closing that its
    /// source reports: a source may report several for one ad, and a game must not be entered twice.
    std::vector<Callback> pCallbacks;
};

} // namespace daybook
