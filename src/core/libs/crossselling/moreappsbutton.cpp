/*
 * Requests the app list as the button is made, then runs a loop: a picture is fetched and put
 * behind the frame, and two seconds later the next one is fetched. The button stays invisible
 * until its first picture is there, so an empty list leaves nothing on screen. Touches run apart
 * from that loop: a release plays the sound and starts pTimer2, and the end of that delay logs the
 * click and opens the popup.
 */
#include "core/libs/crossselling/moreappsbutton.hpp"

#include "core/appscene.hpp"
#include "core/config.hpp"
#include "core/coreinit.hpp"
#include "core/displayextensions/squash.hpp"
#include "core/libs/crossselling/applist.hpp"
#include "core/libs/crossselling/moreappspopup.hpp"
#include "core/look.hpp"

namespace daybook {
namespace {

constexpr Duration kIconTime = 2000ms;
constexpr Duration kPressDelay = 200ms;
constexpr double kCornerInset = 80;

} // namespace

MoreAppsButton::MoreAppsButton(Engine& engine, App& app) : Group(engine), pApp(app) {
    add<Image>("resource/common/moreappsframe.png", Size{169, 175});
    visible = false;
    setScale(kVanished);
    squashOnPress(*this, {.onPress = [this] { pTimer2.cancel(); }, .onRelease = [this] { release(); }});
    onTouch([this](const Touch& touch) { return onButtonTouch(touch); });
    engine.network().get(*this, app.build().fileEndpoint + kButtonListPath,
                         [this](const HttpResponse& answer) { onGetMoreAppsButton(answer); });
}

// A finger that came down elsewhere and is lifted here counts too.
bool MoreAppsButton::onButtonTouch(const Touch& touch) {
    // pTimer2 is set once release() has taken a lift, so the same lift does not play the sound a
    // second time.
    if (touch.isOver() && !pTimer2)
        release();
    return true;
}

void MoreAppsButton::release() {
    pApp.gSoundManager->playFX("tap");
    pTimer2.replace(after(kPressDelay, [this] { animationEnd(); }));
}

void MoreAppsButton::animationEnd() {
    pApp.analyticsLog("ad_cp_moreappsclick",
                      {{"custom_event", true}, {"scene", getCurrentSceneName(engine())}});
    pApp.scenes().showOverlay(kMoreAppsPopup);
}

void MoreAppsButton::onGetMoreAppsButton(const HttpResponse& answer) {
    if (!hasBody(answer))
        engine().log().print("No internet connexion");
    pBannersXML = readApps(answer);
    if (!pBannersXML.empty())
        loadNextMoreApp();
}

void MoreAppsButton::loadNextMoreApp() {
    // Wraps round: with three apps the index runs 0, 1, 2, 0. The list must not be empty, as the
    // remainder would divide by zero; onGetMoreAppsButton sees to that.
    const XmlNode listed = pBannersXML[pBannerIndex++ % pBannersXML.size()];
    const std::string fileName = listed.requireAttribute("id") + ".png";
    fetchPicture(*this, listed.attribute("imagesrc", ""), fileName, [this, fileName](Fetched fetched) {
        if (fetched == Fetched::There)
            onMoreAppLoaded(fileName);
    });
}

void MoreAppsButton::onMoreAppLoaded(const std::string& fileName) {
    pIcon.discard();
    pIcon = add<Image>(File{fileName, Directory::Temporary}, Size{119, 119});
    pIcon->setMask("resource/common/moreappsmask.png");
    // The frame was added first, so without this the new icon would cover it.
    pIcon->toBack();
    if (!visible) {
        visible = true;
        springBack(*this);
    }
    after(kIconTime, [this] { loadNextMoreApp(); });
}

Ref<MoreAppsButton> newMoreAppsButton(App& app, Group& parent, std::optional<double> x,
                                      std::optional<double> y) {
    if (app.gConfig->pPlatform == Distribution::Oem || !app.gConfig->pCrossPromotionEnabled)
        return nullptr;
    const Screen& screen = app.engine().screen();
    // Each fallback works by itself: on a screen 1200 wide with a correction of 40, a missing x
    // becomes 1080, while a y that was given is used as it is.
    const Vec2 at{x.value_or(screen.width() - app.gWideScreenCorrection - kCornerInset),
                  y.value_or(screen.height() - kCornerInset)};
    return parent.addAt<MoreAppsButton>(at, app);
}

} // namespace daybook
