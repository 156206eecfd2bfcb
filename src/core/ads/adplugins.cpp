/*
 * Formats an ad event as one tab-separated line for the log.
 */
#include "core/ads/adplugins.hpp"

#include <fmt/core.h>

#include <array>

namespace daybook {

std::string tostring(const AdEvent& event) {
    // Indexed by `AdPhase`, so both orders must match: `Hidden` is 6 and finds "hidden". A phase
    // without an entry makes `at` throw.
    constexpr std::array kPhases{"init",   "loaded", "displayed",     "playbackBegan", "clicked",     "click",
                                 "hidden", "closed", "playbackEnded", "failed",        "displayerror"};
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}", event.isError, event.name,
                       kPhases.at(static_cast<std::size_t>(event.phase)), event.provider, event.response,
                       event.type, event.bannerId);
}

} // namespace daybook
