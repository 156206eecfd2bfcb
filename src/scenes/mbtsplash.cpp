/*
 * Shows a dragon that hatches after 1.5 s and moves on to the title screen after 3.5 s, both
 * counted from didShow().
 */
#include "scenes/mbtsplash.hpp"

#include "core/commonresources.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "core/scenenames.hpp"

namespace daybook {
namespace {

constexpr Duration kHatchTime = 1500ms;
constexpr Duration kShowTime = 3500ms;

} // namespace

void MbtSplash::build() {
    app().gBackButton->hide();
    buildLayout("resource/splash/", "mbtsplash.xml");
}

void MbtSplash::didShow() {
    // Does not depend on the layout, unlike the hatching, so the app gets past this screen without
    // its pictures.
    after(kShowTime, [this] { app().gotoScene(kLicenseSplashScene, {.fade = kScreenFade}); });
    if (pLayer.pDisplayGroup)
        after(kHatchTime, [this] { hatch(); });
    audio().play(commonSound("mobbleton.mp3"));
}

void MbtSplash::hatch() {
    pLayer.group("dragon1")->visible = false;
    pLayer.group("dragon2")->visible = true;
    audio().play(commonSound("crowd.mp3"));
}

} // namespace daybook
