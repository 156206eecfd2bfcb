// What screens call before a game starts, whichever ads manager stands behind it.
#pragma once

#include "engine/base/duration.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace daybook {

class AdsHook {
public:
    virtual ~AdsHook() = default;

    /// Runs `callback`, if there is one, exactly once: at once when nothing is shown, else when the ad is
    /// over.
    virtual void show(const std::string& type, const std::string& placement,
                      std::function<void()> callback = {}) = 0;
};

/// What start-up tells the full ads manager.
struct AdsOptions {
    struct AppKeys {
        std::optional<std::string> androidKey;
        std::optional<std::string> iosKey;
        std::optional<std::string> amazonKey;
    };

    /// The least gap between two interstitials.
    Duration adTimer = 60ms;
    /// Per cent.
    double crosspromotionProb = 0;
    bool crosspromotion = false;
    std::optional<AppKeys> mediation;
    /// Only the alternative manager reads it.
    std::optional<std::map<std::string, std::string>> kidsNetwork;
};

} // namespace daybook
