// A fixture with the real start-up, but with empty scenes and a handful of stand-in files. It fails on any
// recorded error that the test did not take.
#pragma once

#include "core/appscene.hpp"
#include "core/config.hpp"
#include "core/plugins.hpp"
#include "engine/render/imagefile.hpp"
#include "support/sandbox.hpp"

#include <gmock/gmock.h>

namespace daybook {

class BareApp : public testing::Test {
protected:
    BareApp() {
        for (const char* tune : {"jazz", "happy", "party3", "splash"})
            sandbox.put(fmt::format("data/resource/common/music/{}.mp3", tune), Sandbox::silence(3s));
        for (const char* effect : {"gameok", "gamewrong", "tap"})
            sandbox.put(fmt::format("data/resource/common/sound/{}.mp3", effect), Sandbox::silence(600ms));
        sandbox.put("data/resource/common/backbutton.png", encodePng(blankBitmap({4, 4})));
        sandbox.put("data/resource/strings.lan", "<strings/>");
    }
    void TearDown() override { quit(); }

    /// Starts a new run, with what the last one saved, from `options`, `build` and `plugins`.
    void launch() {
        quit();
        engine = std::make_unique<Engine>(options);
        engine->log().output = [this](const std::string& line) { printed.push_back(line); };
        app = std::make_unique<App>(*engine, defineEmptyScenes, build, plugins);
        app->listen(engine->audio().started, [this](const std::string& file) { heard.push_back(file); });
    }

    void quit() {
        app.reset();
        if (engine) {
            EXPECT_THAT(engine->log().takeErrors(), testing::IsEmpty());
        }
        engine.reset();
        printed.clear();
        heard.clear();
    }

    void enter(const std::string& scene) {
        app->gotoScene(scene);
        engine->step();
    }

    static void defineEmptyScenes(App& app) {
        for (const char* name :
             {"scenes.mbtsplash", "scenes.licensesplash", "scenes.mainmenu", "scenes.submenu", "scenes.album",
              "scenes.gamecompleted", "chooser", "specialgames.fish.fish", "core.booksystem.scenes.bookscene",
              "core.booksystem.scenes.loading"})
            app.define<AppScene>(name);
    }

    Sandbox sandbox;
    EngineOptions options{.directories = sandbox.directories()};
    BuildSettings build;
    Plugins plugins;
    std::vector<std::string> printed;
    std::vector<std::string> heard;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<App> app;
};

} // namespace daybook
