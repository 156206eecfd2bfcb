// What the app may know of the machine that it runs on, and the few things that it may ask of it.
#pragma once

#include <string>
#include <string_view>

namespace daybook {

enum class Platform { Desktop, Android, Ios };

struct Device {
    Platform platform = Platform::Desktop;
    bool hasAccelerometer = false;
    std::string id;
    std::string uiLanguage = "en";
    std::string localeLanguage = "en";
    std::string localeCountry = "US";

    // Wishes of the app, which the window carries out.
    bool keepAwake = false;
    bool statusBarHidden = false;
    int accelerometerRate = 10; ///< readings a second

    /// Games offer a slider in place of tilting here.
    bool isSimulator() const { return !hasAccelerometer; }
    std::string_view platformName() const;

    /// Takes the languages and the country from a name such as "es_ES.UTF-8".
    void setLocale(std::string_view locale);
};

} // namespace daybook
