// The fixture of every test that plays the app. It runs the real app on fresh documents, and fails on any
// recorded error that the test did not take.
//
//     class Bathtime : public AppTest {};
//
//     TEST_F(Bathtime, SoapMakesFoam) {
//         enter("specialgames.bathtime.bathtime");
//         drag("soap.png", "bramsey");
//         waitForSound("bubbles.mp3");
//         snap("foam");
//     }
//
// An object is named by its layout id or its file; a file, also a sound's, by any end of its path
// ("soap.png", "images/soap.png"). What cannot be found or does not happen in time ends the test, saying what
// was there instead.
//
// To look at a test, set DAYBOOK_SHOTS to a folder for its snaps, and DAYBOOK_SIZE (as 1334x750) for another
// screen.
#pragma once

#include "drive/driver.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"

#include <gmock/gmock.h>

namespace daybook {

inline constexpr Size kScreen4x3{1280, 960};
inline constexpr Size kScreen16x9{1334, 750};
inline constexpr Size kScreen2x1{1500, 750};

/// Where to touch: a point, or the centre of an object or of what has a name.
struct Spot {
    Spot(Vec2 at) : point(at) {}
    Spot(Number auto x, Number auto y) : point(x, y) {}
    Spot(const DisplayObject& object) : point(object.contentBounds().center()) {}
    template <class T>
    Spot(const Ref<T>& object) : Spot(*object) {}
    Spot(std::string named) : name(std::move(named)) {}
    Spot(const char* named) : name(named) {}

    Vec2 point;
    std::optional<std::string> name;
};

class AppTest : public testing::Test {
public:
    /// How long anything is waited for unless told.
    static constexpr Duration kPatience = 30s;

    AppTest();
    ~AppTest() override;

    // Starting. The first call that needs the app runs its start-up, with no scene shown.

    /// Change them before that, or before `restart`.
    DriverOptions options;
    /// Puts the tree tests/fixtures/`name` in front of the baked content.
    void useFixtures(const std::string& name);
    /// Puts a single file in front of the baked content, at any time.
    void writeResource(const std::string& name, std::string_view bytes);
    void writeDocument(const std::string& name, std::string_view bytes);
    std::optional<std::string> readDocument(const std::string& name) const;

    /// As a child starts it: with the first splash.
    void launch() { app().start(); }
    /// Goes straight to a scene, and waits until it takes touches.
    void enter(const std::string& scene, std::any params = {}) {
        driver().gotoScene(scene, std::move(params));
    }
    /// Closes the app and starts it up again on the same documents, with no scene shown.
    void restart() { driver().restart(options); }

    Driver& driver();
    App& app() { return driver().app(); }
    Engine& engine() { return driver().engine(); }
    Vec2 screenCenter() { return engine().screen().center(); }

    // Looking. An object is shown when it and its parents are visible and not transparent, on the screen or
    // off it.

    std::string scene() { return engine().scenes().sceneName(); }
    /// Empty when there is none.
    std::string overlay() { return engine().scenes().overlayName().value_or(""); }

    /// The topmost shown one of that name. Invisible touch areas are found too.
    Ref<DisplayObject> find(std::string_view name);
    /// Back to front.
    std::vector<Ref<DisplayObject>> findAll(std::string_view name);
    /// All of a class that are shown, back to front.
    template <class Kind>
    std::vector<Ref<Kind>> findAll() {
        std::vector<Ref<Kind>> found;
        for (const auto& object : shown())
            if (const auto kind = object.template as<Kind>())
                found.push_back(kind);
        return found;
    }
    /// The topmost of that name, shown or not.
    Ref<DisplayObject> findEvenHidden(std::string_view name);
    Ref<Text> findText(std::string_view text);
    bool shows(std::string_view name) { return !findAll(name).empty(); }
    bool showsText(std::string_view text);
    Vec2 centerOf(const Spot& spot) { return spot.name ? Spot(find(*spot.name)).point : spot.point; }

    /// Whether a file was started since the last `takeSounds`.
    bool heard(std::string_view file);
    std::vector<std::string> takeSounds();
    /// For the errors that a test expects.
    std::vector<std::string> takeErrors() { return driver().takeErrors(); }
    /// What the app has logged.
    std::vector<std::string> logLines;

    /// Draws the screen and counts the pixels in `columns` (a left and an end, in pixels) that are black, as
    /// nothing is drawn.
    int blackPixels(std::pair<int, int> columns);

    /// Saves the screen as $DAYBOOK_SHOTS/Suite.Test-NN-name-WxH.png. Without that variable it does nothing.
    void snap(std::string_view name);

    // Touching. Each phase of a touch takes a frame.

    void down(const Spot& at, int finger = 0);
    /// Moves a finger that is down in a straight line, in that many frames.
    void move(const Spot& to, int frames = 1, int finger = 0);
    /// Lifts a finger where it is.
    void up(int finger = 0) { driver().up(pFingers[finger], finger); }
    void tap(const Spot& at);
    void drag(const Spot& from, const Spot& to, int frames = 8);
    void tilt(Vec2 gravity) { driver().tilt(gravity); }
    void shake() { driver().shake(); }
    /// The key, which only `Platform::Android` heeds.
    void pressBack() { driver().pressBack(); }

    // Waiting

    void wait(Duration time) { driver().wait(time); }
    void step() { driver().step(); }
    /// `what` names the condition should it not come true.
    void waitUntil(const std::function<bool()>& condition, Duration limit = kPatience,
                   std::string_view what = "the condition");
    /// Until it takes touches.
    void waitForScene(std::string_view name, Duration limit = kPatience);
    /// Until it has faded in.
    void waitForOverlay(std::string_view name, Duration limit = kPatience);
    Ref<DisplayObject> waitFor(std::string_view name, Duration limit = kPatience);
    void waitForSound(std::string_view file, Duration limit = kPatience);

private:
    std::vector<Ref<DisplayObject>> shown();
    [[noreturn]] void fail(const std::string& reason);

    std::unique_ptr<ScratchDirectory> pScratch;
    std::unique_ptr<Driver> pDriver;
    std::map<int, Vec2> pFingers;
    std::vector<std::string> pSounds;
    int pSnaps = 0;
};

} // namespace daybook
