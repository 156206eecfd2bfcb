/*
 * Follows offers for other apps from the server's lists to the screen in three forms: a button
 * with changing icons, a popup with a list, and a single banner. A test serves a list and
 * pictures, creates the button or banner manager or opens the popup, lets the transfers finish,
 * and then looks for pictures by file name. Request counts and the names of cached files show
 * whether something was downloaded, reused or given up.
 */
#include "storebuild.hpp"

#include "core/config.hpp"
#include "core/libs/crossselling/moreappsbutton.hpp"
#include "core/libs/crossselling/moreappspopup.hpp"
#include "core/libs/crossselling/singleappbannermanager.hpp"
#include "core/libs/crossselling/singlebannerpopup.hpp"
#include "engine/system/network.hpp"

#include <thread>

namespace daybook {
namespace {

using namespace testing;

class MoreApps : public StoreBuild {
protected:
    // Without ads, so that the ads manager asks the server for nothing.
    MoreApps() { options.build.adsEnabled = false; }
    // The button needs the view of a current scene, and the popup a scene to lie over.
    void SetUp() override { enter("scenes.mainmenu"); }

    void openPopup() { engine().scenes().showOverlay(kMoreAppsPopup); }
    Group& view() { return engine().scenes().currentScene()->view(); }
};

TEST_F(MoreApps, TheButtonCyclesThroughItsIconsAndOpensThePopup) {
    serveList(listed("fox") + listed("owl"), "/mobbleton/moreapps/moreappsbutton.xml");
    servePictures("fox");
    servePictures("owl");
    const auto button = newMoreAppsButton(app(), view());
    // Until the icons have arrived not even the frame is visible.
    EXPECT_FALSE(shows("moreappsframe.png"));
    // Each icon stays for 2 s. The third round is back at the fox, and the count below shows that
    // it was not downloaded again.
    for (const char* icon : {"fox.png", "owl.png", "fox.png"}) {
        settle();
        EXPECT_TRUE(shows(icon));
        wait(2s);
    }
    EXPECT_EQ(server.requestsFor("/fox.png"), 1);
    snap("button");
    tap(button);
    waitForOverlay(kMoreAppsPopup, 300ms);
    EXPECT_THAT(analytics->events, ElementsAre("ad_cp_moreappsclick"));

    app().gConfig->pCrossPromotionEnabled = false;
    EXPECT_FALSE(newMoreAppsButton(app(), view()));
}

TEST_F(MoreApps, ThePopupAsksAgainAfterAFailureAndListsTheOfferedAppsInTwoColumns) {
    // Nothing is served yet, so this opening must fail. The failure may not be remembered: the
    // next opening has to ask again.
    openPopup();
    EXPECT_TRUE(showsText("LOADING..."));
    settle();
    EXPECT_TRUE(showsText("Connection failed. Check your internet connection."));
    snap("failed");
    pressClose();
    EXPECT_EQ(overlay(), "");

    // Two of the five entries drop out: the bee has no active icon and the cow carries the app's
    // own bundle id. Fox, owl and hedgehog remain.
    serveList(listed("fox") + replaced(listed("bee"), R"(icon active="1")", "icon") + listed("owl") +
              replaced(listed("cow"), "org.cow", "org.daybook.app") + listed("hedgehog who could not sleep"));
    servePictures("fox");
    openPopup();
    settle();
    step();
    snap("list");
    const auto entries = findAll("moreappbg.png");
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(centerOf(entries[1]) - centerOf(entries[0]), Vec2(460, 0));
    // The third entry starts the second row, straight below the first, so columns are 460 apart
    // and rows 160.
    EXPECT_EQ(centerOf(entries[2]) - centerOf(entries[0]), Vec2(0, 160));
    EXPECT_TRUE(shows("moreapp-fox.png"));
    EXPECT_FALSE(shows("moreapp-owl.png"));
    // The owl has no picture on the server, yet its entry stays in the list and its link works.
    tap(entries[1]);
    EXPECT_THAT(openedLinks(), ElementsAre("https://store.example/owl"));

    pressBack();
    openPopup();
    EXPECT_TRUE(shows("moreapp-fox.png"));
    // One request for the failed opening and one for the second. The third opening reuses the
    // list.
    EXPECT_EQ(server.requestsFor(kList), 2);
}

TEST_F(MoreApps, AHostileEntryHarmsNoOther) {
    std::string endless;
    for (int words = 0; words < 3000; ++words)
        endless += "сказка ";
    // In order: a title of 39,000 bytes (3000 words of 13 bytes), a title that is not valid UTF-8,
    // an id of 400 letters, an id that climbs out of its directory, and a sound entry. Only the
    // fourth is dropped, so `entries[2]` is the one with the long id.
    serveList(replaced(listed("fox"), "The tale", endless) + replaced(listed("bee"), "The tale", "\xff\xc3") +
              listed(std::string(400, 'x')) + listed("../documents/usersdata") + listed("owl"));
    servePictures("owl");
    openPopup();
    settle();
    snap("hostile");
    const auto entries = findAll("moreappbg.png");
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(shows("moreapp-owl.png"));
    tap(entries[2]);
    EXPECT_THAT(openedLinks(), ElementsAre(EndsWith("xxx")));
}

TEST_F(MoreApps, ClosingThePopupCancelsItsDownloads) {
    serveList(listed("fox"));
    server.serve("/fox.png", {.manner = WebServer::Reply::Manner::Never});
    openPopup();
    // The server answers in real time, so the loop sleeps between steps, for at most 2000 times 5
    // ms or about 10 s. Closing before the request has reached the server would leave no running
    // download to cancel.
    for (int tries = 0; tries < 2000 && server.requestsFor("/fox.png") == 0; ++tries, step())
        std::this_thread::sleep_for(5ms);
    ASSERT_EQ(server.requestsFor("/fox.png"), 1);
    pressClose();
    const auto closed = std::chrono::steady_clock::now();
    settle();
    // A download that was not cancelled would run on to the time limit, and `settle` would wait
    // for it.
    EXPECT_LT(std::chrono::steady_clock::now() - closed, engine().network().limits.time / 2);
    EXPECT_FALSE(isInCache("moreapp-fox.png"));
}

TEST_F(MoreApps, ASingleBannerIsFetchedShownAndClosed) {
    // Only the first match changes, which is the `imagesrc` attribute; the icon element keeps its
    // name.
    serveList(replaced(listed("fox"), "fox.png", "fox.jpg"), "/singleappbanners_android.xml");
    servePictures("fox");
    // Must point to the test server before the manager is created.
    app().kept<Marketing>().gMarketingURL = server.url("/");
    const SingleAppBannerManager manager(app());
    settle();
    snap("single");
    tap("appbanner-fox.jpg");
    EXPECT_THAT(openedLinks(), ElementsAre("https://store.example/fox"));
    pressClose();
    EXPECT_EQ(overlay(), "");
}

TEST_F(MoreApps, ASingleBannerWhosePictureDoesNotComeIsNotShownAndOnlyAFailedTransferIsLogged) {
    serveList(replaced(listed("fox"), "fox.png", "fox.jpg"), "/singleappbanners_android.xml");
    app().kept<Marketing>().gMarketingURL = server.url("/");
    // The first two replies arrive complete, if useless, and are passed over without this log
    // line. Only the broken transfer counts as a network error.
    const std::pair<WebServer::Reply, bool> cases[] = {
        {{"", 404}, false},
        {{"<html>Not a picture</html>"}, false},
        {{.body = "half of it", .manner = WebServer::Reply::Manner::CutOff}, true}};
    for (const auto& [reply, isLogged] : cases) {
        server.serve("/fox.jpg", reply);
        logLines.clear();
        SingleAppBannerManager manager(app());
        settle();
        EXPECT_EQ(overlay(), "") << reply.body;
        EXPECT_EQ(std::ranges::count(logLines, "Network error - download failed"), isLogged ? 1 : 0)
            << reply.body;
    }
}

TEST_F(MoreApps, ASingleBannerWithoutItsPictureClosesItself) {
    // The popup closes itself between 400 and 500 ms in both cases. The callback runs once when
    // there is no picture name at all, but not when the named file is missing.
    for (const auto& [url, reports] : {std::pair<std::optional<std::string>, int>{{}, 1}, {"lost.jpg", 0}}) {
        int ends = 0;
        const SingleBannerParams params{.url = url, .callback = [&](const AdEvent&) { ++ends; }};
        engine().scenes().showOverlay(kSingleBannerPopup, {.params = params});
        wait(400ms);
        EXPECT_EQ(overlay(), kSingleBannerPopup);
        wait(100ms);
        EXPECT_EQ(overlay(), "");
        EXPECT_EQ(ends, reports);
    }
}

} // namespace
} // namespace daybook
