#include "scenes/mbtsplash.hpp"

#include "core/libs/navigationbuttons/backbutton.hpp"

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
    after(kShowTime, [this] { app().gotoScene("scenes.licensesplash", {.fade = kScreenFade}); });
    if (pLayer.pDisplayGroup)
        after(kHatchTime, [this] { hatch(); });
    playCommonSound("mobbleton.mp3");
}

void MbtSplash::hatch() {
    pLayer.group("dragon1")->visible = false;
    pLayer.group("dragon2")->visible = true;
    playCommonSound("crowd.mp3");
}

} // namespace daybook
