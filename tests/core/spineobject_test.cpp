/*
 * Tests skeleton animation from loading to drawing, touch and removal, using two subjects. The cat
 * is a real character that starts out idling, and the metronome is a handwritten skeleton whose
 * bone position shows how much animation time has passed. Listeners turn events into notes, which
 * takeNotes returns as one line and clears, so the order of events can be compared as text. Frames
 * are advanced by hand with engine.step and engine.advance.
 */
#include "core/spineobject.hpp"

#include "engine/audio/audio.hpp"
#include "engine/bareengine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/system/program.hpp"
#include "support/sandbox.hpp"

namespace daybook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SpineObjects : private Sandbox, public BareEngine {
protected:
    SpineObjects() : BareEngine({.directories = {{root + "/data", findResources()}}}) {}

    using Sandbox::put;

    // A baked cat whose events go into `notes`.
    Ref<SpineObject> newCat(Group& parent) {
        const auto cat =
            newSpineObject(parent, {.skeletonFile = "resource/common/characters/submenudrubbet.json",
                                    .position = {600, 800}});
        cat->standUpright(0.3);
        // Added after creation, when idle has already begun, so no start:idle is noted for it.
        cat->onSpine([this](const SpineEvent& event) {
            // Indexed by the phase's number and only three names long, so this listener suits
            // animations without keyed events.
            constexpr const char* kPhases[] = {"start", "end", "complete"};
            // note returns a callback, which is called at once here; elsewhere it is handed over
            // as a listener.
            note(fmt::format("{}:{}", kPhases[int(event.phase)], event.animationName))();
        });
        return cat;
    }

    // A skeleton without pictures whose "tick" moves its bone by a unit a millisecond.
    Ref<SpineObject> newMetronome() {
        // The atlas must exist under the skeleton's name, or creating the object throws.
        put("data/metronome.atlas", "page resource/common/backbutton.png");
        put("data/metronome.json", R"({"bones": [{"name": "root"}], "slots": [], "animations": {"tick": {
            "duration": 1, "events": [{"time": 0.5, "name": "playFX", "text": "tap"}],
            "timelines": [{"target": "root", "property": "x", "keys": [[0, 0, 0, 1], [1, 1000, 0.33333, 0.66667]]}]}}})");
        return newSpineObject(stage, {.skeletonFile = "metronome.json"});
    }
};

TEST_F(SpineObjects, ABakedCatIdlesJumpsAndComesBackToIdle) {
    const auto cat = newCat(stage);
    EXPECT_EQ(cat->getCurrentAnimation(), "idle");
    engine.step();
    const Bounds standing = cat->contentBounds();
    EXPECT_NEAR(standing.yMax, 800, 25);
    EXPECT_NEAR(standing.height(), 400, 25);

    cat->setAnimation(0, "ok", false);
    EXPECT_EQ(takeNotes(), "start:ok");
    cat->addAnimation(0, "idle", true);
    engine.advance(400ms);
    EXPECT_LT(cat->contentBounds().yMin, standing.yMin - 50);
    EXPECT_EQ(cat->findSlot("mouth")->attachment, "mouth-laugh");
    engine.advance(500ms);
    // The replaced animation's end is reported after the new one's start, which is why end:idle
    // was missing from the first notes.
    EXPECT_EQ(takeNotes(), "end:idle complete:ok start:idle end:ok");
    EXPECT_EQ(cat->findSlot("mouth")->attachment, "mouth-smile");
}

