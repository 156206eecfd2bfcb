/*
 * Drives the on-screen back button and the device's back key and checks which scene each leads to.
 * A test launches the app, enters a scene, sends touch or key input to the engine and lets time
 * run until the scene change is over. The two inputs share most destinations but differ on the
 * licence and main menu screens.
 */
#include "bareapp.hpp"

#include "core/coreinit.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "engine/input/input.hpp"

namespace daybook {
namespace {

constexpr const char* kBookScene = "core.booksystem.scenes.bookscene";
constexpr const char* kLoading = "core.booksystem.scenes.loading";

class GoingBack : public BareApp {
protected:
    // The platform has to be set before launch, since the back key has an effect on Android and
    // none on iOS.
    GoingBack() { options.device.platform = Platform::Android; }

    void tapButton() {
        // The steps let the engine handle the press before the release is reported.
        for (const auto phase : {Touch::Phase::Began, Touch::Phase::Ended}) {
            engine->input().reportTouch(phase, {1220, 60});
            engine->step();
        }
    }
    void releaseKey(const char* name = "back") { engine->input().reportKey({name, Key::Phase::Up}); }
    std::string whereItLeads() {
        // One second outlasts the scene change, so the name read afterwards is that of the scene
        // arrived at.
        engine->advance(1s);
        return engine->isExitRequested() ? "exit" : getCurrentSceneName(*engine);
    }
};

TEST_F(GoingBack, TheButtonAndTheKeyLeadOneScreenUp) {
    const struct {
        const char* scene;
        const char* overlay;
        const char* byButton;
        const char* byKey;
    } cases[] = {
        {"scenes.mbtsplash", nullptr, "scenes.mbtsplash", "scenes.mbtsplash"},
        {"scenes.licensesplash", nullptr, "scenes.licensesplash", "exit"},
        {"scenes.licensesplash", "chooser", "scenes.licensesplash", "scenes.licensesplash"},
        {"scenes.mainmenu", nullptr, "scenes.mainmenu", "scenes.licensesplash"},
        {"scenes.submenu", nullptr, "scenes.mainmenu", "scenes.mainmenu"},
        {"scenes.album", nullptr, "scenes.mainmenu", "scenes.mainmenu"},
        {"specialgames.fish.fish", nullptr, "scenes.submenu", "scenes.submenu"},
        {kBookScene, nullptr, "scenes.submenu", "scenes.submenu"},
        {kBookScene, "scenes.gamecompleted", "scenes.submenu", "scenes.submenu"},
        {kLoading, nullptr, kLoading, kLoading},
    };
    for (const auto& [scene, overlay, byButton, byKey] : cases) {
        for (const bool useKey : {false, true}) {
            // A fresh launch for each input keeps the history and scene left by the previous press
            // out of the result.
            launch();
            enter(scene);
            if (overlay)
                app->scenes().showOverlay(overlay);
            useKey ? releaseKey() : tapButton();
            EXPECT_EQ(whereItLeads(), useKey ? byKey : byButton)
                << scene << (useKey ? " by key" : " by button");
        }
    }
}

TEST_F(GoingBack, ASecondPressTakesThePlaceOfTheFirstAndNothingBelowIsTouched) {
    launch();
    enter(kBookScene);
    // The button must swallow its touches: one that reached these listeners would fail the test.
    app->listen(engine->input().touched, [] { FAIL(); });
    app->listen(engine->input().tapped, [] { FAIL(); });
    tapButton();
    engine->advance(350ms);
    tapButton();
    engine->advance(450ms);
    // The first press was 800 ms ago and the second 450 ms ago. The change is already over, though
    // both presses made their sound.
    EXPECT_FALSE(app->scenes().isChanging());
    EXPECT_EQ(whereItLeads(), "scenes.submenu");
    EXPECT_EQ(heard, std::vector<std::string>(2, "resource/common/sound/tap.mp3"));
}

TEST_F(GoingBack, OnlyTheBackKeysReleaseOnAndroidCounts) {
    launch();
    app->gConfig->pBackButtonExits = true;
    enter("scenes.album");
    // Pressing the key down does nothing, nor does releasing another key; the exit comes with the
    // release of back.
    engine->input().reportKey({"back", Key::Phase::Down});
    releaseKey("volumeUp");
    EXPECT_EQ(whereItLeads(), "scenes.album");
    releaseKey();
    EXPECT_EQ(whereItLeads(), "exit");

    options.device.platform = Platform::Ios;
    launch();
    enter("scenes.album");
    releaseKey();
    EXPECT_EQ(whereItLeads(), "scenes.album");
}

TEST_F(GoingBack, TheHistoryHoldsTheFiveLatestScreens) {
    launch();
    for (const char* scene : {"scenes.mbtsplash", "scenes.licensesplash", "scenes.mainmenu", "scenes.album",
                              "scenes.album", "scenes.mainmenu", "scenes.submenu", kLoading})
        enter(scene);
    const auto& history = app->gBackButton->pHistory;
    // Newest first, the entries are submenu, mainmenu, album, mainmenu and licensesplash. Entering
    // album twice in a row adds one entry, and the loading scene, though entered last, is not at
    // the front.
    ASSERT_EQ(history.size(), 5u);
    EXPECT_EQ(history.front().sceneName, "scenes.submenu");
    EXPECT_EQ(history.back().sceneName, "scenes.licensesplash");
}

} // namespace
} // namespace daybook
