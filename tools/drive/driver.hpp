// Runs the real app on the engine's clock, with no window and no sound. `daybook-drive` and the tests are
// both built on it. Positions are content coordinates.
#pragma once

#include "app/catalogue.hpp"
#include "core/app.hpp"
#include "core/plugins.hpp"
#include "engine/engine.hpp"

namespace daybook {

class ScratchDirectory;
class Window;

struct DriverOptions {
    Size screen{1280, 960};
    /// Holds "documents" and "tmp". Without one the driver makes its own, and removes it at the end.
    std::string dataDirectory;
    /// Searched in order. Without any, the baked content.
    std::vector<std::string> resources;
    std::string locale = "en_US";
    /// Android and iOS have an accelerometer.
    Platform platform = Platform::Desktop;
    std::string deviceId;
    std::uint64_t seed = 1;
    BuildSettings build = BuildSettings::configured();
    Plugins plugins;
    Catalogue catalogue = defineScenes;
    /// Takes the app's log lines in place of standard error.
    std::function<void(const std::string& line)> log;
    /// With one the app draws there and is heard, as it is for a child.
    Window* window = nullptr;
    /// Runs each frame, for whoever has more to do than to step the engine.
    std::function<void(Engine&)> runFrame = &Engine::step;
};

class Driver {
public:
    /// Runs the app's start-up, but enters no scene: that is `app().start()`.
    explicit Driver(const DriverOptions& options);
    ~Driver();

    /// Closes the app and starts it up again on the same data directory.
    void restart(const DriverOptions& options);
    /// Closes the app. Only `restart` and `takeErrors` may follow.
    void close();

    Engine& engine() const { return *pEngine; }
    App& app() const { return *pApp; }

    void step() { pRunFrame(engine()); }
    void wait(Duration time);
    /// Runs frames until `condition` holds, which it may do already. False when `limit` passes first.
    bool waitUntil(const std::function<bool()>& condition, Duration limit);

    // Each of these runs one frame; a tap runs two.
    void down(Vec2 at, int finger = 0) { touch(Touch::Phase::Began, at, finger); }
    void move(Vec2 at, int finger = 0) { touch(Touch::Phase::Moved, at, finger); }
    void up(Vec2 at, int finger = 0) { touch(Touch::Phase::Ended, at, finger); }
    void tap(Vec2 at);
    void shake();
    void pressBack();

    /// From now on.
    void tilt(Vec2 gravity);
    /// Runs frames until the change, and any that it leads to, is over.
    void gotoScene(const std::string& name, std::any params = {});

    /// What is visible, back to front: named groups, and all that draws, unless it lies off the screen.
    std::vector<Ref<DisplayObject>> objects() const;
    /// The files started since the last call.
    std::vector<std::string> takeSounds();
    /// Those recorded since the last call.
    std::vector<std::string> takeErrors();
    /// Draws the screen into a PNG file. Throws when that cannot be written.
    void shot(const std::string& path);

private:
    void touch(Touch::Phase phase, Vec2 at, int finger);
    void collectErrors();

    std::unique_ptr<ScratchDirectory> pScratch;
    std::string pDataDirectory;
    std::vector<std::string> pSounds;
    std::vector<std::string> pErrors;
    std::function<void(Engine&)> pRunFrame;
    std::unique_ptr<Engine> pEngine;
    std::unique_ptr<Owner> pListener;
    std::unique_ptr<App> pApp;
};

/// The objects under `root`, back to front and each group before its children. What `enters` refuses is left
/// out with all that it holds.
std::vector<Ref<DisplayObject>> descendants(const Group& root,
                                            const std::function<bool(const DisplayObject&)>& enters);

} // namespace daybook
