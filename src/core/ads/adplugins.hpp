// The two ad plug-ins, and the events that they and cross-promotion report. No vendor stands behind them: as
// shipped they never have an ad. A store build, or a test, overrides them in `Plugins`.
#pragma once

#include "engine/base/signal.hpp"

#include <map>
#include <string>

namespace daybook {

inline constexpr const char* kInterstitial = "interstitial";

enum class AdPhase {
    Init,
    Loaded,
    Displayed,
    PlaybackBegan,
    Clicked,
    Click,
    Hidden,
    Closed,
    PlaybackEnded,
    Failed,
    DisplayError
};

struct AdEvent {
    AdPhase phase = AdPhase::Init;
    std::string type;
    std::string provider;
    std::string bannerId;
    std::string name;
    std::string response;
    bool isError = false;

    /// A source may report several of these for one ad.
    bool isClosing() const {
        return phase == AdPhase::Hidden || phase == AdPhase::Closed || phase == AdPhase::PlaybackEnded;
    }
};

/// For log lines.
std::string tostring(const AdEvent& event);

class MediationPlugin {
public:
    struct Settings {
        std::string appKey;
        bool testMode = false;
        std::vector<std::string> supportedAdTypes;
        bool childDirectedTreatment = true;
        std::vector<std::string> disableNetworks;
    };

    virtual ~MediationPlugin() = default;

    virtual void init(const Settings&) {}
    virtual bool isLoaded(const std::string& /*type*/) const { return false; }
    virtual void show(const std::string& /*type*/, const std::string& /*placement*/) {}

    Signal<AdEvent> events;
};

/// A network whose ads are made for children.
class KidsNetworkPlugin {
public:
    using Settings = std::map<std::string, std::string>;

    virtual ~KidsNetworkPlugin() = default;

    virtual void init(const Settings&) {}
    virtual bool isLoaded(const std::string& /*type*/) const { return false; }
    virtual void load(const std::string& /*type*/) {}
    virtual void show(const std::string& /*type*/) {}

    Signal<AdEvent> events;
};

} // namespace daybook
