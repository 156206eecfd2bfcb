/*
 * Plays whole runs of the app against the ads manager and reads the outcome from its surroundings:
 * what the mediation plug-in was told to show, which analytics events came, which links were
 * opened and how often the server was asked. Settings go in first, then the app starts, the
 * transfers finish and the gap passes. After that `request` asks for an ad and `report` plays the
 * plug-in's side of it. The number of callbacks run so far tells an ad that is still on from a
 * request that has been answered.
 */
#include "storebuild.hpp"

#include "core/ads/adsmanager_mediation.hpp"
#include "engine/system/network.hpp"

namespace daybook {
namespace {

using namespace testing;
using Manner = WebServer::Reply::Manner;

class Ads : public StoreBuild {
protected:
    /// Starts the app with these apps on offer, and lets the first gap pass.
    void startWith(const std::string& apps, const std::vector<std::string>& pictures = {}) {
        // The list has to be on the server before the restart that asks for it. The pictures
        // follow the restart, because `servePictures` reads them through the engine, and precede
        // `settle`, which lets the downloads finish.
        serveList(apps);
        restart();
        for (const auto& id : pictures)
            servePictures(id);
        settle();
        wait(kGap);
    }
    void request(const std::string& placement = "startgame") {
        app().gAdsManager->show(kInterstitial, placement, [this] { ++answers; });
    }
    void report(AdPhase phase, const std::string& type = kInterstitial) {
        mediation->events.emit({phase, type});
    }

