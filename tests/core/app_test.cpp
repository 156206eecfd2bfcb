/*
 * Runs the real start-up over empty scenes and checks what it decides from the screen, the device,
 * the build settings and the remote configuration. A case fills in `options`, `build` and
 * `plugins` and then calls `launch`, which ends the run before it, so one test can go through a
 * table of cases. Errors that a case provokes must be taken before the next launch or the end of
 * the test. The second fixture swaps the full ads manager for a recorder, and the helper tests at
 * the end need no app.
 */
#include "bareapp.hpp"

#include "core/ads/oemmanager.hpp"
#include "core/coreinit.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "engine/system/program.hpp"

namespace daybook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using StartUp = BareApp;

TEST_F(StartUp, FitsTheContentTheBackButtonAndTheBarsToTheScreen) {
    // Where there are bars, the numbers follow half the width beyond 1334, plus 1: a content width
    // of 1500 gives 166 / 2 + 1 = 84, and 1334 itself gives 1.
    const struct {
        Size pixels;
        Size content;
        double correction;
    } screens[] = {{{2048, 1536}, {1280, 960}, 0},
                   {{1920, 1080}, {1334, 750}, 1},
                   {{1334, 750}, {1334, 750}, 1},
                   {{1080, 2160}, {1500, 750}, 84},
                   {{1700, 1000}, {1275, 753}, 0}};
    for (const auto& [pixels, content, correction] : screens) {
        SCOPED_TRACE(pixels.width);
        options.screenPixels = pixels;
        launch();
        EXPECT_EQ(engine->screen().content, content);
        EXPECT_EQ(app->gWideScreenCorrection, correction);
        // The button keeps 60 from the inner edge of the bar, not of the screen: 1500 - 84 - 60 =
        // 1356.
        EXPECT_EQ(app->gBackButton->pDisplayGroup->position, Vec2(content.width - correction - 60, 60));
        // Without a correction the bars must not exist at all, so their bounds are read only after
        // this check.
        ASSERT_EQ(static_cast<bool>(app->gRect1), correction > 0);
        if (correction > 0) {
            EXPECT_EQ(app->gRect1->contentBounds(), (Bounds{0, 0, correction, 750}));
            EXPECT_EQ(app->gRect2->contentBounds(),
                      (Bounds{content.width - correction, 0, content.width, 750}));
        }
    }
}

TEST_F(StartUp, SkipsTheSplashOnlyOnTheDevelopersDevice) {
    // Two empty ids are equal as well, but must not pass for the developer's device.
    const std::array<const char*, 3> cases[] = {
        {"", "", "scenes.mbtsplash"}, {"ab", "cd", "scenes.mbtsplash"}, {"ab", "ab", "scenes.mainmenu"}};
    for (const auto& [setting, device, scene] : cases) {
        build.developerDeviceId = setting;
        options.device.id = device;
        launch();
        app->start();
        engine->advance(400ms);
        EXPECT_EQ(getCurrentSceneName(*engine), scene);
    }
}

TEST_F(StartUp, GoesOnWithAWayBackWhenEveryResourceIsMissing) {
    options.directories.resources = {sandbox.root + "/nowhere"};
    launch();
    // Has to come before the fixture's `quit`, which fails on errors still in the log.
    const auto errors = engine->log().takeErrors();
    for (const char* file : {"strings.lan", "tap.mp3", "backbutton.png"})
        EXPECT_THAT(errors, Contains(HasSubstr(file)));
    EXPECT_TRUE(app->gBackButton->pDisplayGroup);
}

TEST_F(StartUp, LogsAndAlertsAfterwardsOnlyInDebugMode) {
    options.directories.resources.push_back(findResources()); // for the alert's font
    for (const bool debug : {false, true}) {
        build.debugMode = debug;
        launch();
        // Holds in both modes: the lines of the start-up are printed even without debug mode. Only
        // what comes afterwards depends on it.
        EXPECT_THAT(printed, Contains("INIT ADS SYSTEM"));
        const std::size_t objects = engine->stage().children().size();
        // Throws on each of its three runs, so three recorded errors also prove that an exception
        // does not stop the timer.
        app->every(
            0ms, [] { throw Error("broken"); }, 3);
        engine->advance(1s);

        EXPECT_EQ(printed.back() == "broken", debug);
        // `debug` counts as 0 or 1 here: three errors put up a single alert.
        EXPECT_EQ(engine->stage().children().size(), objects + debug);
        EXPECT_THAT(engine->log().takeErrors(), ElementsAre("broken", "broken", "broken"));
    }
}

