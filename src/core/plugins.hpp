// The outside services that the app can call on. No vendor stands behind them: as shipped, analytics drops
// every event and the remote configuration answers with its error flag. A test, or a store build, overrides
// them.
#pragma once

#include "core/ads/adplugins.hpp"
#include "core/ads/adshook.hpp"
#include "core/analytics.hpp"

#include <memory>

namespace daybook {

class App;

class RemoteConfig {
public:
    struct Answer {
        bool isError = false;
    };

    virtual ~RemoteConfig() = default;

    virtual void init() {}
    /// Answers once, now or later, on the app's thread.
    virtual void fetch(std::function<void(Answer)> onAnswer) { onAnswer({.isError = true}); }
    virtual bool getBoolean(const std::string& /*key*/) const { return false; }
    virtual double getNumber(const std::string& /*key*/) const { return 0; }
};

struct Plugins {
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<RemoteConfig> remoteConfig = std::make_shared<RemoteConfig>();
    std::shared_ptr<MediationPlugin> mediation = std::make_shared<MediationPlugin>();
    std::shared_ptr<KidsNetworkPlugin> kidsNetwork = std::make_shared<KidsNetworkPlugin>();
    /// For a build that shows ads and wants another manager than `AdsManager`.
    std::function<std::unique_ptr<AdsHook>(App&, const AdsOptions&)> newAdsManager;
};

} // namespace daybook
