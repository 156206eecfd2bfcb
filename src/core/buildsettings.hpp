// The fixed choices of a build. The program takes them from CMake (cmake/BuildSettings.cmake); a test writes
// down those that it wants different.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace daybook {

/// Where the build is distributed, as opposed to the device that it runs on.
enum class Distribution { Oem, Android, Amazon, Apple };

/// As data files and settings spell it.
constexpr std::string_view nameOf(Distribution platform) {
    return std::array{"OEM", "android", "amazon", "apple"}[static_cast<int>(platform)];
}

struct BuildSettings {
    Distribution platform = Distribution::Oem;
    bool debugMode = false;
    bool analyticsEnabled = false;
    bool adsEnabled = false;
    bool crossPromotionEnabled = false;
    std::string bundleId;
    std::string androidAppKey;
    std::string iosAppKey;
    /// What the mediation plug-in must not use, separated by commas.
    std::string disabledAdNetworks;
    std::string amazonDisabledAdNetworks;
    std::string developerDeviceId;
    /// Scheme and host, without a slash at the end.
    std::string fileEndpoint;
    std::string privacyPolicyAddress;

    /// What CMake was told.
    static BuildSettings configured();
};

} // namespace daybook
