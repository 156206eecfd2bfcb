/*
 * Builds the app's shared services in order of dependence, takes them down again, and handles the
 * calls that screens make on it. Settings come first because analytics, ads, language and sound
 * read them; the scene catalogue comes last. The ads manager is made either at once from defaults
 * or later, when the remote settings answer. `gotoScene` changes the screen while keeping the back
 * button and side bars in front, and `analyticsLog` sends events only while analytics is both
 * started and enabled.
 */
#include "core/app.hpp"

#include "core/ads/adsmanager.hpp"
#include "core/ads/oemmanager.hpp"
#include "core/booksystem/bookmanager.hpp"
#include "core/commonresources.hpp"
#include "core/config.hpp"
#include "core/libs/localize.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "core/libs/navigationbuttons/devicenavigationbuttonsmanager.hpp"
#include "core/plugins.hpp"
#include "core/scenenames.hpp"
#include "core/soundmanager.hpp"
#include "core/usersmanagement/progressmanager.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "engine/widgets/alert.hpp"

#include <cmath>
#include <utility>

namespace daybook {
namespace {

constexpr double kWideRatio = 1.7;
constexpr double kWideContentHeight = 750;
constexpr double kNarrowContentWidth = 1280;
constexpr double kBackButtonInset = 60;
constexpr Duration kDefaultAdTimer = 120s;
constexpr double kDefaultCrossPromotionProb = 10;

// Several ids may share a file: "gamecompleted" and "gameok" both load `kGameOkSound`.
constexpr std::pair<const char*, const char*> kStartUpSounds[] = {
    {"ingame1", "resource/common/music/jazz.mp3"},
    {"maintheme", "resource/common/music/happy.mp3"},
    {"endgame", "resource/common/music/party3.mp3"},
    {"splash", "resource/common/music/splash.mp3"},
    {"gamecompleted", kGameOkSound},
    {"gameok", kGameOkSound},
    {"gamewrong", kGameWrongSound},
    {"tap", kTapSound},
};

} // namespace

// Sorting the sides first gives the same landscape size however the device is held. 1024 by 768
// has a ratio of 1.33 and becomes 1280 by 960; 1920 by 1080 has 1.78 and becomes 1334 by 750, the
// width being rounded up from 1333.3. Both sides must be above zero, since each is used as a
// divisor.
Size contentSizeFor(Size screenPixels) {
    const double longSide = std::max(screenPixels.width, screenPixels.height);
    const double shortSide = std::min(screenPixels.width, screenPixels.height);
    const double ratio = longSide / shortSide;
    // Multiplying first keeps a whole result, such as 960 at 4:3, from being rounded up to 961.
    return {ratio < kWideRatio ? kNarrowContentWidth : std::ceil(kWideContentHeight * longSide / shortSide),
            ratio > kWideRatio ? kWideContentHeight : std::ceil(kNarrowContentWidth * shortSide / longSide)};
}

App::App(Engine& engine, const Catalogue& catalogue, BuildSettings build)
    : App(engine, catalogue, std::move(build), Plugins{}) {}

// `gAppBundleId` reads `build` before `pBuild` moves from it. Members are initialised in the order
// of their declaration, so it has to stay declared ahead of `pBuild`.
App::App(Engine& engine, const Catalogue& catalogue, BuildSettings build, Plugins plugins)
    : Owner(engine), gAppBundleId(build.bundleId), pBuild(std::move(build)),
      pPlugins(std::make_unique<Plugins>(std::move(plugins))) {
    prepareEngine();
    pBackKey = std::make_unique<DeviceNavigationButtonsManager>(*this);
    gConfig = std::make_unique<Config>(engine, pBuild);
    gConfig->init();
    startAnalytics();
    fetchRemoteConfig();
    _ = std::make_unique<Localizer>(engine, *gConfig);
    _->init();
    startSound();
    gProgressManager = std::make_unique<ProgressManager>(*this);
    gProgressManager->load();
    // Placed after the services have loaded, so the log is not yet silenced while they start.
    if (gConfig->pDebugMode)
        alertOnErrors();
    else
        silenceLog();
    addFrame();
    gBookManager = std::make_unique<BookManager>(*this);
    if (catalogue)
        catalogue(*this);
}

App::~App() {
    // Scenes lean on all the rest until their very end.
    scenes().removeAll();
    engine().collect();
    end();
    // The ads manager goes while the plug-ins it points to still exist.
    gAdsManager.reset();
    while (!pKept.empty()) {
        // Moved out and popped before it is destroyed at the end of the pass, so `findKept` no
        // longer finds an object that is being destroyed. The newest goes first, as later ones may
        // use earlier ones.
        const Kept latest = std::move(pKept.back());
        pKept.pop_back();
    }
    gRect1.discard();
    gRect2.discard();
    engine().collect();
}

void App::start() {
    // The test for an empty setting keeps a device with an empty id from passing as the
    // developer's, which would skip the splash screens.
    const bool isDevelopers =
        !pBuild.developerDeviceId.empty() && pBuild.developerDeviceId == engine().device().id;
    gotoScene(isDevelopers ? kMainMenuScene : kMbtSplashScene, {.fade = kScreenFade});
}

void App::prepareEngine() {
    engine().setContentSize(contentSizeFor(engine().screen().pixels));
    // At 16:9 the canvas falls short of the screen by a unit's rounding, which would show as a dark line at
    // each side.
    engine().setFilledWidth(kDesignCanvas.width);
    Device& device = engine().device();
    device.keepAwake = true;
    device.statusBarHidden = true;
    device.accelerometerRate = kFramesPerSecond;
    // Whoever made the engine seeded it, a real run from the clock; the first draws of near seeds are
    // skipped.
    engine().random().real();
    engine().random().real();
}

void App::startAnalytics() {
    // Remembers whether the plug-in was started. If the setting is switched on later,
    // `analyticsLog` still sends nothing to a plug-in that was never initialised.
    pAnalyticsLoaded = gConfig->pAnalyticsEnabled;
    if (pAnalyticsLoaded)
        pPlugins->analytics->init();
}

void App::fetchRemoteConfig() {
    const auto useDefaults = [this] {
        engine().log().print("[REMOTE CONFIG] - Using the defaults");
        startAds(kDefaultAdTimer, kDefaultCrossPromotionProb);
    };
    const Distribution platform = gConfig->pPlatform;
    // In these cases the ads manager exists when this returns. Otherwise `gAdsManager` stays null
    // until the fetch answers.
    if (engine().device().isSimulator() || platform == Distribution::Oem || platform == Distribution::Apple)
        return useDefaults();

    RemoteConfig& remote = *pPlugins->remoteConfig;
    remote.init();
    // The answer may come after the app has ended, when `this` and `remote` are gone. `running` is
    // tested before either is touched.
    remote.fetch([this, &remote, useDefaults, running = atEnd({})](RemoteConfig::Answer answer) {
        if (!running)
            return;
        if (answer.isError)
            return useDefaults();
        // The remote value can switch ads off but not on against the local setting, whereas
        // cross-promotion below simply takes the remote value.
        gConfig->pAdsEnabled = gConfig->pAdsEnabled && remote.getBoolean("ads_enabled");
        gConfig->pCrossPromotionEnabled = remote.getBoolean("cp_enabled");
        const double adSeconds = remote.getNumber("ad_timer");
        const double probability = remote.getNumber("cp_prob");
        engine().log().print("[REMOTE CONFIG] - ads_enabled\t{}\tcp_enabled\t{}\tad_timer\t{}\tcp_prob\t{}",
                             gConfig->pAdsEnabled, gConfig->pCrossPromotionEnabled, adSeconds, probability);
        // The remote number counts seconds: 90 makes a gap of 90 s.
        startAds(adSeconds * 1s, probability);
    });
}

void App::startAds(Duration adTimer, double crosspromotionProb) {
    Log& log = engine().log();
    log.print("INIT ADS SYSTEM");
    if (gConfig->pPlatform == Distribution::Oem || !gConfig->pAdsEnabled) {
        log.print("ADS WILL NOT BE ENABLED\t{}\t{}", nameOf(gConfig->pPlatform), gConfig->pAdsEnabled);
        // A manager is made even without ads, so a screen's `show` still runs its callback.
        gAdsManager = std::make_unique<OemManager>(log);
        return;
    }
    const AdsOptions::AppKeys keys{.androidKey = pBuild.androidAppKey, .iosKey = pBuild.iosAppKey};
    // Filled by position, so the order of the fields in `AdsOptions` matters here.
    const AdsOptions options{adTimer, crosspromotionProb, gConfig->pCrossPromotionEnabled, keys};
    gAdsManager = pPlugins->newAdsManager ? pPlugins->newAdsManager(*this, options)
                                          : std::make_unique<AdsManager>(*this, options);
}

void App::startSound() {
    gSoundManager = std::make_unique<SoundManager>(engine(), *gConfig);
    gSoundManager->init();
    for (const auto& [id, file] : kStartUpSounds)
        gSoundManager->preload(id, file, true);
}

void App::alertOnErrors() {
    // One at a time, and a frame later, so that neither a repeating error nor a failing alert piles up.
    engine().log().onError = [this](const std::string& reason) {
        // `exchange` returns the old value: the first error finds false and goes on, and later
        // ones are dropped until the alert is answered.
        if (std::exchange(pIsAlerting, true))
            return;
        after(0ms, [this, reason] {
            showAlert(*this, {"Runtime error", reason, {"OK"}}, [this](std::size_t) { pIsAlerting = false; });
        });
    };
    // The log belongs to the engine, which outlives the app, so the handler that holds `this` must
    // be removed.
    atEnd([&log = engine().log()] { log.onError = nullptr; });
}

void App::silenceLog() {
    oldPrint = engine().log().output;
    engine().log().silenced = true;
}

/// What frames every scene: the back button and, on a wide screen, the side bars.
void App::addFrame() {
    const Size content = engine().screen().content;
    // Half of the width beyond the design canvas, and zero when there is none: 100 units too many
    // leave 50 on each side.
    gWideScreenCorrection = std::max(0.0, (content.width - kDesignCanvas.width) / 2);
    gBackButton = std::make_unique<BackButton>(
        *this, Vec2{content.width - gWideScreenCorrection - kBackButtonInset, kBackButtonInset});
    if (gWideScreenCorrection == 0)
        return;
    // Bars are placed by their centres. With a content of 1400 by 750 and bars 50 wide, these are
    // (25, 375) and (1375, 375).
    const Size bar{gWideScreenCorrection, content.height};
    gRect1 = engine().stage().addAt<Rect>(bar.center(), bar, kBlack);
    gRect2 = engine().stage().addAt<Rect>(content.asVector() - bar.center(), bar, kBlack);
}

SceneManager& App::scenes() const {
    return engine().scenes();
}

void App::gotoScene(const std::string& name, SceneChange change, History history) {
    for (; !pUntilSceneChange.empty(); pUntilSceneChange.pop_back())
        pUntilSceneChange.back().discard();

    // A change that the scene manager turns down leaves no history entry. `change` is moved only
    // here, after its last other use.
    if (scenes().gotoScene(name, change) && history == History::Record)
        gBackButton->addHistory(name, std::move(change));
    // The new scene could otherwise cover the frame. The bars are empty on a narrow screen, hence
    // the test.
    for (const Ref<DisplayObject>& object : {gBackButton->pDisplayGroup, gRect1, gRect2})
        if (object)
            object->toFront();
}

void App::analyticsLog(const std::string& eventName, const AnalyticsParams& params) {
    Log& log = engine().log();
    log.print("[ANALYTICS LOG] - Try to register event\t{}\t{}", eventName, tostring(params));
    if (pAnalyticsLoaded && gConfig->pAnalyticsEnabled)
        log.guard([&] { pPlugins->analytics->logEvent(eventName, params); });
    else
        log.print("[ANALYTICS LOG] - Not initialized");
}

// Compares the `type_info` objects rather than their addresses, which may differ for one type. The
// result is null if nothing of that type is kept.
void* App::findKept(const std::type_info& type) const {
    for (const Kept& kept : pKept)
        if (*kept.type == type)
            return kept.object.get();
    return nullptr;
}

} // namespace daybook
