// The fixture of the ads tests: a store build on an Android device, with scripted plug-ins and a real server
// behind the file endpoint.
#pragma once

#include "support/journey.hpp"
#include "support/web/webserver.hpp"

#include "engine/system/links.hpp"

namespace daybook {

// The doubles are shared with the app and belong to the fixture, so they live through restarts. A
// test can change them between runs, but has to clear what an earlier run recorded.
class StoreBuild : public JourneyTest {
protected:
    // Stands in for the ad plug-in and only records. `show` reports no phase by itself, so an ad
    // stays on until the test emits its end through `events`.
    struct Mediation : MediationPlugin {
        void init(const Settings& given) override { settings = given; }
        bool isLoaded(const std::string&) const override { return hasAd; }
        void show(const std::string& type, const std::string& at) override {
            shown.push_back(type + " " + at);
        }

        // Empty until `init` is called, which tells whether the plug-in was started at all.
        std::optional<Settings> settings;
        bool hasAd = true;
        std::vector<std::string> shown;
    };
    struct Remote : RemoteConfig {
        // Answers inside the call, so the app never has to wait for its remote values here.
        void fetch(std::function<void(Answer)> onAnswer) override { onAnswer({}); }
        bool getBoolean(const std::string&) const override { return true; }
        // Every number but the timer is the share of banners, in percent.
        double getNumber(const std::string& key) const override { return key == "ad_timer" ? 10 : share; }

        double share = 0;
    };
    struct Counter : Analytics {
        void logEvent(const std::string& name, const AnalyticsParams& given) override {
            events.push_back(name);
            // Keeps just the latest parameters for a name, while `events` keeps each event in
            // order.
            params[name] = tostring(given);
        }

        std::vector<std::string> events;
        std::map<std::string, std::string> params;
    };

    // Must match the 10 seconds that `Remote` gives for "ad_timer".
    static constexpr Duration kGap = 10s;
    static constexpr const char* kList = "/mobbleton/moreapps/moreappspopup.xml";
    static constexpr const char* kKey = "0123456789abcdef0123456789abcdef0123456789abcdef";

    // The server is a member and so is already running when this body asks for its address.
    StoreBuild() {
        options.platform = Platform::Android;
        options.build = {.platform = Distribution::Android,
                         .debugMode = true,
                         .analyticsEnabled = true,
                         .adsEnabled = true,
                         .bundleId = "org.daybook.app",
                         .androidAppKey = kKey,
                         .disabledAdNetworks = "loud,pushy",
                         .fileEndpoint = server.url()};
        options.plugins = {.analytics = analytics, .remoteConfig = remote, .mediation = mediation};
    }

    /// An `app` element that qualifies everywhere. Its pictures are "/ID.jpg" and "/ID.png".
    std::string listed(const std::string& id) const {
        // The id goes in as it stands, without escaping, so a test can pass one that is unfit for
        // a file name.
        return fmt::format(
            R"(<app id="{0}" imagesrc="{1}.png" link="https://store.example/{0}">)"
            R"(<appbundleid>org.{0}</appbundleid><googleplayurl>https://store.example/{0}</googleplayurl>)"
            R"(<banner active="1">{1}.jpg</banner><icon active="1">{1}.png</icon>)"
            R"(<title><translation lang="en">The tale of the {0}</translation></title></app>)",
            id, server.url("/" + id));
    }
    // Changes the first match only. If `from` does not occur, `find` gives npos and `replace`
    // throws, so a misspelt piece fails the test instead of leaving the text unchanged.
    static std::string replaced(std::string text, std::string_view from, std::string_view to) {
        return text.replace(text.find(from), from.size(), to);
    }
    void serveList(const std::string& apps, const std::string& path = kList) {
        server.serve(path, {"<moreapps>" + apps + "</moreapps>"});
    }
    /// Call it once the app is up, and before it is given time to ask for them.
    void servePictures(const std::string& id) {
        // All ids get the same two images, so a test can tell them apart by file name alone.
        server.serve("/" + id + ".jpg", {*engine().files().read("resource/album/pages/farm.jpg")});
        server.serve("/" + id + ".png", {*engine().files().read("resource/common/playbutton_big.png")});
    }
    void settle() { finishTransfers(engine()); }
    bool isInCache(const std::string& name) { return engine().files().exists({name, Directory::Temporary}); }
    const std::vector<std::string>& openedLinks() { return engine().links().recorded(); }
    // The wait gives the popup time to go, so that what follows meets the scene below it.
    void pressClose() {
        tap("closebutton");
        wait(400ms);
    }

    WebServer server;
    std::shared_ptr<Mediation> mediation = std::make_shared<Mediation>();
    std::shared_ptr<Remote> remote = std::make_shared<Remote>();
    std::shared_ptr<Counter> analytics = std::make_shared<Counter>();
};

} // namespace daybook