TEST_F(SpineObjects, ItIsDrawnUprightInItsCoatAndTinted) {
    const auto cat = newCat(stage);
    // The colour at a point of the drawing, which this cat shows at about its own size.
    const auto shown = [&](Vec2 drawn) {
        const Bitmap picture = engine.renderer().capture(*cat);
        // Turns a point relative to the cat's position into a pixel of the capture, whose top left
        // corner is that of the content bounds.
        const Vec2 at = cat->position + drawn - cat->contentBounds().topLeft();
        // Pixels are four bytes each, stored row by row; at() throws if the point falls outside
        // the picture.
        const auto* pixel = &picture.pixels.at(4 * (size_t(at.y) * picture.width + size_t(at.x)));
        return fmt::format("{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
    };
    EXPECT_EQ(shown({0, -290}), "b9aee8");
    EXPECT_EQ(shown({-15, -100}), "fffaf0");

    cat->findSlot("tail")->color.a = 0.5;
    cat->setFillColor({1, 0, 0, 0});
    engine.step();
    // The fill multiplies the colours: b9aee8 keeps its red of b9 and loses green and blue.
    EXPECT_EQ(shown({0, -290}), "b90000");
    // The fill's own alpha of 0 is ignored, and the slot keeps the 0.5 it was given.
    EXPECT_EQ(cat->findSlot("tail")->color, (Color{1, 0, 0, 0.5}));
}

TEST_F(SpineObjects, ItIsTouchedOnItsPicturesOnly) {
    newCat(stage)->onTap(note("tapped"));
    tap({490, 720});
    EXPECT_EQ(takeNotes(), "");
    tap({600, 540});
    EXPECT_EQ(takeNotes(), "tapped");
}

TEST_F(SpineObjects, TheFirstFrameAndTheOneAfterAPauseTakeNoTime) {
    const auto metronome = newMetronome();
    // A reference to the bone's x, so it follows the animation without being fetched again.
    const double& elapsed = metronome->findBone("root")->x;
    EXPECT_EQ(metronome->getCurrentAnimation(), std::nullopt);
    metronome->setAnimation(0, "tick", true);
    engine.step();
    EXPECT_EQ(elapsed, 0);
    engine.advance(100ms);
    metronome->pause();
    // Not a whole number of one-second loops: if the pause counted, x would stand near 600 instead
    // of 100.
    engine.advance(10500ms);
    metronome->resume();
    engine.step();
    EXPECT_NEAR(elapsed, 100, 0.1);
    engine.step();
    // An ordinary frame lasts about 33.3 ms, so the second step after resuming moves the bone
    // again.
    EXPECT_NEAR(elapsed, 133.3, 0.1);
}

TEST_F(SpineObjects, AKeyedEventIsReportedAndMayPlayASound) {
    const auto metronome = newMetronome();
    metronome->onSpine([this](const SpineEvent& event) {
        if (event.phase == AnimationPhase::AnimationEvent)
            note(event.data->name)();
    });
    stage.listen(engine.audio().started, [this](const std::string& file) { note(file)(); });
    metronome->setAnimation(0, "tick", false);
    engine.advance(3s);
    // The listener hears of the event before the sound it names is started.
    EXPECT_EQ(takeNotes(), "playFX resource/common/sound/tap.mp3");
}

TEST_F(SpineObjects, RemovingItsParentFromAListenerStopsAndFreesIt) {
    const auto parent = stage.add<Group>();
    const std::weak_ptr<DisplayObject> object = newCat(*parent)->weak_from_this();
    const std::weak_ptr<const Texture> page =
        engine.textures().load("resource/common/characters/submenudrubbet_atlas.png");
    {
        const auto cat = parent->children().front().as<SpineObject>();
        cat->setAnimation(0, "ok", false);
        cat->addAnimation(0, "wave", true);
        // The listener holds the parent that holds the cat, a cycle that removing the parent has
        // to break.
        cat->onSpine([parent](const SpineEvent& event) {
            if (event.phase == AnimationPhase::Complete)
                parent->remove();
        });
    }
    EXPECT_FALSE(page.expired());
    engine.advance(3s);
    // wave was queued but never starts, because the removal happens while ok is reporting its
    // completion.
    EXPECT_EQ(takeNotes(), "start:ok end:idle complete:ok");
    // The local parent is still alive here, so the cat is freed because removal lets go of the
    // children. The texture page goes with it.
    EXPECT_TRUE(object.expired());
    EXPECT_TRUE(page.expired());
}

TEST_F(SpineObjects, AListenerThatAlwaysStartsAnotherAnimationCannotHoldUpTheFrame) {
    const auto cat = newCat(stage);
    cat->onSpine([](const SpineEvent& event) {
        if (event.phase == AnimationPhase::Start)
            event.target.setAnimation(0, "wave", true);
    });
    cat->setAnimation(0, "ok", false);
    // Starting wave from its own start event would go on forever, so the point is that this step
    // returns. The exact number of repeats is left open.
    engine.step();
    EXPECT_THAT(takeNotes(), testing::StartsWith("start:ok start:wave start:wave"));
}

TEST_F(SpineObjects, WhatIsMissingIsNamed) {
    EXPECT_FALSE(newSpineObject(stage, {.skeletonFile = "ghost.json"}));
    const auto cat = newCat(stage);
    cat->setAnimation(0, "fly", true);
    cat->addAnimation(0, "swim", true);
    engine.advance(5s);
    // Unknown names are logged and leave the running animation alone.
    EXPECT_EQ(cat->getCurrentAnimation(), "idle");
    EXPECT_THAT(engine.log().takeErrors(),
                ElementsAre("[SPINE] - File not found\tghost.json", HasSubstr("No existing animation: fly"),
                            HasSubstr("Animation not found\tswim")));

    put("data/ghost.json", R"({"bones": [], "slots": []})");
    // Called twice: first without an atlas, then with one whose page is looked up under imagesPath
    // and not found.
    const auto make = [&] { newSpineObject(stage, {.skeletonFile = "ghost.json", .imagesPath = "images/"}); };
    EXPECT_THAT(make, ThrowsMessage<Error>(HasSubstr("ghost.atlas")));
    put("data/ghost.atlas", "page sheet.png");
    EXPECT_THAT(make, ThrowsMessage<Error>(HasSubstr("images/sheet.png")));
    // The failed attempts must leave nothing half-built on the stage.
    EXPECT_EQ(stage.children().back(), cat);
}

} // namespace
} // namespace daybook
