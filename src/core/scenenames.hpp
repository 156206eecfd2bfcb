// The names under which the screens are reached. app/catalogue.cpp ties each to its class.
#pragma once

namespace daybook {

inline constexpr const char* kMbtSplashScene = "scenes.mbtsplash";
inline constexpr const char* kLicenseSplashScene = "scenes.licensesplash";
inline constexpr const char* kMainMenuScene = "scenes.mainmenu";
inline constexpr const char* kSubmenuScene = "scenes.submenu";
inline constexpr const char* kAlbumScene = "scenes.album";
inline constexpr const char* kGameCompletedOverlay = "scenes.gamecompleted";
inline constexpr const char* kChooseLanguageOverlay = "core.libs.navigationbuttons.chooselanguage";
inline constexpr const char* kLanguageReloadScene = "core.libs.navigationbuttons.languagereload";

} // namespace daybook