TEST_F(StartUp, ASceneChangeKeepsTheFrameOnTopAndDropsWhatWasLeftForIt) {
    // Twice as wide as high, like the 1080 by 2160 case above, so both bars exist.
    options.screenPixels = {2000, 1000};
    launch();
    // Lies above the frame and is never removed, so the frame comes out last only if the scene
    // change raises it again.
    engine->stage().add<Group>();
    const auto passing = engine->stage().add<Group>();
    app->removeAtSceneChange(passing);
    app->gotoScene("scenes.album", {}, History::Skip);

    const auto& all = engine->stage().children();
    EXPECT_TRUE(all.end()[-3] == app->gBackButton->pDisplayGroup && all.end()[-2] == app->gRect1 &&
                all.end()[-1] == app->gRect2);
    // The handle turns empty once its object is removed from the stage.
    EXPECT_FALSE(passing);
    EXPECT_TRUE(app->gBackButton->pHistory.empty());
}

TEST_F(StartUp, WhatIsKeptLastsForTheRunAndOutlivesTheScenes) {
    struct Tally {
        int count = 0;
    };
    struct Counting : AppScene {
        using AppScene::AppScene;
        // Runs while the app is being taken down. Had the kept object gone before the scenes, the
        // count would no longer be 1.
        void destroy() override { EXPECT_EQ(app().kept<Tally>().count, 1); }
    };
    for (int run = 0; run < 2; ++run) {
        launch();
        app->define<Counting>("counting");
        enter("counting");
        // Still 1 in the second run, as each app starts with a fresh object.
        EXPECT_EQ(++app->kept<Tally>().count, 1);
    }
}

TEST_F(StartUp, AnalyticsHearsEventsOnlyWhenEnabled) {
    struct Recorder : Analytics {
        void init() override { calls.push_back("init"); }
        void logEvent(const std::string& name, const AnalyticsParams& params) override {
            calls.push_back(name + tostring(params));
        }
        std::vector<std::string> calls;
    };
    const auto recorder = std::make_shared<Recorder>();
    plugins.analytics = recorder;
    // The recorder sees both runs, so its single "init" shows that the disabled run did not even
    // start it.
    for (const bool enabled : {false, true}) {
        build.analyticsEnabled = enabled;
        launch();
        app->analyticsLog("game_start", {{"game_id", "clock"}, {"custom_event", true}});
    }
    // The parameters come out sorted by name, not in the order they were given.
    EXPECT_THAT(recorder->calls, ElementsAre("init", R"(game_start{custom_event=true,game_id="clock"})"));
}

// Holds back the remote answer, so a test decides when it comes, and notes which options the full
// manager would get.
class AdsChoice : public BareApp {
protected:
    struct Remote : RemoteConfig {
        void fetch(std::function<void(Answer)> onAnswer) override { answer = std::move(onAnswer); }
        // Cross-promotion is on whatever the test sets; the other switches follow `adsEnabled`.
        bool getBoolean(const std::string& key) const override { return key == "cp_enabled" || adsEnabled; }
        double getNumber(const std::string& key) const override { return key == "ad_timer" ? 45 : 30; }

        std::function<void(Answer)> answer;
        bool adsEnabled = true;
    };

    AdsChoice() {
        plugins.remoteConfig = remote;
        // Takes the place of the full manager's factory. `chosen` changes only when this runs, so
        // a value set beforehand shows that the app took the other manager.
        plugins.newAdsManager = [this](App& made, const AdsOptions& given) {
            chosen = fmt::format("full {} {} {} {}", given.adTimer.count(), given.crosspromotionProb,
                                 given.crosspromotion, *given.mediation->androidKey);
            return std::make_unique<OemManager>(made.engine().log());
        };
        build.androidAppKey = "key";
    }

