// What the two full ads managers share: the mediation plug-in, cross-promotion, and the gap between ads.
#pragma once

#include "core/ads/adshook.hpp"
#include "core/ads/crosspromotion.hpp"

namespace daybook {

/// A time without ads. The first begins at once, and is as long as those that follow.
class AdGap : private Owner {
public:
    AdGap(Engine& engine, Duration length) : Owner(engine), pTimeGap(length) { restart(); }

    void restart();
    bool isOver() const { return pTimesUp; }

    const Duration pTimeGap;

private:
    bool pTimesUp = false;
};

class AdSources : public AdsHook, protected Owner {
protected:
    AdSources(App& app, std::vector<std::string> supportedAds);

    /// Starts those that the options and this device allow. Not for this class's own constructor: a source
    /// may report at once.
    void startSources(const AdsOptions& options);

    virtual void adListenerMediation(const AdEvent& event) = 0;
    virtual void adListenerCrosspromotion(const AdEvent& event) = 0;

    /// An empty type or placement is an absent one.
    static std::string typeOrDefault(const std::string& type) { return type.empty() ? kInterstitial : type; }
    static std::string placementOrDefault(const std::string& placement) {
        return placement.empty() ? "unknownplacement" : placement;
    }

    App& pApp;
    /// The types of ad that the plug-ins are asked for.
    const std::vector<std::string> pSupportedAds;
    /// Null unless it was started.
    MediationPlugin* pMediation = nullptr;
    CrossPromotion pCrossPromotion;
    /// From the first `Init` of any source.
    bool pEnabled = false;

private:
    void startMediation(const AdsOptions::AppKeys& keys);
    void notice(const AdEvent& event);
};

} // namespace daybook