    // Counts over the whole test, restarts included, so the loops that compare it with a fixed
    // number set it back to 0 first.
    int answers = 0;
};

TEST_F(Ads, TheDefaultBuildOpensNoConnection) {
    options.build = BuildSettings::configured();
    // The line above replaced the fixture's whole build, endpoint included. Without the test
    // server put back here, the count of 0 requests below would prove nothing.
    options.build.fileEndpoint = server.url();
    launch();
    EXPECT_FALSE(engine().network().isBusy());
    openBook("day");
    settle();
    EXPECT_EQ(server.requestsFor(kList), 0);
    EXPECT_FALSE(mediation->settings);
}

TEST_F(Ads, ThePluginGetsItsKeyOnlyOnItsOwnStoreAndTheKeyIsNeverLogged) {
    startWith("");
    ASSERT_TRUE(mediation->settings);
    EXPECT_EQ(mediation->settings->appKey, kKey);
    EXPECT_TRUE(mediation->settings->childDirectedTreatment);
    EXPECT_THAT(mediation->settings->disableNetworks, ElementsAre("loud", "pushy"));
    request();
    // The manager's own line must be there too, since an empty log would also pass the check for
    // the key.
    EXPECT_THAT(logLines, AllOf(Contains("[ADS MANAGER] New"), Each(Not(HasSubstr(kKey)))));

    // The double outlives the restart and would still hold the settings of the first run. The
    // build has a key for Android alone, so under Amazon `init` must not be called.
    mediation->settings.reset();
    options.build.platform = Distribution::Amazon;
    restart();
    EXPECT_FALSE(mediation->settings);
}

TEST_F(Ads, AnAdWaitsForInitAndTheGapAndItsRequestIsAnsweredOnce) {
    app();
    settle();
    wait(kGap);
    // Init has not been reported yet, so this request is answered without an ad, and the Init that
    // follows must not answer it a second time.
    request();
    report(AdPhase::Init);
    EXPECT_EQ(answers, 1);

    request();
    report(AdPhase::Displayed);
    // The failure of another type of ad leaves the interstitial waiting. The two phases after it,
    // PlaybackEnded and Closed, then give one answer between them.
    report(AdPhase::Failed, "rewardedVideo");
    EXPECT_EQ(answers, 1);
    report(AdPhase::PlaybackEnded);
    report(AdPhase::Closed);
    EXPECT_EQ(answers, 2);

    // At 9.9 s of the 10 s gap a request is answered at once, without an ad. After the last 100 ms
    // the next one is shown.
    wait(kGap - 100ms);
    request();
    EXPECT_EQ(answers, 3);
    wait(100ms);
    request();
    // A failure is no end: only the closing is.
    report(AdPhase::Failed);
    EXPECT_EQ(answers, 3);
    report(AdPhase::Hidden);
    EXPECT_EQ(answers, 4);
    EXPECT_THAT(mediation->shown, ElementsAre("interstitial startgame", "interstitial startgame"));
    EXPECT_THAT(analytics->events, ElementsAre("ad_impression_custom"));
}

TEST_F(Ads, BannersTakeTheirShareOfTheInterstitials) {
    std::string apps;
    // With a share of 100 all 60 requests must end in a banner, so the list holds as many entries
    // as there are requests.
    for (int copy = 0; copy < 60; ++copy)
        apps += listed("fox");
    // A quarter of 60 is 15, and the bounds 8 and 22 leave room for chance around it. Shares of 0
    // and 100 must come out exactly.
    for (const auto& [share, least, most] : {std::tuple{0, 0, 0}, {25, 8, 22}, {100, 60, 60}}) {
        remote->share = share;
        startWith(apps, {"fox"});
        mediation->shown.clear();
        for (int requests = 0; requests < 60; ++requests)
            request();
        EXPECT_THAT(60 - std::ssize(mediation->shown), AllOf(Ge(least), Le(most))) << share;
    }
}

TEST_F(Ads, ABannerStandsInForAnAdThatIsNotServedAndThenTheGameStarts) {
    mediation->hasAd = false;
    startWith(listed("fox") + listed("owl"), {"fox", "owl"});
    openBook("day");
    tap("quiz");
    waitFor("activityindicator");
    EXPECT_FALSE(shows("bannerowl.jpg"));
    wait(500ms);
    snap("banner");
    tap("bannerowl.jpg");
    EXPECT_THAT(openedLinks(), ElementsAre("https://store.example/owl"));
    // Opening the link neither closes the banner nor starts the game. That waits for the close
    // button, which is why `game_start` is the last event.
    EXPECT_EQ(scene(), "scenes.submenu");
    pressClose();
    waitForScene("core.booksystem.scenes.bookscene");
    EXPECT_FALSE(shows("bannerowl.jpg") || shows("activityindicator"));
    EXPECT_THAT(analytics->events,
                ElementsAre("ad_notserved", "ad_cp_impression", "ad_cp_click", "game_start"));
    EXPECT_THAT(analytics->params["ad_cp_click"],
                AllOf(HasSubstr("crosspromotion"), HasSubstr("bannerowl"), HasSubstr("scenes.submenu")));

    wait(kGap);
    request();
    waitFor("bannerfox.jpg");
    pressClose();
    wait(kGap);
    request();
    // One answer is for closing the fox banner, the other for the last request, which finds no
    // banner left. The owl banner belonged to the game's own request, whose callback does not
    // count here.
    EXPECT_EQ(answers, 2);
}

TEST_F(Ads, BannersAreCachedAcrossRunsAndALostOneCountsNoImpression) {
    remote->share = 100;
    startWith(listed("fox"), {"fox"});
    startWith(listed("fox"));
    EXPECT_EQ(server.requestsFor("/fox.jpg"), 1);
    // Spoils the cached file behind the manager's back, so the banner is chosen but its picture
    // cannot be read. The request must still be answered, and the next one goes to the plug-in
    // although the share is 100.
    ASSERT_TRUE(engine().files().write({"bannerfox.jpg", Directory::Temporary}, "no picture"));
    request();
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(analytics->events, IsEmpty());
    request();
    EXPECT_THAT(mediation->shown, SizeIs(1));
}

TEST_F(Ads, OnlyOtherAppsWithALinkAnActiveBannerAndAHarmlessIdAreOffered) {
    const std::string fox = listed("fox");
    // Each element breaks one condition of an otherwise fitting entry, and the last two break the
    // document itself. The explicit length 5 keeps the zero byte and what follows it, where a
    // plain literal would end after three bytes.
    for (const std::string& unfit :
         {replaced(fox, "org.fox", "org.daybook.app"),
          replaced(fox, "<appbundleid>org.fox</appbundleid>", ""),
          replaced(fox, R"(banner active="1")", R"(banner active="true")"),
          replaced(fox, "<googleplayurl>https://store.example/fox</googleplayurl>", ""),
          replaced(fox, R"(id="fox")", R"(id="/../../documents/options")"),
          replaced(fox, R"(id="fox")", R"(id="a/b")"), fox + "</moreapps>", std::string("\xff<<\0>", 5)}) {
        startWith(unfit, {"fox"});
        EXPECT_EQ(server.requestsFor("/fox.jpg"), 0) << unfit;
    }
}

TEST_F(Ads, OnlyAListThatArrivesEnablesTheManagerWhateverItHolds) {
    // No Init is reported in this test, so the list alone can enable the manager. An empty body
    // counts as not arrived, while garbage with content counts as arrived.
    const std::pair<WebServer::Reply, bool> cases[] = {{{"<moreapps/>", 500}, false},
                                                       {{""}, false},
                                                       {{.manner = Manner::Never}, false},
                                                       {{"</garbage>"}, true}};
    for (const auto& [reply, enables] : cases) {
        server.serve(kList, reply);
        restart();
        if (reply.manner != Manner::Never)
            settle();
        wait(kGap);
        answers = 0;
        request();
        // An enabled manager shows an ad that nobody closes, so the answer stays out. A disabled
        // one answers at once.
        EXPECT_EQ(answers, enables ? 0 : 1) << reply.body;
    }
}

TEST_F(Ads, ABannerThatCouldNotBeClosedIsNotShown) {
    options.build.debugMode = false;
    remote->share = 100;
    startWith(listed("fox"), {"fox"});
    // Broken only after the start, as the popup's layout is read when the banner is to be shown.
    // The unclosed tag makes it unreadable, and with it the close button is lost.
    writeResource("resource/marketingpopups/marketingpopup.xml", "<layer>");
    request();
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(takeErrors(), Not(IsEmpty()));
    EXPECT_THAT(analytics->events, IsEmpty());
    openBook("day");
}

TEST_F(Ads, NothingButAWholePictureEntersTheCache) {
    mediation->hasAd = false;
    const std::string picture = *engine().files().read("resource/common/playbutton_big.png");
    // The picture itself is good, so the first reply fails by its status alone and the fourth by
    // the broken connection alone.
    const WebServer::Reply replies[] = {{picture, 500},
                                        {"<html>Welcome to the hotel's network</html>"},
                                        {picture.substr(0, picture.size() / 2)},
                                        {.body = picture, .manner = Manner::CutOff},
                                        {.location = "file:///etc/passwd"},
                                        {.manner = Manner::Never}};
    for (const auto& reply : replies) {
        serveList(listed("fox"));
        server.serve("/fox.jpg", reply);
        restart();
        // A reply that never comes ends only at the time limit, so a short one keeps `settle`
        // brief.
        if (reply.manner == Manner::Never)
            engine().network().limits.time = 1s;
        settle();
        wait(kGap);
        answers = 0;
        request();
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(isInCache("bannerfox.jpg")) << &reply - replies;
    }
}

TEST_F(Ads, ALinkThatIsNoWebOrStoreAddressIsNotOpened) {
    remote->share = 100;
    startWith(replaced(listed("fox"), "<googleplayurl>https://store.example", "<googleplayurl>file:///bin"),
              {"fox"});
    request();
    tap(waitFor("bannerfox.jpg"));
    EXPECT_THAT(analytics->events, Contains("ad_cp_click"));
    EXPECT_THAT(openedLinks(), IsEmpty());
}

TEST_F(Ads, TheAlternativeManagerPrefersTheKidsNetworkAndKeepsBannersForTheMainMenu) {
    struct Kids : KidsNetworkPlugin {
        bool isLoaded(const std::string&) const override { return hasAd; }
        void load(const std::string&) override { calls += "load "; }
        void show(const std::string&) override { calls += "show "; }
        bool hasAd = false;
        std::string calls;
    };
    const auto kids = std::make_shared<Kids>();
    options.plugins.kidsNetwork = kids;
    options.plugins.newAdsManager = [](App& made, AdsOptions given) {
        given.kidsNetwork.emplace();
        return std::make_unique<AdsManagerMediation>(made, given);
    };
    startWith(listed("fox"), {"fox"});
    kids->events.emit({AdPhase::Init});
    request();
    EXPECT_EQ(kids->calls, "load ");

    // Together with the 10 s in `startWith` this makes 120 s since the start.
    wait(110s);
    request();
    kids->hasAd = true;
    request();
    kids->hasAd = false;
    kids->events.emit({AdPhase::Closed, kInterstitial});
    request();
    // The kids network is asked first at each of the four requests: without an ad it is told to
    // load, and with one, at the third request, to show it.
    EXPECT_EQ(kids->calls, "load load show load ");
    EXPECT_THAT(mediation->shown, SizeIs(1));
    EXPECT_EQ(answers, 4);

    request("mainmenu");
    waitFor("bannerfox.jpg");
    pressClose();
    // In the main menu the banner comes right after an ad has closed, and closing it runs no
    // callback. The next request finds the only banner used up and is answered at once.
    EXPECT_EQ(answers, 4);
    request("mainmenu");
    EXPECT_EQ(answers, 5);
}

} // namespace
} // namespace daybook
