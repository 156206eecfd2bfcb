/*
 * Names the platform and splits locale names into language and country.
 */
#include "engine/system/device.hpp"

namespace daybook {

std::string_view Device::platformName() const {
    switch (platform) {
    case Platform::Android: return "Android";
    case Platform::Ios: return "iOS";
    case Platform::Desktop: break;
    }
    return "Desktop";
}

void Device::setLocale(std::string_view locale) {
    // Encoding and variant go first: "de_AT.UTF-8@euro" leaves "de" and "AT", while a bare "de"
    // leaves the country empty.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const auto split = locale.find_first_of("_-");
    uiLanguage = localeLanguage = locale.substr(0, split);
    localeCountry = split == locale.npos ? "" : locale.substr(split + 1);
}

} // namespace daybook
