/*
 * Runs scene changes and overlays in an engine whose time the tests advance by hand, and compares
 * the order in which handlers were called. Each test scene writes its name and the handler into
 * notes kept by the fixture. The fixture enters scene a and drops the notes of that, so a test's
 * record begins with its own first step.
 */
#include "../bareengine.hpp"

#include "engine/input/drag.hpp"
#include "engine/scene/scenemanager.hpp"
#include "engine/time/tweens.hpp"

namespace daybook {
namespace {

class Scenes : public BareEngine {
protected:
    class Diarist : public Scene {
    public:
        explicit Diarist(Scenes& test) : Scene(test.engine), pTest(test) {}

    private:
        // note() only makes a callback; the last pair of parentheses runs it at once.
        void tell(const std::string& what) { pTest.note(sceneName() + "." + what)(); }
        void create() override {
            tell("create");
            if (params<std::string>() == "fail") {
                // Set before the throw, so that a timer outliving the failed build would betray
                // itself as b.timer in the notes.
                after(1ms, [this] { tell("timer"); });
                throw Error("no layout");
            }
        }
        void willShow() override { tell("willShow"); }
        void didShow() override { tell("didShow"); }
        void willHide() override { tell("willHide"); }
        void didHide() override { tell("didHide"); }
        void destroy() override { tell("destroy"); }

        Scenes& pTest;
    };

    Scenes() {
        for (const char* name : {"a", "b", "c", "o"})
            scenes.define(name, [this] { return std::make_unique<Diarist>(*this); });
        // The scenes reference is declared last but is bound before this body runs.
        enter("a");
        takeNotes();
    }

    void enter(const std::string& name, std::any params = {}) {
        // The 400 ms that follow outlast the 300 ms fade, so the change is complete on return.
        scenes.gotoScene(name, {300ms, std::move(params)});
        engine.advance(400ms);
    }

    SceneManager& scenes = engine.scenes();
};

TEST_F(Scenes, AChangeRunsItsHandlersAroundAFadeThatNoTweenCanStop) {
    scenes.showOverlay("o");
    EXPECT_EQ(takeNotes(), "o.create o.willShow o.didShow");
    scenes.gotoScene("b", {300ms});
    engine.advance(100ms);
    EXPECT_EQ(takeNotes(), "o.willHide o.didHide o.destroy a.willHide");
    engine.tweens().cancelAll();
    engine.advance(100ms);
    // The swap falls between 100 and 200 ms, after the cancelling; a fade that cancelAll() could
    // stop would never get here.
    EXPECT_EQ(takeNotes(), "a.didHide b.create b.willShow");
    engine.advance(200ms);
    EXPECT_EQ(takeNotes(), "b.didShow");
}

TEST_F(Scenes, TheLatestRequestRunsAfterTheChangeInProgress) {
    scenes.gotoScene("b", {300ms});
    engine.step();
    // Replaced by the request for c before it could start, so o leaves no note.
    scenes.gotoScene("o");
    scenes.gotoScene("c");
    engine.advance(1s);
    EXPECT_EQ(notes, "a.willHide a.didHide b.create b.willShow b.didShow "
                     "b.willHide b.didHide c.create c.willShow c.didShow");
}

TEST_F(Scenes, AHiddenSceneIsKeptUntilRemovedAndTheCurrentOneIsMadeAfresh) {
    enter("b");
    takeNotes();
    enter("a", 7);
    // There is no a.create: the hidden scene is shown again, though with the new parameters.
    EXPECT_EQ(takeNotes(), "b.willHide b.didHide a.willShow a.didShow");
    EXPECT_EQ(scenes.currentScene()->params<int>(), 7);
    // A hidden scene's timers still run. This one removes its own scene from within its callback,
    // after which the second must stay silent.
    scenes.find("b")->after(1ms, [this] { scenes.removeHidden(); });
    scenes.find("b")->after(2ms, note("too late"));
    enter("a");
    EXPECT_EQ(takeNotes(), "b.destroy a.willHide a.didHide a.destroy a.create a.willShow a.didShow");
}

TEST_F(Scenes, AChangeCancelsHeldTouchesAndIgnoresNewOnes) {
    auto box = stage.add<Rect>(Size{100, 100});
    // A release leads to c, so a cancelled touch mistaken for one would bring c's handlers into
    // the notes.
    onHold(*box, {.onPress = [this](const Touch&) { note("press")(); },
                  .onRelease = [this](const Touch&) { scenes.gotoScene("c"); }});
    down({0, 0}, 1);
    scenes.gotoScene("b", {300ms});
    engine.step();
    EXPECT_FALSE(box->hasFocus());
    down({0, 0}, 2);
    engine.advance(1s);
    up({0, 0}, 2);
    engine.advance(1s);
    EXPECT_EQ(notes, "press a.willHide a.didHide b.create b.willShow b.didShow");
}

TEST_F(Scenes, ASceneThatFailsToBuildLeavesAnEmptyOneAndAWayOn) {
    EXPECT_FALSE(scenes.gotoScene("nowhere"));
    enter("b", std::string("fail"));
    EXPECT_EQ(scenes.sceneName(), "b");
    EXPECT_THAT(engine.log().takeErrors(),
                testing::ElementsAre(testing::HasSubstr("nowhere"), "b: no layout"));
    enter("c");
    // The failed b was never shown, so it gets no hide handlers when c takes over.
    EXPECT_EQ(notes, "a.willHide a.didHide b.create c.create c.willShow c.didShow");
}

TEST_F(Scenes, AnOverlayFadesOutOnceAndNeverOutlastsItsScene) {
    scenes.showOverlay("o", {300ms});
    engine.advance(400ms);
    scenes.hideOverlay(300ms);
    engine.advance(200ms);
    // Were the fade to start again here, it would last until 500 ms and o.destroy would be missing
    // at 300 ms.
    scenes.hideOverlay(300ms);
    engine.advance(100ms);
    EXPECT_EQ(takeNotes(), "o.create o.willShow o.didShow o.willHide o.didHide o.destroy");

    // Due at 100 ms, in the middle of the 300 ms change to b.
    scenes.currentScene()->after(100ms, [this] { scenes.showOverlay("o"); });
    enter("b");
    EXPECT_EQ(scenes.overlayName(), std::nullopt);
}

} // namespace
} // namespace daybook
