// The app's window: it feeds the engine with the mouse, fingers, keys and the accelerometer, and steps it
// thirty times a second. On a desktop it sleeps in between; in a browser the page's frames drive it, and
// nothing runs while the page is hidden. The build picks one of the two.
#pragma once

#include "engine/math/vec2.hpp"
#include "engine/system/device.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace daybook {

class Accelerometer;
class Engine;
class SdlEvents;
class Surface;

struct WindowOptions {
    std::string title;
    /// Without one, the largest 4:3 window up to 1280 x 960 that the desktop has room for.
    std::optional<Size> size;
    bool fullscreen = false;
};

/// The engine that it runs must end before it does.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    Size pixels() const;
    /// This machine, with the user's language.
    Device device() const;

    /// Has the engine draw here. Call it before anything is captured.
    void attach(Engine& engine);
    /// Until the window is closed or the app asks to exit. In a browser it never returns: the page's frames
    /// go on stepping the engine, and what the caller made for the run stays where it is.
    void run(Engine& engine);

private:
    std::shared_ptr<Surface> pSurface;
    std::unique_ptr<Accelerometer> pAccelerometer;
    std::unique_ptr<SdlEvents> pEvents;
};

} // namespace daybook