    std::shared_ptr<Remote> remote = std::make_shared<Remote>();
    std::string chosen;
};

TEST_F(AdsChoice, FollowsThePlatformTheSettingsAndTheRemoteAnswer) {
    using enum Distribution;
    enum Reply { NotAsked, On, Off, Failure };
    // Without an answer, or after a failed one, the options are 120 s, 10 and no cross-promotion.
    // A good answer brings 45 s, seen as 45000 ms, and 30. The last case shows that a build
    // without ads wins over a remote yes.
    const struct {
        Distribution platform;
        bool onDevice;
        bool adsEnabled;
        Reply reply;
        const char* manager;
    } cases[] = {
        {Oem, true, true, NotAsked, "null"},
        {Apple, true, true, NotAsked, "full 120000 10 false key"},
        {Android, false, true, NotAsked, "full 120000 10 false key"},
        {Android, true, true, On, "full 45000 30 true key"},
        {Amazon, true, true, Failure, "full 120000 10 false key"},
        {Android, true, true, Off, "null"},
        {Android, true, false, On, "null"},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(&given - cases);
        build.platform = given.platform;
        build.adsEnabled = given.adsEnabled;
        options.device.hasAccelerometer = given.onDevice;
        remote->adsEnabled = given.reply != Off;
        // The function from the round before would otherwise pass for a new question.
        remote->answer = nullptr;
        chosen = "null";
        launch();

        ASSERT_EQ(remote->answer != nullptr, given.reply != NotAsked);
        if (remote->answer) {
            // While the answer is out there is no manager yet, not even a null one.
            EXPECT_FALSE(app->gAdsManager);
            remote->answer({.isError = given.reply == Failure});
        }
        EXPECT_EQ(chosen, given.manager);
        int calls = 0;
        app->gAdsManager->show("interstitial", "startgame", [&] { ++calls; });
        // The callback may be left out, and both managers must cope with that.
        app->gAdsManager->show("interstitial", "startgame");
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(AdsChoice, AnAnswerAfterTheAppsEndIsIgnored) {
    build = {.platform = Distribution::Android, .adsEnabled = true};
    options.device.hasAccelerometer = true;
    launch();
    quit();
    // The stored function outlives the app it was made for, so it has to notice that the app is
    // gone. An empty `chosen` shows that no manager was made.
    remote->answer({});
    EXPECT_EQ(chosen, "");
}

TEST(Helpers, ColoursTakeSixOrEightDigits) {
    EXPECT_EQ(hex2rgb("#ed2138"), Color::hex(0xed2138));
    // The last two digits are the opacity: 80 is 128, hence 128 / 255.
    EXPECT_EQ(hex2rgb("ED213880"), Color::hex(0xed2138, 128 / 255.0));
    EXPECT_EQ(hex2rgb(), kTransparent);
    // "-1234567" has the right length of eight, so only a check of each character turns it down.
    // An empty text is an error, unlike a missing argument.
    for (const char* wrong : {"", "#fff", "#ed2138f", "#ed21zz", "-1234567"})
        EXPECT_THROW(hex2rgb(wrong), Error) << wrong;
}

TEST(Helpers, AnEdgeIsOutsideForAPointButCountsForAnOverlap) {
    Engine engine({});
    // Positions are centres, so this one spans 0 to 100 and the next 100 to 200, and they share
    // the edge at 100.
    const auto left = engine.stage().addAt<Rect>({50, 50}, Size{100, 100});
    const auto right = engine.stage().addAt<Rect>({150, 50}, Size{100, 100});
    EXPECT_FALSE(isPointInside({0, 50}, left));
    EXPECT_TRUE(isPointInside({1, 50}, left));
    EXPECT_TRUE(objectsOverlap(left, right));
    right->remove();
    EXPECT_FALSE(objectsOverlap(left, right));
    EXPECT_FALSE(objectsOverlap(nullptr, left));
}

} // namespace
} // namespace daybook
