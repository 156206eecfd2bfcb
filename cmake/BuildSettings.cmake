# The fixed choices of a build, for example: cmake --preset release -DDAYBOOK_PLATFORM=android -DDAYBOOK_ADS=ON

set(DAYBOOK_PLATFORM "OEM" CACHE STRING "Where the build is distributed: OEM, android, amazon or apple")
option(DAYBOOK_DEBUG_MODE "Keep logging after start-up, and show errors in an alert" OFF)
option(DAYBOOK_ANALYTICS "Hand events to the analytics plug-in" OFF)
option(DAYBOOK_ADS "Show advertising (never on the OEM platform)" OFF)
option(DAYBOOK_CROSS_PROMOTION "Show banners of the maker's other apps" OFF)
set(DAYBOOK_BUNDLE_ID "org.daybook.app" CACHE STRING "The app's identifier in the stores")
set(DAYBOOK_ANDROID_APP_KEY "" CACHE STRING "The ad-mediation key for Android: 48 hexadecimal digits")
set(DAYBOOK_IOS_APP_KEY "" CACHE STRING "The ad-mediation key for iOS: 48 hexadecimal digits")
set(DAYBOOK_DISABLED_AD_NETWORKS "" CACHE STRING "Networks that ad mediation must not use, separated by commas")
set(DAYBOOK_AMAZON_DISABLED_AD_NETWORKS "" CACHE STRING "The same for the amazon platform")
set(DAYBOOK_DEVELOPER_DEVICE_ID "" CACHE STRING "The device on which the splash screens are skipped")
set(DAYBOOK_FILE_ENDPOINT "https://files.daybook.example" CACHE STRING "Where cross-promotion lists are fetched")
set(DAYBOOK_PRIVACY_POLICY "https://daybook.example/privacy-policy" CACHE STRING "The address of the privacy policy")

if(NOT DAYBOOK_PLATFORM MATCHES "^(OEM|android|amazon|apple)$")
    message(FATAL_ERROR "DAYBOOK_PLATFORM must be OEM, android, amazon or apple")
endif()

# Only this one file sees the values, so changing a setting recompiles nothing else.
configure_file("${PROJECT_SOURCE_DIR}/src/core/buildsettings.cpp.in" "${PROJECT_BINARY_DIR}/buildsettings.cpp"
               @ONLY ESCAPE_QUOTES)
target_sources(core PRIVATE "${PROJECT_BINARY_DIR}/buildsettings.cpp")
