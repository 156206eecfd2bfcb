// The analytics plug-in, which as shipped drops every event. Log events with `App::analyticsLog`.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace daybook {

/// Written as `{{"game_id", id}, {"custom_event", true}}`.
struct AnalyticsParam {
    std::string name;
    std::variant<std::string, bool> value;

    bool operator==(const AnalyticsParam&) const = default;
};
using AnalyticsParams = std::vector<AnalyticsParam>;

/// For log lines.
std::string tostring(const AnalyticsParams& params);

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void init() {}
    virtual void logEvent(const std::string& /*name*/, const AnalyticsParams&) {}
};

} // namespace daybook
